#include "platform/sheet/Evaluator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "platform/sheet/CellRef.h"
#include "platform/sheet/Collation.h"
#include "platform/sheet/Functions.h"
#include "platform/sheet/SheetError.h"

namespace zumar::sheet {
namespace {

// Arrays are built cell by cell, empty cells included: past this many cells
// an array is refused rather than let fill the memory.
constexpr long long kMaxArrayCells = 100000;

std::string CellCount(long long cells) {
  std::string digits = std::to_string(cells);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
    digits.insert(static_cast<std::size_t>(i), ".");
  return digits;
}

CellValue NumberResult(double number) {
  if (!std::isfinite(number)) return ErrorValue::Num;
  return number;
}

// Excel orders values of different kinds as numbers < texts < booleans and
// compares texts by the spreadsheet's collation.
int KindRank(const CellValue& value) {
  if (value.IsNumber()) return 0;
  if (value.IsText()) return 1;
  return 2;
}

CellValue Compare(BinaryOp op, CellValue left, CellValue right) {
  if (left.IsError()) return left;
  if (right.IsError()) return right;
  // An empty cell takes the kind of what it is compared with.
  auto blankLike = [](const CellValue& other) -> CellValue {
    if (other.IsText()) return std::string();
    if (other.IsBool()) return false;
    return 0.0;
  };
  if (left.IsEmpty()) left = blankLike(right);
  if (right.IsEmpty()) right = blankLike(left);
  int order = 0;
  if (KindRank(left) != KindRank(right)) {
    order = KindRank(left) < KindRank(right) ? -1 : 1;
  } else if (left.IsNumber()) {
    const double a = To15Digits(left.Number());
    const double b = To15Digits(right.Number());
    order = a < b ? -1 : (a > b ? 1 : 0);
  } else if (left.IsText()) {
    const int c = CompareText(left.Text(), right.Text());
    order = c < 0 ? -1 : (c > 0 ? 1 : 0);
  } else {
    order = static_cast<int>(left.Bool()) - static_cast<int>(right.Bool());
  }
  switch (op) {
    case BinaryOp::Eq:
      return order == 0;
    case BinaryOp::Ne:
      return order != 0;
    case BinaryOp::Lt:
      return order < 0;
    case BinaryOp::Le:
      return order <= 0;
    case BinaryOp::Gt:
      return order > 0;
    case BinaryOp::Ge:
      return order >= 0;
    default:
      return ErrorValue::Value;
  }
}

CellValue Power(double base, double exponent) {
  if (base == 0 && exponent == 0) return ErrorValue::Num;
  if (base == 0 && exponent < 0) return ErrorValue::Div0;
  return NumberResult(std::pow(base, exponent));
}

CellValue Arithmetic(BinaryOp op, const CellValue& leftValue, const CellValue& rightValue) {
  const auto left = ToNumber(leftValue);
  if (const auto* error = std::get_if<ErrorValue>(&left)) return *error;
  const auto right = ToNumber(rightValue);
  if (const auto* error = std::get_if<ErrorValue>(&right)) return *error;
  const double a = std::get<double>(left);
  const double b = std::get<double>(right);
  switch (op) {
    case BinaryOp::Add:
      return NumberResult(a + b);
    case BinaryOp::Sub:
      return NumberResult(a - b);
    case BinaryOp::Mul:
      return NumberResult(a * b);
    case BinaryOp::Div:
      if (b == 0) return ErrorValue::Div0;
      return NumberResult(a / b);
    case BinaryOp::Pow:
      return Power(a, b);
    default:
      return ErrorValue::Value;
  }
}

CellValue Concatenate(const CellValue& leftValue, const CellValue& rightValue) {
  const auto left = ToText(leftValue);
  if (const auto* error = std::get_if<ErrorValue>(&left)) return *error;
  const auto right = ToText(rightValue);
  if (const auto* error = std::get_if<ErrorValue>(&right)) return *error;
  return std::get<std::string>(left) + std::get<std::string>(right);
}

class Evaluator {
 public:
  explicit Evaluator(EvaluationContext& context) : context_(context) {}

  Operand Eval(const Node& node) {
    switch (node.kind) {
      case NodeKind::Number:
        return CellValue(node.number);
      case NodeKind::Text:
        return CellValue(node.text);
      case NodeKind::Bool:
        return CellValue(node.boolean);
      case NodeKind::Error:
        return CellValue(node.error);
      case NodeKind::Missing:
        return CellValue();
      case NodeKind::Ref:
        return AreaOf(node.ref, node.ref);
      case NodeKind::Range:
        return AreaOf(node.ref, node.ref2);
      case NodeKind::Name: {
        if (const auto area = context_.NameArea(node.text)) return *area;
        return CellValue(ErrorValue::Name);
      }
      case NodeKind::Paren:
        return Eval(*node.children[0]);
      case NodeKind::Negate:
      case NodeKind::Plus:
      case NodeKind::Percent:
        return Unary(node);
      case NodeKind::Binary:
        return Binary(node);
      case NodeKind::Call:
        return Call(node);
    }
    return CellValue(ErrorValue::Value);
  }

