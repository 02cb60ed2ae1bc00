#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "platform/base/FormatDateTime.h"
#include "platform/base/FormatFloat.h"
#include "platform/base/Strings.h"
#include "platform/sheet/DateSerial.h"
#include "platform/sheet/FunctionAreas.h"
#include "platform/sheet/FunctionSupport.h"

namespace zumar::sheet {
namespace {

// Runs `body` on the first argument as text and the second as a whole
// number (its default when absent), or returns the first error.
template <typename Body>
CellValue WithTextAndCount(Arguments& args, double fallback, Body body) {
  const auto text = TextArg(args, 0);
  if (const auto* error = std::get_if<ErrorValue>(&text)) return *error;
  double count = fallback;
  if (args.Count() > 1 && !args.IsMissing(1)) {
    const auto number = NumberArg(args, 1);
    if (const auto* error = std::get_if<ErrorValue>(&number)) return *error;
    count = std::trunc(std::get<double>(number));
  } else if (args.Count() > 1) {
    count = 0;
  }
  if (count < 0) return ErrorValue::Value;
  return body(std::get<std::string>(text), static_cast<std::ptrdiff_t>(std::min(count, 1e9)));
}

CellValue Len(Arguments& args) {
  const auto text = TextArg(args, 0);
  if (const auto* error = std::get_if<ErrorValue>(&text)) return *error;
  return static_cast<double>(Utf8Length(std::get<std::string>(text)));
}

CellValue Left(Arguments& args) {
  return WithTextAndCount(args, 1, [](const std::string& text, std::ptrdiff_t count) {
    return CellValue(Utf8Left(text, count));
  });
}

CellValue Right(Arguments& args) {
  return WithTextAndCount(args, 1, [](const std::string& text, std::ptrdiff_t count) {
    return CellValue(Utf8Right(text, count));
  });
}

CellValue Mid(Arguments& args) {
  const auto text = TextArg(args, 0);
  if (const auto* error = std::get_if<ErrorValue>(&text)) return *error;
  const auto startArg = NumberArg(args, 1);
  if (const auto* error = std::get_if<ErrorValue>(&startArg)) return *error;
  const auto countArg = NumberArg(args, 2);
  if (const auto* error = std::get_if<ErrorValue>(&countArg)) return *error;
  const double start = std::trunc(std::get<double>(startArg));
  const double count = std::trunc(std::get<double>(countArg));
  if (start < 1 || count < 0) return ErrorValue::Value;
  return Utf8Copy(std::get<std::string>(text), static_cast<std::ptrdiff_t>(std::min(start, 1e9)),
                  static_cast<std::ptrdiff_t>(std::min(count, 1e9)));
}

CellValue TextCase(Arguments& args, std::string (*change)(std::string_view)) {
  const auto text = TextArg(args, 0);
  if (const auto* error = std::get_if<ErrorValue>(&text)) return *error;
  return change(std::get<std::string>(text));
}

CellValue Upper(Arguments& args) {
  return TextCase(args, &UpperCase);
}
CellValue Lower(Arguments& args) {
  return TextCase(args, &LowerCase);
}

// TRIM drops blanks at both ends and leaves one blank between words.
CellValue TrimFunction(Arguments& args) {
  const auto text = TextArg(args, 0);
  if (const auto* error = std::get_if<ErrorValue>(&text)) return *error;
  std::string result;
  bool blank = false;
  for (const char c : std::get<std::string>(text)) {
    if (c == ' ') {
      blank = !result.empty();
      continue;
    }
    if (blank) result += ' ';
    blank = false;
    result += c;
  }
  return result;
}

CellValue Concatenate(Arguments& args) {
  std::string result;
  for (std::size_t i = 0; i < args.Count(); ++i) {
    if (args.IsMissing(i)) continue;
    const auto text = TextArg(args, i);
    if (const auto* error = std::get_if<ErrorValue>(&text)) return *error;
    result += std::get<std::string>(text);
  }
  return result;
}

CellValue Value(Arguments& args) {
  const CellValue value = args.Value(0);
  if (value.IsError() || value.IsNumber()) return value;
  if (value.IsEmpty()) return 0.0;
  if (value.IsBool()) return ErrorValue::Value;
  if (const auto number = ParseNumber(value.Text())) return *number;
  return ErrorValue::Value;
}

// What a TEXT format holds outside its quoted literals.
struct FormatShape {
  bool date = false;
  int percents = 0;
  int decimals = 0;
};

FormatShape ShapeOf(std::string_view format) {
  FormatShape shape;
  char quote = 0;
  bool afterPoint = false;
  for (const char c : format) {
    if (quote != 0) {
      if (c == quote) quote = 0;
      continue;
    }
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      break;
    } else if (lower == 'd' || lower == 'm' || lower == 'y' || lower == 'h' || lower == 's') {
      shape.date = true;
    } else if (c == '%') {
      ++shape.percents;
    } else if (c == '.') {
      afterPoint = true;
    } else if (afterPoint && (c == '0' || c == '#')) {
      ++shape.decimals;
    }
  }
  return shape;
}

// A number mask written the Brazilian way ("#.##0,00": "." groups thousands
// and "," marks the decimals) in the mask's usual form ("#,##0.00"); a mask
// already in that form comes back as it is. With both marks the last one is
// the decimal mark; a lone mark groups thousands when a "#" stands before it
// and three digit places after it ("#.##0", "#,##0"), and marks the decimals
// otherwise. Quoted literals stay as written.
std::string UsualNumberMask(std::string_view mask) {
  char quote = 0;
  std::vector<std::size_t> marks;
  for (std::size_t i = 0; i < mask.size(); ++i) {
    const char c = mask[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      break;
    } else if (c == '.' || c == ',') {
      marks.push_back(i);
    }
  }
  if (marks.empty()) return std::string(mask);
  const auto isPlace = [](char c) { return c == '0' || c == '#'; };
  const std::size_t last = marks.back();
  char decimal = mask[last];
  const bool mixed =
      std::any_of(marks.begin(), marks.end(), [&](std::size_t i) { return mask[i] != mask[last]; });
  if (!mixed) {
    std::size_t places = 0;
    for (std::size_t i = last + 1; i < mask.size() && isPlace(mask[i]); ++i) ++places;
    const bool groups = places == 3 && mask.substr(0, marks.front()).find('#') != std::string::npos;
    if (groups) decimal = mask[last] == '.' ? ',' : '.';
  }
  if (decimal == '.') return std::string(mask);
  std::string usual(mask);
  for (const std::size_t i : marks) usual[i] = usual[i] == '.' ? ',' : '.';
  return usual;
}

// TEXT writes a number with the masks the rest of the system uses: numbers
// with 0 # . , ; and literals, dates and times with d m y h n s; "%" shows
// the number in hundredths; a number mask may be written the Brazilian way
// too. Separators come out Brazilian ("1.234,50"); a
// half rounds away from zero, as the spreadsheet rounds. A text that is no
// number comes back unchanged.
CellValue Text(Arguments& args) {
  const CellValue value = args.Value(0);
  if (value.IsError()) return value;
  const auto format = TextArg(args, 1);
  if (const auto* error = std::get_if<ErrorValue>(&format)) return *error;
  const std::string& mask = std::get<std::string>(format);
  const auto number = ToNumber(value);
  if (std::holds_alternative<ErrorValue>(number)) return value;
  double x = std::get<double>(number);
  if (UpperCase(mask) == "GENERAL" || UpperCase(mask) == "GERAL") return FormatGeneral(x);
  if (ShapeOf(mask).date) {
    if (x < 0 || x > kMaxDateSerial + 1) return ErrorValue::Value;
    // Before 1 March 1900 the calendar runs a day ahead of the serials.
    if (x >= 1 && x < 60) x += 1;
    return FormatDateTime(mask, TDateTime(x));
  }
  const std::string usual = UsualNumberMask(mask);
  const FormatShape shape = ShapeOf(usual);
  for (int i = 0; i < shape.percents; ++i) x *= 100;
  return FormatFloat(usual, RoundDigits(x, shape.decimals, RoundMode::Nearest));
}

constexpr auto kFunctions = std::to_array<FunctionEntry>({
    {"CONCATENATE", 1, kManyArgs, &Concatenate},
    {"LEFT", 1, 2, &Left},
    {"LEN", 1, 1, &Len},
    {"LOWER", 1, 1, &Lower},
    {"MID", 3, 3, &Mid},
    {"RIGHT", 1, 2, &Right},
    {"TEXT", 2, 2, &Text},
    {"TRIM", 1, 1, &TrimFunction},
    {"UPPER", 1, 1, &Upper},
    {"VALUE", 1, 1, &Value},
});

}  // namespace

std::span<const FunctionEntry> TextFunctions() {
  return kFunctions;
}

}  // namespace zumar::sheet
