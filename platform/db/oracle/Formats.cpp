#include "platform/db/oracle/Formats.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace zumar::oracle {
namespace {

std::string Upper(std::string_view s) {
  std::string out(s);
  for (auto& ch : out) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return out;
}

bool IsDigit(char ch) {
  return ch >= '0' && ch <= '9';
}
bool IsAlnum(char ch) {
  return IsDigit(ch) || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long long DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long yy = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

DateParts FromDays(long long days) {
  DateParts d;
  CivilFromDays(days, d.year, d.month, d.day);
  return d;
}

std::string Pad(long long v, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*lld", width, v);
  return buf;
}

// The elements of a date mask, longest first.
enum class DateElem { Yyyy, Rrrr, Yy, Rr, Mm, Dd, Hh24, Hh12, Hh, Mi, Ss };
struct DateToken {
  std::string_view text;
  DateElem elem;
  int digits;
};
constexpr std::array<DateToken, 11> kDateTokens = {{{"YYYY", DateElem::Yyyy, 4},
                                                    {"RRRR", DateElem::Rrrr, 4},
                                                    {"HH24", DateElem::Hh24, 2},
                                                    {"HH12", DateElem::Hh12, 2},
                                                    {"YY", DateElem::Yy, 2},
                                                    {"RR", DateElem::Rr, 2},
                                                    {"MM", DateElem::Mm, 2},
                                                    {"DD", DateElem::Dd, 2},
                                                    {"MI", DateElem::Mi, 2},
                                                    {"SS", DateElem::Ss, 2},
                                                    {"HH", DateElem::Hh, 2}}};

struct MaskPart {
  bool literal = false;
  std::string text;  // the literal text
  DateElem elem = DateElem::Dd;
  int digits = 0;
};

std::vector<MaskPart> SplitDateMask(std::string_view mask, bool& fill_mode) {
  std::vector<MaskPart> parts;
  std::string m = Upper(mask);
  fill_mode = false;
  std::size_t i = 0;
  while (i < m.size()) {
    if (m.compare(i, 2, "FM") == 0) {
      fill_mode = !fill_mode;
      i += 2;
      continue;
    }
    if (m[i] == '"') {
      std::size_t close = m.find('"', i + 1);
      if (close == std::string::npos)
        throw FormatError("Formato de data inválido: " + std::string(mask));
      MaskPart p;
      p.literal = true;
      p.text = std::string(mask.substr(i + 1, close - i - 1));
      parts.push_back(p);
      i = close + 1;
      continue;
    }
    bool matched = false;
    for (const auto& t : kDateTokens) {
      if (m.compare(i, t.text.size(), t.text) == 0) {
        MaskPart p;
        p.elem = t.elem;
        p.digits = t.digits;
        parts.push_back(p);
        i += t.text.size();
        matched = true;
        break;
      }
    }
    if (matched) continue;
    if (IsAlnum(m[i])) throw FormatError("Formato de data não suportado: " + std::string(mask));
    MaskPart p;
    p.literal = true;
    p.text = std::string(1, mask[i]);
    parts.push_back(p);
    ++i;
  }
  return parts;
}

int CurrentYear() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return tm.tm_year + 1900;
}

// ---- numbers ----

// The value's decimal digits as Oracle would keep them (15 significant).
struct Decimal {
  bool negative = false;
  std::string integer;   // without leading zeros ("" for 0)
  std::string fraction;  // without trailing zeros
};

Decimal ToDecimal(double v) {
  Decimal d;
  if (v == 0 || !std::isfinite(v)) return d;
  d.negative = v < 0;
  double a = std::fabs(v);
  int magnitude = static_cast<int>(std::floor(std::log10(a))) + 1;
  int frac_digits = std::max(0, std::min(40, 15 - magnitude));
  std::vector<char> buf(400);
  std::snprintf(buf.data(), buf.size(), "%.*f", frac_digits, a);
  std::string s(buf.data());
  std::size_t dot = s.find('.');
  d.integer = s.substr(0, dot);
  if (dot != std::string::npos) d.fraction = s.substr(dot + 1);
  std::size_t lead = d.integer.find_first_not_of('0');
  d.integer = lead == std::string::npos ? "" : d.integer.substr(lead);
  while (!d.fraction.empty() && d.fraction.back() == '0') d.fraction.pop_back();
  if (d.integer.empty() && d.fraction.empty()) d.negative = false;
  return d;
}

// Rounds (half away from zero) or cuts the decimal to `digits` fraction digits.
Decimal Cut(Decimal d, int digits, bool round) {
  if (static_cast<int>(d.fraction.size()) <= digits) return d;
  bool up = round && d.fraction[static_cast<std::size_t>(digits)] >= '5';
  d.fraction.resize(static_cast<std::size_t>(digits));
  if (up) {
    std::string all = d.integer + d.fraction;
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0 && all[static_cast<std::size_t>(i)] == '9')
      all[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {
      all.insert(all.begin(), '1');
    } else {
      ++all[static_cast<std::size_t>(i)];
    }
    d.integer = all.substr(0, all.size() - d.fraction.size());
    d.fraction = all.substr(all.size() - d.fraction.size());
  }
  std::size_t lead = d.integer.find_first_not_of('0');
  d.integer = lead == std::string::npos ? "" : d.integer.substr(lead);
  while (!d.fraction.empty() && d.fraction.back() == '0') d.fraction.pop_back();
  if (d.integer.empty() && d.fraction.empty()) d.negative = false;
  return d;
}

double FromDecimal(const Decimal& d) {
  std::string s = (d.negative ? "-" : "") + (d.integer.empty() ? "0" : d.integer) + "." +
                  (d.fraction.empty() ? "0" : d.fraction);
  return std::strtod(s.c_str(), nullptr);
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
  std::string f = Upper(format);
  DateParts r = d;
  if (f.empty() || f == "DD" || f == "DDD" || f == "J") {
    r.hour = r.minute = r.second = 0;
  } else if (f == "MM" || f == "MON" || f == "MONTH") {
    r.day = 1;
    r.hour = r.minute = r.second = 0;
  } else if (f == "YYYY" || f == "YY" || f == "YEAR" || f == "RRRR" || f == "RR") {
    r.month = r.day = 1;
    r.hour = r.minute = r.second = 0;
  } else if (f == "HH" || f == "HH24" || f == "HH12") {
    r.minute = r.second = 0;
  } else if (f == "MI") {
    r.second = 0;
  } else {
    throw FormatError("Formato de data não suportado: " + std::string(format));
  }
  return r;
}

DateParts RoundDate(const DateParts& d, std::string_view format) {
  std::string f = Upper(format);
  if (f.empty() || f == "DD" || f == "DDD" || f == "J") {
    DateParts r = TruncDate(d, "");
    if (d.hour >= 12) r = FromDays(DaysFromCivil(r.year, r.month, r.day) + 1);
    return r;
  }
  if (f == "MM" || f == "MON" || f == "MONTH") {
    DateParts r = TruncDate(d, "MM");
    return d.day >= 16 ? AddMonths(r, 1) : r;
  }
  if (f == "YYYY" || f == "YY" || f == "YEAR" || f == "RRRR" || f == "RR") {
    DateParts r = TruncDate(d, "YYYY");
    if (d.month >= 7) ++r.year;
    return r;
  }
  throw FormatError("Formato de data não suportado: " + std::string(format));
}

std::string FormatDate(const DateParts& d, std::string_view mask) {
  bool fill = false;
  auto parts = SplitDateMask(mask.empty() ? kSessionDateFormat : mask, fill);
  std::string out;
  for (const auto& p : parts) {
    if (p.literal) {
      out += p.text;
      continue;
    }
    long long v = 0;
    int width = p.digits;
    switch (p.elem) {
      case DateElem::Yyyy:
      case DateElem::Rrrr:
        v = d.year;
        break;
      case DateElem::Yy:
      case DateElem::Rr:
        v = d.year % 100;
        break;
      case DateElem::Mm:
        v = d.month;
        break;
      case DateElem::Dd:
        v = d.day;
        break;
      case DateElem::Hh24:
        v = d.hour;
        break;
      case DateElem::Hh12:
      case DateElem::Hh:
        v = d.hour % 12 == 0 ? 12 : d.hour % 12;
        break;
      case DateElem::Mi:
        v = d.minute;
        break;
      case DateElem::Ss:
        v = d.second;
        break;
    }
    out += fill ? std::to_string(v) : Pad(v, width);
  }
  return out;
}

DateParts ParseDate(std::string_view text, std::string_view mask) {
  bool fill = false;
  auto parts = SplitDateMask(mask.empty() ? kSessionDateFormat : mask, fill);
  auto fail = [&]() -> DateParts {
    throw FormatError("Data inválida: \"" + std::string(text) + "\" não corresponde ao formato \"" +
                      std::string(mask.empty() ? kSessionDateFormat : mask) + "\"");
  };
  DateParts d;
  bool have_year = false;
  std::size_t i = 0;
  auto skip_blanks = [&] {
    while (i < text.size() && text[i] == ' ') ++i;
  };
  for (const auto& p : parts) {
    if (p.literal) {
      // Punctuation in the mask matches any punctuation in the text.
      for (char ch : p.text) {
        if (ch == ' ') {
          skip_blanks();
          continue;
        }
        if (i < text.size() && !IsAlnum(text[i]) && text[i] != ' ') {
          ++i;
        } else if (i < text.size() && text[i] == ch) {
          ++i;
        } else if (i >= text.size()) {
          break;
        } else {
          return fail();
        }
      }
      continue;
    }
    skip_blanks();
    std::size_t start = i;
    int v = 0;
    while (i < text.size() && IsDigit(text[i]) && static_cast<int>(i - start) < p.digits)
      v = v * 10 + (text[i++] - '0');
    if (i == start) {
      if (i >= text.size()) break;  // the text may end early: the rest keeps its defaults
      return fail();
    }
    int n = static_cast<int>(i - start);
    switch (p.elem) {
      case DateElem::Yyyy:
        d.year = v;
        have_year = true;
        break;
      case DateElem::Rrrr:
      case DateElem::Rr:
        if (n <= 2) {
          int now = CurrentYear();
          int century = now / 100 * 100;
          int two = now % 100;
          d.year = v < 50 ? (two < 50 ? century + v : century + 100 + v)
                          : (two < 50 ? century - 100 + v : century + v);
        } else {
          d.year = v;
        }
        have_year = true;
        break;
      case DateElem::Yy:
        d.year = CurrentYear() / 100 * 100 + v;
        have_year = true;
        break;
      case DateElem::Mm:
        d.month = v;
        break;
      case DateElem::Dd:
        d.day = v;
        break;
      case DateElem::Hh24:
        d.hour = v;
        break;
      case DateElem::Hh12:
      case DateElem::Hh:
        d.hour = v % 12;
        break;
      case DateElem::Mi:
        d.minute = v;
        break;
      case DateElem::Ss:
        d.second = v;
        break;
    }
  }
  skip_blanks();
  if (i != text.size()) return fail();
  if (!have_year) {
    d.year = CurrentYear();
  }
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysInMonth(d.year, d.month) ||
      d.hour > 23 || d.minute > 59 || d.second > 59 || d.year < 1) {
    return fail();
  }
  return d;
}

