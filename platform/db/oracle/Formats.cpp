#include "platform/db/oracle/Formats.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "platform/db/oracle/Calendar.h"

namespace zumar::oracle {
namespace {

using calendar::IsAlnum;
using calendar::IsDigit;
using calendar::Upper;

DateParts FromDays(long long days) {
  DateParts d;
  calendar::CivilFromDays(days, d.year, d.month, d.day);
  return d;
}

long long DaysOf(const DateParts& d) {
  return calendar::DaysFromCivil(d.year, d.month, d.day);
}

std::string Pad(long long v, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*lld", width, v);
  return buf;
}

// What TRUNC and ROUND of a date keep, by the format that names it.
enum class DateUnit { Day, WeekStart, Week, Month, Quarter, Year, Hour, Minute };

struct UnitName {
  std::string_view format;
  DateUnit unit;
};

constexpr std::array<UnitName, 21> kDateUnits = {{
    {"", DateUnit::Day},          {"DD", DateUnit::Day},      {"DDD", DateUnit::Day},
    {"J", DateUnit::Day},         {"D", DateUnit::WeekStart}, {"DY", DateUnit::WeekStart},
    {"DAY", DateUnit::WeekStart}, {"WW", DateUnit::Week},     {"MM", DateUnit::Month},
    {"MON", DateUnit::Month},     {"MONTH", DateUnit::Month}, {"Q", DateUnit::Quarter},
    {"YYYY", DateUnit::Year},     {"YY", DateUnit::Year},     {"YEAR", DateUnit::Year},
    {"RRRR", DateUnit::Year},     {"RR", DateUnit::Year},     {"HH", DateUnit::Hour},
    {"HH24", DateUnit::Hour},     {"HH12", DateUnit::Hour},   {"MI", DateUnit::Minute},
}};

DateUnit UnitOf(std::string_view format) {
  const std::string f = Upper(format);
  for (const auto& u : kDateUnits) {
    if (u.format == f) return u.unit;
  }
  throw FormatError("Formato de data não suportado: " + std::string(format));
}

struct Language {
  std::string_view name;
  DateLanguage language;
};

constexpr std::array<Language, 4> kLanguages = {{
    {"BRAZILIAN PORTUGUESE", DateLanguage::Portuguese},
    {"PORTUGUESE", DateLanguage::Portuguese},
    {"AMERICAN", DateLanguage::English},
    {"ENGLISH", DateLanguage::English},
}};

std::string Trim(std::string_view s) {
  std::size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos) return {};
  std::size_t e = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(b, e - b + 1));
}

}  // namespace

std::optional<DateParts> ParseIso(std::string_view t) {
  if (t.size() != 10 && t.size() != 19 && t.size() != 16) return std::nullopt;
  auto num = [&](std::size_t at, std::size_t n, int& out) {
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) {
      if (!IsDigit(t[i])) return false;
      v = v * 10 + (t[i] - '0');
    }
    out = v;
    return true;
  };
  DateParts d;
  if (!num(0, 4, d.year) || t[4] != '-' || !num(5, 2, d.month) || t[7] != '-' || !num(8, 2, d.day))
    return std::nullopt;
  if (t.size() >= 16) {
    if ((t[10] != ' ' && t[10] != 'T') || !num(11, 2, d.hour) || t[13] != ':' ||
        !num(14, 2, d.minute))
      return std::nullopt;
    if (t.size() == 19 && (t[16] != ':' || !num(17, 2, d.second))) return std::nullopt;
  }
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysInMonth(d.year, d.month) ||
      d.hour > 23 || d.minute > 59 || d.second > 59) {
    return std::nullopt;
  }
  return d;
}

