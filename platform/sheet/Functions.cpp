#include "platform/sheet/Functions.h"

#include <array>
#include <chrono>
#include <cmath>
#include <limits>

#include "platform/sheet/DateSerial.h"

namespace zumar::sheet {
namespace {

// A number argument, or the error that stops the function.
using NumberOrError = std::variant<double, ErrorValue>;

NumberOrError NumberArg(Arguments& args, std::size_t index) {
  return ToNumber(args.Value(index));
}

CellValue NumberResult(double number) {
  if (!std::isfinite(number)) return ErrorValue::Num;
  return number;
}

// Runs `body` on number arguments, or returns the first error among them.
template <std::size_t N, typename Body>
CellValue WithNumbers(Arguments& args, const std::array<double, N>& defaults, Body body) {
  std::array<double, N> numbers = defaults;
  for (std::size_t i = 0; i < N && i < args.Count(); ++i) {
    if (args.IsMissing(i)) continue;
    const auto number = NumberArg(args, i);
    if (const auto* error = std::get_if<ErrorValue>(&number)) return *error;
    numbers[i] = std::get<double>(number);
  }
  return body(numbers);
}

CellValue UnaryMath(Arguments& args, CellValue (*body)(double)) {
  return WithNumbers<1>(args, {0}, [body](const auto& n) { return body(n[0]); });
}

int Digits(double number) {
  constexpr double kLimit = 400;
  if (number > kLimit) return static_cast<int>(kLimit);
  if (number < -kLimit) return -static_cast<int>(kLimit);
  return static_cast<int>(std::trunc(number));
}

CellValue Rounding(Arguments& args, RoundMode mode, double defaultDigits) {
  return WithNumbers<2>(args, {0, defaultDigits}, [mode](const auto& n) {
    return NumberResult(RoundDigits(n[0], Digits(n[1]), mode));
  });
}

CellValue If(Arguments& args) {
  const auto condition = ToBool(args.Value(0));
  if (const auto* error = std::get_if<ErrorValue>(&condition)) return *error;
  const std::size_t branch = std::get<bool>(condition) ? 1 : 2;
  if (branch >= args.Count()) return false;  // IF(cond, x) is FALSE when cond is false
  if (args.IsMissing(branch)) return 0.0;
  const CellValue value = args.Value(branch);
  return value.IsEmpty() ? CellValue(0.0) : value;
}

// AND and OR: booleans and numbers count; texts and empty cells in a
// reference are skipped; nothing to count at all is #VALUE!.
CellValue Logical(Arguments& args, bool isAnd) {
  bool result = isAnd;
  bool counted = false;
  std::optional<ErrorValue> failure;
  for (std::size_t i = 0; i < args.Count() && !failure; ++i) {
    if (args.IsMissing(i)) continue;
    args.ForEach(i, [&](const CellValue& value, bool fromReference) {
      if (failure) return;
      if (value.IsError()) {
        failure = value.Error();
        return;
      }
      if (fromReference && (value.IsText() || value.IsEmpty())) return;
      const auto truth = ToBool(value);
      if (const auto* error = std::get_if<ErrorValue>(&truth)) {
        failure = *error;
        return;
      }
      counted = true;
      result = isAnd ? (result && std::get<bool>(truth)) : (result || std::get<bool>(truth));
    });
  }
  if (failure) return *failure;
  if (!counted) return ErrorValue::Value;
  return result;
}

CellValue And(Arguments& args) {
  return Logical(args, true);
}
CellValue Or(Arguments& args) {
  return Logical(args, false);
}

CellValue Not(Arguments& args) {
  const auto truth = ToBool(args.Value(0));
  if (const auto* error = std::get_if<ErrorValue>(&truth)) return *error;
  return !std::get<bool>(truth);
}

// SUM, MIN and MAX: values given directly are converted to numbers (a text
// that is no number is #VALUE!); in a reference only numbers count.
template <typename Fold>
CellValue Aggregate(Arguments& args, Fold fold) {
  std::optional<ErrorValue> failure;
  for (std::size_t i = 0; i < args.Count() && !failure; ++i) {
    if (args.IsMissing(i)) {
      fold(0.0);
      continue;
    }
    args.ForEach(i, [&](const CellValue& value, bool fromReference) {
      if (failure) return;
      if (value.IsError()) {
        failure = value.Error();
        return;
      }
      if (fromReference) {
        if (value.IsNumber()) fold(value.Number());
        return;
      }
      const auto number = ToNumber(value);
      if (const auto* error = std::get_if<ErrorValue>(&number)) {
        failure = *error;
        return;
      }
      fold(std::get<double>(number));
    });
  }
  if (failure) return *failure;
  return CellValue();
}

CellValue Sum(Arguments& args) {
  double total = 0;
  const CellValue failure = Aggregate(args, [&](double n) { total += n; });
  if (failure.IsError()) return failure;
  return NumberResult(total);
}

CellValue Extreme(Arguments& args, bool isMax) {
  std::optional<double> best;
  const CellValue failure = Aggregate(args, [&](double n) {
    if (!best || (isMax ? n > *best : n < *best)) best = n;
  });
  if (failure.IsError()) return failure;
  return best.value_or(0.0);
}

CellValue Min(Arguments& args) {
  return Extreme(args, false);
}
CellValue Max(Arguments& args) {
  return Extreme(args, true);
}

CellValue Round(Arguments& args) {
  return Rounding(args, RoundMode::Nearest, 0);
}
CellValue RoundUp(Arguments& args) {
  return Rounding(args, RoundMode::AwayFromZero, 0);
}
CellValue RoundDown(Arguments& args) {
  return Rounding(args, RoundMode::TowardZero, 0);
}
CellValue Trunc(Arguments& args) {
  return Rounding(args, RoundMode::TowardZero, 0);
}

CellValue Int(Arguments& args) {
  return UnaryMath(args, [](double x) { return NumberResult(std::floor(x)); });
}
CellValue Abs(Arguments& args) {
  return UnaryMath(args, [](double x) { return NumberResult(std::fabs(x)); });
}
CellValue Sqrt(Arguments& args) {
  return UnaryMath(args, [](double x) -> CellValue {
    if (x < 0) return ErrorValue::Num;
    return NumberResult(std::sqrt(x));
  });
}
CellValue Exp(Arguments& args) {
  return UnaryMath(args, [](double x) { return NumberResult(std::exp(x)); });
}
CellValue Ln(Arguments& args) {
  return UnaryMath(args, [](double x) -> CellValue {
    if (x <= 0) return ErrorValue::Num;
    return NumberResult(std::log(x));
  });
}
CellValue Log10(Arguments& args) {
  return UnaryMath(args, [](double x) -> CellValue {
    if (x <= 0) return ErrorValue::Num;
    return NumberResult(std::log10(x));
  });
}

CellValue PowerFunction(Arguments& args) {
  return WithNumbers<2>(args, {0, 0}, [](const auto& n) -> CellValue {
    if (n[0] == 0 && n[1] == 0) return ErrorValue::Num;
    if (n[0] == 0 && n[1] < 0) return ErrorValue::Div0;
    return NumberResult(std::pow(n[0], n[1]));
  });
}

CellValue Date(Arguments& args) {
  return WithNumbers<3>(args, {0, 0, 0}, [](const auto& n) -> CellValue {
    for (const double part : n) {
      if (std::fabs(part) > 1e7) return ErrorValue::Num;
    }
    const auto serial =
        MakeDateSerial(static_cast<int>(std::trunc(n[0])), static_cast<int>(std::trunc(n[1])),
                       static_cast<int>(std::trunc(n[2])));
    if (!serial) return ErrorValue::Num;
    return *serial;
  });
}

template <int CivilDate::*Part>
CellValue DateComponent(Arguments& args) {
  return WithNumbers<1>(args, {0}, [](const auto& n) -> CellValue {
    if (n[0] < 0) return ErrorValue::Num;
    const auto date = DateFromSerial(n[0]);
    if (!date) return ErrorValue::Num;
    return static_cast<double>((*date).*Part);
  });
}

CellValue Days360Function(Arguments& args) {
  const auto method = args.Count() > 2 && !args.IsMissing(2)
                          ? ToBool(args.Value(2))
                          : std::variant<bool, ErrorValue>(false);
  if (const auto* error = std::get_if<ErrorValue>(&method)) return *error;
  return WithNumbers<2>(args, {0, 0}, [&](const auto& n) -> CellValue {
    if (n[0] < 0 || n[1] < 0 || !DateFromSerial(n[0]) || !DateFromSerial(n[1]))
      return ErrorValue::Num;
    return static_cast<double>(Days360(n[0], n[1], std::get<bool>(method)));
  });
}

constexpr int kMany = 255;

constexpr std::array<FunctionEntry, 23> kFunctions{{
    {"ABS", 1, 1, &Abs},
    {"AND", 1, kMany, &And},
    {"DATE", 3, 3, &Date},
    {"DAY", 1, 1, &DateComponent<&CivilDate::day>},
    {"DAYS360", 2, 3, &Days360Function},
    {"EXP", 1, 1, &Exp},
    {"IF", 2, 3, &If},
    {"INT", 1, 1, &Int},
    {"LN", 1, 1, &Ln},
    {"LOG10", 1, 1, &Log10},
    {"MAX", 1, kMany, &Max},
    {"MIN", 1, kMany, &Min},
    {"MONTH", 1, 1, &DateComponent<&CivilDate::month>},
    {"NOT", 1, 1, &Not},
    {"OR", 1, kMany, &Or},
    {"POWER", 2, 2, &PowerFunction},
    {"ROUND", 2, 2, &Round},
    {"ROUNDDOWN", 2, 2, &RoundDown},
    {"ROUNDUP", 2, 2, &RoundUp},
    {"SQRT", 1, 1, &Sqrt},
    {"SUM", 1, kMany, &Sum},
    {"TRUNC", 1, 2, &Trunc},
    {"YEAR", 1, 1, &DateComponent<&CivilDate::year>},
}};

bool IsLastDayOfFebruary(const CivilDate& date) {
  if (date.month != 2) return false;
  const std::chrono::year_month_day_last last{std::chrono::year{date.year} / 2 / std::chrono::last};
  return static_cast<unsigned>(last.day()) == static_cast<unsigned>(date.day);
}

}  // namespace

const FunctionEntry* FindFunction(std::string_view name) {
  for (const auto& entry : kFunctions) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

double RoundDigits(double number, int digits, RoundMode mode) {
  const double factor = std::pow(10.0, std::abs(digits));
  const double scaled = To15Digits(digits >= 0 ? number * factor : number / factor);
  if (!std::isfinite(scaled) || !std::isfinite(factor)) return digits >= 0 ? number : 0.0;
  double rounded = 0;
  switch (mode) {
    case RoundMode::Nearest:
      rounded = std::round(scaled);
      break;
    case RoundMode::AwayFromZero:
      rounded = scaled < 0 ? -std::ceil(-scaled) : std::ceil(scaled);
      break;
    case RoundMode::TowardZero:
      rounded = std::trunc(scaled);
      break;
  }
  return digits >= 0 ? rounded / factor : rounded * factor;
}

int Days360(double start, double end, bool european) {
  const CivilDate from = *DateFromSerial(start);
  const CivilDate to = *DateFromSerial(end);
  int day1 = from.day;
  int day2 = to.day;
  if (european) {
    if (day1 == 31) day1 = 30;
    if (day2 == 31) day2 = 30;
  } else {
    if (day1 == 31 || IsLastDayOfFebruary(from)) day1 = 30;
    if (day2 == 31 && day1 == 30) day2 = 30;
  }
  return (to.year - from.year) * 360 + (to.month - from.month) * 30 + (day2 - day1);
}

}  // namespace zumar::sheet