std::string FormatNumber(double value, std::string_view mask) {
  if (mask.empty()) {
    // Oracle's plain conversion: no trailing zeros, no leading zero before the decimal character.
    Decimal d = ToDecimal(value);
    std::string out = d.negative ? "-" : "";
    out += d.integer;
    if (!d.fraction.empty()) out += "," + d.fraction;
    return out.empty() || out == "-" ? "0" : out;
  }
  std::string m = Upper(mask);
  bool fill = false;
  if (m.compare(0, 2, "FM") == 0) {
    fill = true;
    m = m.substr(2);
  }
  // Split the mask into integer positions and fraction positions.
  std::string int_mask, frac_mask;
  char decimal = 0;
  for (char ch : m) {
    if (decimal == 0 && (ch == 'D' || ch == '.')) {
      decimal = ch == 'D' ? ',' : '.';
      continue;
    }
    if (ch != '9' && ch != '0' && ch != 'G' && ch != ',') {
      throw FormatError("Formato de número não suportado: " + std::string(mask));
    }
    if (decimal == 0) {
      int_mask += ch;
    } else {
      if (ch != '9' && ch != '0')
        throw FormatError("Formato de número não suportado: " + std::string(mask));
      frac_mask += ch;
    }
  }
  Decimal d = Cut(ToDecimal(value), static_cast<int>(frac_mask.size()), true);
  int int_positions = 0;
  for (char ch : int_mask) int_positions += (ch == '9' || ch == '0');
  std::string digits = d.integer;
  if (static_cast<int>(digits.size()) > int_positions) {
    return std::string(m.size() + 1 + (fill ? 0 : 0), '#');
  }
  // Zero shows as "0" unless the mask only has fraction positions.
  bool show_zero_units =
      digits.empty() && (frac_mask.empty() || (!int_mask.empty() && int_mask.back() == '0'));
  // Integer part, right to left.
  std::string out_int;
  int k = static_cast<int>(digits.size()) - 1;
  bool forced = false;  // a 0 in the mask forces digits from there to the right
  std::size_t first_zero = int_mask.find('0');
  std::vector<bool> force(int_mask.size(), false);
  if (first_zero != std::string::npos) {
    for (std::size_t i = first_zero; i < int_mask.size(); ++i) force[i] = true;
  }
  (void)forced;
  for (int i = static_cast<int>(int_mask.size()) - 1; i >= 0; --i) {
    char ch = int_mask[static_cast<std::size_t>(i)];
    if (ch == 'G' || ch == ',') {
      // A group separator shows only between digits.
      bool digit_left = k >= 0;
      if (!digit_left) {
        for (int j = i - 1; j >= 0; --j) {
          if (force[static_cast<std::size_t>(j)] && int_mask[static_cast<std::size_t>(j)] != 'G' &&
              int_mask[static_cast<std::size_t>(j)] != ',') {
            digit_left = true;
          }
        }
      }
      out_int.insert(out_int.begin(), digit_left ? (ch == 'G' ? '.' : ',') : ' ');
      continue;
    }
    if (k >= 0) {
      out_int.insert(out_int.begin(), digits[static_cast<std::size_t>(k--)]);
    } else if (force[static_cast<std::size_t>(i)]) {
      out_int.insert(out_int.begin(), '0');
    } else if (show_zero_units && i == static_cast<int>(int_mask.size()) - 1) {
      out_int.insert(out_int.begin(), '0');
    } else {
      out_int.insert(out_int.begin(), ' ');
    }
  }
  std::string frac = d.fraction;
  frac.resize(frac_mask.size(), '0');
  if (fill) {
    // FM drops the fraction's trailing zeros that fall on 9 positions.
    std::size_t keep = frac.size();
    while (keep > 0 && frac[keep - 1] == '0' && frac_mask[keep - 1] == '9') --keep;
    frac.resize(keep);
  }
  // The sign goes right before the first shown character.
  std::size_t first = out_int.find_first_not_of(' ');
  std::string lead = first == std::string::npos ? out_int : out_int.substr(0, first);
  std::string body = first == std::string::npos ? "" : out_int.substr(first);
  std::string sign = d.negative ? "-" : (fill ? "" : " ");
  std::string out = (fill ? "" : lead) + sign + body;
  if (decimal != 0) out += std::string(1, decimal) + frac;
  return out;
}

