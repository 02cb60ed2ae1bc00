#include "platform/base/FormatDateTime.h"

#include <cctype>
#include <cstdio>

namespace zumar {
namespace {

std::string Number(int value, int width) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
  return buffer;
}

char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// How many times the character at `at` repeats (ignoring case).
std::size_t Run(std::string_view mask, std::size_t at) {
  std::size_t end = at;
  while (end < mask.size() && Lower(mask[end]) == Lower(mask[at])) ++end;
  return end - at;
}

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view prefix) {
  if (text.size() - at < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (Lower(text[at + i]) != Lower(prefix[i])) return false;
  }
  return true;
}

void Format(std::string& out, std::string_view mask, TDateTime moment,
            const FormatSettings& settings, int depth) {
  const DateParts date = DecodeDate(moment);
  const TimeParts time = DecodeTime(moment);
  bool last_was_hour = false;
  std::size_t i = 0;
  while (i < mask.size()) {
    const char c = mask[i];
    const char lower = Lower(c);
    if (c == '\'' || c == '"') {
      const auto close = mask.find(c, i + 1);
      const auto end = close == std::string_view::npos ? mask.size() : close;
      out.append(mask.substr(i + 1, end - i - 1));
      i = close == std::string_view::npos ? mask.size() : close + 1;
      continue;
    }
    if (lower == 'a' && StartsWithNoCase(mask, i, "am/pm")) {
      out += time.hour < 12 ? "am" : "pm";
      i += 5;
      continue;
    }
    const std::size_t run = Run(mask, i);
    bool hour_token = false;
    switch (lower) {
      case 'd':
        if (run == 1) {
          out += std::to_string(date.day);
        } else if (run == 2) {
          out += Number(date.day, 2);
        } else if (run == 3) {
          out += settings.short_day_names[static_cast<std::size_t>(DayOfWeek(moment) - 1)];
        } else if (run == 4) {
          out += settings.long_day_names[static_cast<std::size_t>(DayOfWeek(moment) - 1)];
        } else if (depth == 0 && run == 5) {
          Format(out, settings.short_date_format, moment, settings, depth + 1);
        } else if (depth == 0) {
          Format(out, settings.long_date_format, moment, settings, depth + 1);
        }
        i += run > 6 ? 6 : run;
        break;
      case 'm':
        if (last_was_hour && run <= 2) {
          out += run == 1 ? std::to_string(time.minute) : Number(time.minute, 2);
        } else if (run == 1) {
          out += std::to_string(date.month);
        } else if (run == 2) {
          out += Number(date.month, 2);
        } else if (run == 3) {
          out += settings.short_month_names[static_cast<std::size_t>(date.month - 1)];
        } else {
          out += settings.long_month_names[static_cast<std::size_t>(date.month - 1)];
        }
        i += run > 4 ? 4 : run;
        break;
      case 'y':
        out += run <= 2 ? Number(date.year % 100, 2) : Number(date.year, 4);
        i += run <= 2 ? run : (run >= 4 ? 4 : run);
        break;
      case 'h':
        out += run == 1 ? std::to_string(time.hour) : Number(time.hour, 2);
        i += run > 2 ? 2 : run;
        hour_token = true;
        break;
      case 'n':
        out += run == 1 ? std::to_string(time.minute) : Number(time.minute, 2);
        i += run > 2 ? 2 : run;
        break;
      case 's':
        out += run == 1 ? std::to_string(time.second) : Number(time.second, 2);
        i += run > 2 ? 2 : run;
        break;
      case 'z':
        out += run < 3 ? std::to_string(time.millisecond) : Number(time.millisecond, 3);
        i += run >= 3 ? 3 : run;
        break;
      case 't':
        if (depth == 0) {
          Format(out, run == 1 ? settings.short_time_format : settings.long_time_format, moment,
                 settings, depth + 1);
        }
        i += run >= 2 ? 2 : 1;
        break;
      case 'c':
        if (depth == 0) {
          Format(out, settings.short_date_format, moment, settings, depth + 1);
          if (time.hour != 0 || time.minute != 0 || time.second != 0 || time.millisecond != 0) {
            out += ' ';
            Format(out, settings.long_time_format, moment, settings, depth + 1);
          }
        }
        i += 1;
        break;
      case '/':
        out += settings.date_separator;
        i += 1;
        break;
      case ':':
        out += settings.time_separator;
        i += 1;
        continue;
      default:
        out += c;
        i += 1;
        // Literal text between an hour and an 'm' keeps the 'm' a minute
        // ("hh:mm", "hh'h'mm").
        continue;
    }
    last_was_hour = hour_token;
  }
}

}  // namespace

std::string FormatDateTime(std::string_view mask, TDateTime moment,
                           const FormatSettings& settings) {
  std::string out;
  Format(out, mask.empty() ? std::string_view("c") : mask, moment, settings, 0);
  return out;
}

std::string DateToStr(TDateTime date, const FormatSettings& settings) {
  return FormatDateTime(settings.short_date_format, date, settings);
}

std::string TimeToStr(TDateTime time, const FormatSettings& settings) {
  return FormatDateTime(settings.long_time_format, time, settings);
}

std::string DateTimeToStr(TDateTime moment, const FormatSettings& settings) {
  return FormatDateTime("c", moment, settings);
}

}  // namespace zumar
