#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "platform/sheet/FunctionAreas.h"
#include "platform/sheet/FunctionSupport.h"

namespace zumar::sheet {
namespace {

CellValue UnaryMath(Arguments& args, CellValue (*body)(double)) {
  return WithNumbers<1>(args, {0}, [body](const auto& n) { return body(n[0]); });
}

int Digits(double number) {
  constexpr double kLimit = 400;
  if (number > kLimit) return static_cast<int>(kLimit);
  if (number < -kLimit) return -static_cast<int>(kLimit);
  return static_cast<int>(std::trunc(number));
}

CellValue Rounding(Arguments& args, RoundMode mode) {
  return WithNumbers<2>(args, {0, 0}, [mode](const auto& n) {
    return NumberResult(RoundDigits(n[0], Digits(n[1]), mode));
  });
}

CellValue Round(Arguments& args) {
  return Rounding(args, RoundMode::Nearest);
}
CellValue RoundUp(Arguments& args) {
  return Rounding(args, RoundMode::AwayFromZero);
}
CellValue RoundDown(Arguments& args) {
  return Rounding(args, RoundMode::TowardZero);
}

// INT rounds down the number as the spreadsheet keeps it (15 digits), as
// TRUNC and ROUNDDOWN do: INT((0.1+0.7)*10) is 8, not 7, and INT and TRUNC
// differ only below zero.
CellValue Int(Arguments& args) {
  return UnaryMath(args, [](double x) { return NumberResult(std::floor(To15Digits(x))); });
}
CellValue Abs(Arguments& args) {
  return UnaryMath(args, [](double x) { return NumberResult(std::fabs(x)); });
}
CellValue Sign(Arguments& args) {
  return UnaryMath(args, [](double x) { return CellValue(x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0)); });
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

CellValue Log(Arguments& args) {
  return WithNumbers<2>(args, {0, 10}, [](const auto& n) -> CellValue {
    if (n[0] <= 0 || n[1] <= 0) return ErrorValue::Num;
    if (n[1] == 1) return ErrorValue::Div0;
    return NumberResult(std::log(n[0]) / std::log(n[1]));
  });
}

CellValue PowerFunction(Arguments& args) {
  return WithNumbers<2>(args, {0, 0}, [](const auto& n) -> CellValue {
    if (n[0] == 0 && n[1] == 0) return ErrorValue::Num;
    if (n[0] == 0 && n[1] < 0) return ErrorValue::Div0;
    return NumberResult(std::pow(n[0], n[1]));
  });
}

// MOD takes the sign of the divisor: MOD(-3,2) is 1.
CellValue Mod(Arguments& args) {
  return WithNumbers<2>(args, {0, 0}, [](const auto& n) -> CellValue {
    if (n[1] == 0) return ErrorValue::Div0;
    return NumberResult(n[0] - n[1] * std::floor(To15Digits(n[0] / n[1])));
  });
}

CellValue Quotient(Arguments& args) {
  return WithNumbers<2>(args, {0, 0}, [](const auto& n) -> CellValue {
    if (n[1] == 0) return ErrorValue::Div0;
    return NumberResult(std::trunc(To15Digits(n[0] / n[1])));
  });
}

// CEILING and FLOOR round to a multiple of the significance; a positive
// number with a negative significance is #NUM!.
CellValue Ceiling(Arguments& args) {
  return WithNumbers<2>(args, {0, 0}, [](const auto& n) -> CellValue {
    if (n[0] == 0 || n[1] == 0) return 0.0;
    if (n[0] > 0 && n[1] < 0) return ErrorValue::Num;
    return NumberResult(std::ceil(To15Digits(n[0] / n[1])) * n[1]);
  });
}

CellValue Floor(Arguments& args) {
  return WithNumbers<2>(args, {0, 0}, [](const auto& n) -> CellValue {
    if (n[0] == 0) return 0.0;
    if (n[1] == 0) return ErrorValue::Div0;
    if (n[0] > 0 && n[1] < 0) return ErrorValue::Num;
    return NumberResult(std::floor(To15Digits(n[0] / n[1])) * n[1]);
  });
}

CellValue Sum(Arguments& args) {
  std::vector<double> numbers;
  if (const auto error = CollectNumbers(args, 0, numbers)) return *error;
  double total = 0;
  for (const double n : numbers) total += n;
  return NumberResult(total);
}

// PRODUCT of no numbers at all is 0, not 1.
CellValue Product(Arguments& args) {
  std::vector<double> numbers;
  if (const auto error = CollectNumbers(args, 0, numbers)) return *error;
  if (numbers.empty()) return 0.0;
  double product = 1;
  for (const double n : numbers) product *= n;
  return NumberResult(product);
}

// SUMPRODUCT: its arguments are arrays (operators in them apply cell by
// cell) of one size; what is not a number in them counts as 0, so a bare
// comparison adds nothing until it is made a number (--(A1:A3>1)); an error
// in any of them is the result.
// Over references alone only the cells filled in one of them can add
// anything or hold an error, so only those are read: a whole-sheet range
// costs its filled cells, not its size.
std::optional<CellValue> SumProductOfReferences(Arguments& args) {
  std::vector<Area> areas;
  for (std::size_t i = 0; i < args.Count(); ++i) {
    if (args.IsMissing(i)) return std::nullopt;
    const Operand operand = args.Raw(i);
    const Area* area = std::get_if<Area>(&operand);
    if (area == nullptr || area->sheet < 0) return std::nullopt;
    areas.push_back(*area);
  }
  const auto rows = [](const Area& a) { return a.row2 - a.row1; };
  const auto columns = [](const Area& a) { return a.column2 - a.column1; };
  for (const Area& area : areas) {
    if (rows(area) != rows(areas.front()) || columns(area) != columns(areas.front()))
      return ErrorValue::Value;
  }
  std::vector<std::pair<int, int>> cells;
  for (const Area& area : areas) {
    const auto filled = args.FilledCells(area);
    cells.insert(cells.end(), filled.begin(), filled.end());
  }
  std::sort(cells.begin(), cells.end());
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  double total = 0;
  for (const auto& [row, column] : cells) {
    double product = 1;
    for (const Area& area : areas) {
      const CellValue value = args.CellAt(area, row, column);
      if (value.IsError()) return value;
      product *= value.IsNumber() ? value.Number() : 0.0;
    }
    total += product;
  }
  return NumberResult(total);
}

CellValue SumProduct(Arguments& args) {
  if (auto result = SumProductOfReferences(args)) return *result;
  std::vector<Matrix> arrays;
  for (std::size_t i = 0; i < args.Count(); ++i) {
    if (args.IsMissing(i)) return ErrorValue::Value;
    arrays.push_back(args.ArrayValue(i));
    if (arrays.back().rows != arrays.front().rows ||
        arrays.back().columns != arrays.front().columns)
      return ErrorValue::Value;
  }
  double total = 0;
  for (std::size_t cell = 0; cell < arrays.front().values.size(); ++cell) {
    double product = 1;
    for (const Matrix& array : arrays) {
      const CellValue& value = array.values[cell];
      if (value.IsError()) return value;
      product *= value.IsNumber() ? value.Number() : 0.0;
    }
    total += product;
  }
  return NumberResult(total);
}

// SUMIF(range, criterion, [sum range]): the sum range takes the size of the
// range from its own top left cell.
CellValue SumIf(Arguments& args) {
  const Grid range = GridArg(args, 0);
  if (!range.IsReference()) return ErrorValue::Value;
  if (const auto error = range.Error()) return *error;
  const CellValue criterionValue = args.Value(1);
  if (criterionValue.IsError()) return criterionValue;
  const Criterion criterion(criterionValue);
  const bool separate = args.Count() > 2 && !args.IsMissing(2);
  const Grid sums = separate ? GridArg(args, 2) : range;
  if (!sums.IsReference()) return ErrorValue::Value;
  if (const auto error = sums.Error()) return *error;
  const Area origin = std::get<Area>(sums.Source());
  const Area summed{origin.sheet, origin.column1, origin.row1, origin.column1 + range.Columns() - 1,
                    origin.row1 + range.Rows() - 1};
  // Only filled cells add to the sum: those of the range when an empty cell
  // cannot match, else those of the summed area.
  const bool emptyMatches = criterion.Matches(CellValue());
  const auto candidates = emptyMatches ? args.FilledCells(summed) : range.Filled();
  double total = 0;
  for (const auto& [row, column] : candidates) {
    if (!criterion.Matches(range.At(row, column))) continue;
    const CellValue value = args.CellAt(origin, row, column);
    if (value.IsError()) return value;
    if (value.IsNumber()) total += value.Number();
  }
  return NumberResult(total);
}

constexpr auto kFunctions = std::to_array<FunctionEntry>({
    {"ABS", 1, 1, &Abs},
    {"CEILING", 2, 2, &Ceiling},
    {"EXP", 1, 1, &Exp},
    {"FLOOR", 2, 2, &Floor},
    {"INT", 1, 1, &Int},
    {"LN", 1, 1, &Ln},
    {"LOG", 1, 2, &Log},
    {"LOG10", 1, 1, &Log10},
    {"MOD", 2, 2, &Mod},
    {"POWER", 2, 2, &PowerFunction},
    {"PRODUCT", 1, kManyArgs, &Product},
    {"QUOTIENT", 2, 2, &Quotient},
    {"ROUND", 2, 2, &Round},
    {"ROUNDDOWN", 2, 2, &RoundDown},
    {"ROUNDUP", 2, 2, &RoundUp},
    {"SIGN", 1, 1, &Sign},
    {"SQRT", 1, 1, &Sqrt},
    {"SUM", 1, kManyArgs, &Sum},
    {"SUMIF", 2, 3, &SumIf},
    {"SUMPRODUCT", 1, kManyArgs, &SumProduct},
    {"TRUNC", 1, 2, &RoundDown},
});

}  // namespace

std::span<const FunctionEntry> MathFunctions() {
  return kFunctions;
}

}  // namespace zumar::sheet