double ParseNumber(std::string_view text, std::string_view mask) {
  std::string t;
  for (char ch : text) {
    if (ch != ' ') t += ch;
  }
  auto fail = [&]() -> double {
    throw FormatError("Número inválido: \"" + std::string(text) + "\"");
  };
  if (t.empty()) return fail();
  char decimal = ',';
  std::string groups;
  if (!mask.empty()) {
    std::string m = Upper(mask);
    decimal = m.find('D') != std::string::npos ? ',' : m.find('.') != std::string::npos ? '.' : 0;
    if (m.find('G') != std::string::npos) groups += '.';
    if (m.find(',') != std::string::npos) groups += ',';
  } else if (t.find(',') == std::string::npos) {
    // A plain conversion also takes a point as the decimal character.
    decimal = '.';
  }
  std::string clean;
  bool seen_decimal = false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    char ch = t[i];
    if (IsDigit(ch)) {
      clean += ch;
    } else if ((ch == '-' || ch == '+') && i == 0) {
      clean += ch;
    } else if (decimal != 0 && ch == decimal && !seen_decimal) {
      clean += '.';
      seen_decimal = true;
    } else if (groups.find(ch) != std::string::npos && !seen_decimal) {
      continue;
    } else {
      return fail();
    }
  }
  if (clean == "-" || clean == "+" || clean == "." || clean.empty()) return fail();
  char* end = nullptr;
  double v = std::strtod(clean.c_str(), &end);
  if (end == nullptr || *end != '\0') return fail();
  return v;
}

double DayNumber(const DateParts& d) {
  return static_cast<double>(DaysFromCivil(d.year, d.month, d.day)) +
         (d.hour * 3600 + d.minute * 60 + d.second) / 86400.0;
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

double RoundNumber(double value, int digits) {
  if (!std::isfinite(value)) return value;
  if (digits < 0) {
    double p = std::pow(10.0, -digits);
    return std::round(value / p) * p;
  }
  return FromDecimal(Cut(ToDecimal(value), digits, true));
}

double TruncNumber(double value, int digits) {
  if (!std::isfinite(value)) return value;
  if (digits < 0) {
    double p = std::pow(10.0, -digits);
    return std::trunc(value / p) * p;
  }
  return FromDecimal(Cut(ToDecimal(value), digits, false));
}

}  // namespace zumar::oracle