  CellValue Scalar(const Operand& operand) {
    if (const auto* value = std::get_if<CellValue>(&operand)) return *value;
    const Area& area = std::get<Area>(operand);
    if (area.sheet < 0) return ErrorValue::Ref;
    if (area.IsSingleCell()) return context_.ValueAt({area.sheet, area.column1, area.row1});
    const CellAddress formula = context_.FormulaCell();
    if (area.column1 == area.column2 && formula.row >= area.row1 && formula.row <= area.row2)
      return context_.ValueAt({area.sheet, area.column1, formula.row});
    if (area.row1 == area.row2 && formula.column >= area.column1 && formula.column <= area.column2)
      return context_.ValueAt({area.sheet, formula.column, area.row1});
    return ErrorValue::Value;
  }

  // Evaluates `node` cell by cell over the ranges it meets.
  Matrix EvalArray(const Node& node) {
    switch (node.kind) {
      case NodeKind::Paren:
      case NodeKind::Plus:
        return EvalArray(*node.children[0]);
      case NodeKind::Negate:
      case NodeKind::Percent: {
        Matrix matrix = EvalArray(*node.children[0]);
        for (CellValue& value : matrix.values) {
          const auto number = ToNumber(value);
          if (const auto* error = std::get_if<ErrorValue>(&number)) {
            value = *error;
          } else {
            const double x = std::get<double>(number);
            value = node.kind == NodeKind::Negate ? -x : x / 100;
          }
        }
        return matrix;
      }
      case NodeKind::Binary:
        return BinaryArray(node);
      default:
        return MatrixOf(Eval(node));
    }
  }

  CellValue CellAt(const Area& area, int row, int column) {
    if (area.sheet < 0) return ErrorValue::Ref;
    return context_.ValueAt({area.sheet, area.column1 + column, area.row1 + row});
  }

  std::vector<std::pair<int, int>> FilledCells(const Area& area) {
    std::vector<std::pair<int, int>> cells;
    if (area.sheet < 0) return cells;
    for (const auto& address : context_.CellsIn(area))
      cells.emplace_back(address.row - area.row1, address.column - area.column1);
    return cells;
  }

  double Now() const { return context_.Now(); }

  CellValue ScalarOf(const Node& node) { return Scalar(Eval(node)); }

  void ForEach(const Operand& operand,
               const std::function<void(const CellValue&, bool fromReference)>& visit) {
    if (const auto* value = std::get_if<CellValue>(&operand)) {
      visit(*value, false);
      return;
    }
    const Area& area = std::get<Area>(operand);
    if (area.sheet < 0) {
      visit(ErrorValue::Ref, false);
      return;
    }
    // Every function skips the empty cells of a reference, so only the
    // filled ones are visited.
    for (const auto& address : context_.CellsIn(area)) visit(context_.ValueAt(address), true);
  }

 private:
  Operand AreaOf(const CellRef& first, const CellRef& second) {
    int sheet = context_.CurrentSheet();
    if (!first.sheet.empty()) {
      const auto index = context_.SheetIndex(first.sheet);
      if (!index) return CellValue(ErrorValue::Ref);
      sheet = *index;
    }
    return Area{sheet, std::min(first.column, second.column), std::min(first.row, second.row),
                std::max(first.column, second.column), std::max(first.row, second.row)};
  }

  Operand Unary(const Node& node) {
    // Excel's unary plus changes nothing, not even a text into a number.
    if (node.kind == NodeKind::Plus) return Eval(*node.children[0]);
    const auto number = ToNumber(ScalarOf(*node.children[0]));
    if (const auto* error = std::get_if<ErrorValue>(&number)) return CellValue(*error);
    const double value = std::get<double>(number);
    if (node.kind == NodeKind::Negate) return CellValue(-value);
    return CellValue(value / 100);
  }

  Operand Binary(const Node& node) {
    const CellValue left = ScalarOf(*node.children[0]);
    const CellValue right = ScalarOf(*node.children[1]);
    switch (node.op) {
      case BinaryOp::Concat:
        return Concatenate(left, right);
      case BinaryOp::Eq:
      case BinaryOp::Ne:
      case BinaryOp::Lt:
      case BinaryOp::Le:
      case BinaryOp::Gt:
      case BinaryOp::Ge:
        return Compare(node.op, left, right);
      default:
        return Arithmetic(node.op, left, right);
    }
  }

  Operand Call(const Node& node);