std::string ToIso(const DateParts& d) {
  return Pad(d.year, 4) + "-" + Pad(d.month, 2) + "-" + Pad(d.day, 2) + " " + Pad(d.hour, 2) + ":" +
         Pad(d.minute, 2) + ":" + Pad(d.second, 2);
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// The last day of a month goes to the last day of the target month; a day the
// target month lacks goes to its last day too.
DateParts AddMonths(const DateParts& d, long long months) {
  DateParts r = d;
  long long total = static_cast<long long>(d.year) * 12 + (d.month - 1) + months;
  r.year = static_cast<int>(total / 12);
  r.month = static_cast<int>(total % 12) + 1;
  int last = DaysInMonth(r.year, r.month);
  if (d.day == DaysInMonth(d.year, d.month) || d.day > last) r.day = last;
  return r;
}

double MonthsBetween(const DateParts& a, const DateParts& b) {
  double months = (a.year - b.year) * 12.0 + (a.month - b.month);
  bool both_last = a.day == DaysInMonth(a.year, a.month) && b.day == DaysInMonth(b.year, b.month);
  if (a.day == b.day || both_last) return months;
  double sa = a.day + (a.hour * 3600 + a.minute * 60 + a.second) / 86400.0;
  double sb = b.day + (b.hour * 3600 + b.minute * 60 + b.second) / 86400.0;
  return months + (sa - sb) / 31.0;
}

DateParts TruncDate(const DateParts& d, std::string_view format) {
  DateParts r = d;
  r.hour = r.minute = r.second = 0;
  switch (UnitOf(format)) {
    case DateUnit::Day:
      return r;
    case DateUnit::WeekStart:
      // The week starts on Sunday, as the Brazilian territory has it.
      return FromDays(DaysOf(r) - (calendar::DayOfWeek(d.year, d.month, d.day) - 1));
    case DateUnit::Week:
      // WW weeks start on the weekday of the year's first day.
      return FromDays(DaysOf(r) - (calendar::DayOfYear(d.year, d.month, d.day) - 1) % 7);
    case DateUnit::Month:
      r.day = 1;
      return r;
    case DateUnit::Quarter:
      r.month = (d.month - 1) / 3 * 3 + 1;
      r.day = 1;
      return r;
    case DateUnit::Year:
      r.month = r.day = 1;
      return r;
    case DateUnit::Hour:
      r.hour = d.hour;
      return r;
    case DateUnit::Minute:
      r.hour = d.hour;
      r.minute = d.minute;
      return r;
  }
  return r;
}

DateParts RoundDate(const DateParts& d, std::string_view format) {
  const DateUnit unit = UnitOf(format);
  const DateParts start = TruncDate(d, format);
  switch (unit) {
    case DateUnit::Day:
      return d.hour >= 12 ? FromDays(DaysOf(start) + 1) : start;
    case DateUnit::WeekStart:
    case DateUnit::Week: {
      // The nearer boundary; a WW week cut short by the year's end ends on the next 1 January.
      long long next = DaysOf(start) + 7;
      if (unit == DateUnit::Week) next = std::min(next, calendar::DaysFromCivil(d.year + 1, 1, 1));
      const double half = (static_cast<double>(next) + static_cast<double>(DaysOf(start))) / 2;
      return DayNumber(d) >= half ? FromDays(next) : start;
    }
    case DateUnit::Month:
      return d.day >= 16 ? AddMonths(start, 1) : start;
    case DateUnit::Quarter: {
      // Up from the sixteenth day of the quarter's second month.
      const int month_in_quarter = (d.month - 1) % 3;
      const bool up = month_in_quarter == 2 || (month_in_quarter == 1 && d.day >= 16);
      return up ? AddMonths(start, 3) : start;
    }
    case DateUnit::Year: {
      DateParts r = start;
      if (d.month >= 7) ++r.year;
      return r;
    }
    case DateUnit::Hour:
      return d.minute >= 30 ? FromDayNumber(DayNumber(start) + 1.0 / 24) : start;
    case DateUnit::Minute:
      return d.second >= 30 ? FromDayNumber(DayNumber(start) + 1.0 / 1440) : start;
  }
  return start;
}

double DayNumber(const DateParts& d) {
  return static_cast<double>(DaysOf(d)) + (d.hour * 3600 + d.minute * 60 + d.second) / 86400.0;
}

DateParts FromDayNumber(double days) {
  auto seconds = static_cast<long long>(std::llround(days * 86400.0));
  long long whole = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
  long long rest = seconds - whole * 86400;
  DateParts d = FromDays(whole);
  d.hour = static_cast<int>(rest / 3600);
  d.minute = static_cast<int>(rest % 3600 / 60);
  d.second = static_cast<int>(rest % 60);
  return d;
}

NlsSettings ParseNls(std::string_view text) {
  NlsSettings nls;
  const std::string upper = Upper(text);
  auto invalid = [&]() -> NlsSettings {
    throw FormatError("Parâmetro NLS inválido: \"" + std::string(text) + "\"");
  };
  std::size_t i = 0;
  auto skip_blanks = [&] {
    while (i < upper.size() && (upper[i] == ' ' || upper[i] == '\t' || upper[i] == '\n')) ++i;
  };
  for (skip_blanks(); i < upper.size(); skip_blanks()) {
    const std::size_t start = i;
    while (i < upper.size() && (IsAlnum(upper[i]) || upper[i] == '_')) ++i;
    const std::string name = upper.substr(start, i - start);
    skip_blanks();
    if (name.empty() || i >= upper.size() || upper[i] != '=') return invalid();
    ++i;
    skip_blanks();
    std::string value;
    if (i < upper.size() && (upper[i] == '\'' || upper[i] == '"')) {
      const std::size_t close = upper.find(upper[i], i + 1);
      if (close == std::string::npos) return invalid();
      value = std::string(text.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      // A bare value runs up to the next parameter.
      const std::size_t next = upper.find("NLS_", i);
      const std::size_t end = next == std::string::npos ? upper.size() : next;
      value = Trim(text.substr(i, end - i));
      i = end;
    }
    if (name == "NLS_NUMERIC_CHARACTERS") {
      auto usable = [](char ch) {
        return static_cast<unsigned char>(ch) < 0x80 && !IsDigit(ch) && ch != '+' && ch != '-' &&
               ch != '<' && ch != '>';
      };
      if (value.size() != 2 || value[0] == value[1] || !usable(value[0]) || !usable(value[1]))
        throw FormatError("Valor inválido para NLS_NUMERIC_CHARACTERS: \"" + value + "\"");
      nls.decimal = value[0];
      nls.group = value[1];
    } else if (name == "NLS_DATE_LANGUAGE") {
      const std::string language = Upper(Trim(value));
      bool known = false;
      for (const auto& l : kLanguages) {
        if (l.name == language) {
          nls.language = l.language;
          known = true;
        }
      }
      if (!known) throw FormatError("Idioma não suportado em NLS_DATE_LANGUAGE: " + value);
    } else if (name == "NLS_CURRENCY") {
      if (value.empty() || value.size() > 10)
        throw FormatError("Valor inválido para NLS_CURRENCY: \"" + value + "\"");
      nls.currency = value;
    } else {
      throw FormatError("Parâmetro NLS não suportado: " + name);
    }
  }
  return nls;
}

}  // namespace zumar::oracle