  Matrix MatrixOf(const Operand& operand) {
    Matrix matrix;
    if (const auto* value = std::get_if<CellValue>(&operand)) {
      matrix.values.push_back(*value);
      return matrix;
    }
    const Area& area = std::get<Area>(operand);
    if (area.sheet < 0) {
      matrix.values.push_back(ErrorValue::Ref);
      return matrix;
    }
    matrix.rows = area.row2 - area.row1 + 1;
    matrix.columns = area.column2 - area.column1 + 1;
    if (static_cast<long long>(matrix.rows) * matrix.columns > kMaxArrayCells) {
      CellRef first, last;
      first.column = area.column1;
      first.row = area.row1;
      last.column = area.column2;
      last.row = area.row2;
      throw SheetError("Cálculo interrompido: o intervalo " + FormatCellRef(first) + ":" +
                       FormatCellRef(last) + " passa de " + CellCount(kMaxArrayCells) +
                       " células numa operação de matriz");
    }
    matrix.values.reserve(static_cast<std::size_t>(matrix.rows) * matrix.columns);
    for (int row = area.row1; row <= area.row2; ++row) {
      for (int column = area.column1; column <= area.column2; ++column)
        matrix.values.push_back(context_.ValueAt({area.sheet, column, row}));
    }
    return matrix;
  }

  // A single row or column widens to the other operand's size; past the end
  // of a larger operand the cell is #N/A, as spreadsheets pair arrays.
  Matrix BinaryArray(const Node& node) {
    const Matrix left = EvalArray(*node.children[0]);
    const Matrix right = EvalArray(*node.children[1]);
    Matrix result;
    result.rows = std::max(left.rows, right.rows);
    result.columns = std::max(left.columns, right.columns);
    if (static_cast<long long>(result.rows) * result.columns > kMaxArrayCells)
      throw SheetError("Cálculo interrompido: uma operação de matriz de " + CellCount(result.rows) +
                       " linhas por " + CellCount(result.columns) + " colunas passa de " +
                       CellCount(kMaxArrayCells) + " células");
    result.values.reserve(static_cast<std::size_t>(result.rows) * result.columns);
    const auto pick = [](const Matrix& m, int row, int column) -> CellValue {
      if (m.rows == 1) row = 0;
      if (m.columns == 1) column = 0;
      if (row >= m.rows || column >= m.columns) return ErrorValue::NA;
      return m.At(row, column);
    };
    for (int row = 0; row < result.rows; ++row) {
      for (int column = 0; column < result.columns; ++column) {
        const CellValue a = pick(left, row, column);
        const CellValue b = pick(right, row, column);
        switch (node.op) {
          case BinaryOp::Concat:
            result.values.push_back(Concatenate(a, b));
            break;
          case BinaryOp::Eq:
          case BinaryOp::Ne:
          case BinaryOp::Lt:
          case BinaryOp::Le:
          case BinaryOp::Gt:
          case BinaryOp::Ge:
            result.values.push_back(Compare(node.op, a, b));
            break;
          default:
            result.values.push_back(Arithmetic(node.op, a, b));
        }
      }
    }
    return result;
  }

  EvaluationContext& context_;
};

class CallArguments final : public Arguments {
 public:
  CallArguments(Evaluator& evaluator, const Node& call) : evaluator_(evaluator), call_(call) {}

  std::size_t Count() const override { return call_.children.size(); }
  bool IsMissing(std::size_t index) const override {
    return index >= Count() || call_.children[index]->kind == NodeKind::Missing;
  }
  Operand Raw(std::size_t index) override {
    if (index >= Count()) return CellValue();
    return evaluator_.Eval(*call_.children[index]);
  }
  CellValue Value(std::size_t index) override { return evaluator_.Scalar(Raw(index)); }
  Matrix ArrayValue(std::size_t index) override {
    if (IsMissing(index)) return Matrix{1, 1, {CellValue()}};
    return evaluator_.EvalArray(*call_.children[index]);
  }
  void ForEach(std::size_t index,
               const std::function<void(const CellValue&, bool)>& visit) override {
    evaluator_.ForEach(Raw(index), visit);
  }
  CellValue CellAt(const Area& area, int row, int column) override {
    return evaluator_.CellAt(area, row, column);
  }
  std::vector<std::pair<int, int>> FilledCells(const Area& area) override {
    return evaluator_.FilledCells(area);
  }
  double Now() override { return evaluator_.Now(); }

 private:
  Evaluator& evaluator_;
  const Node& call_;
};

Operand Evaluator::Call(const Node& node) {
  const FunctionEntry* function = FindFunction(node.text);
  if (function == nullptr) return CellValue(ErrorValue::Name);
  const int count = static_cast<int>(node.children.size());
  if (count < function->minArgs || count > function->maxArgs) return CellValue(ErrorValue::Value);
  CallArguments arguments(*this, node);
  if (function->reference != nullptr) return function->reference(arguments);
  return function->impl(arguments);
}

}  // namespace

CellValue Evaluate(const Formula& formula, EvaluationContext& context) {
  Evaluator evaluator(context);
  CellValue result = evaluator.ScalarOf(formula.Root());
  if (result.IsEmpty()) return 0.0;
  return result;
}

}  // namespace zumar::sheet
