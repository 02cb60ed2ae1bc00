// Formulas a careless user or an attacker might write: nesting deeper than
// the workbook takes, formulas nested in one another through their cells, and
// ranges as large as the grid.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/sheet/Formula.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"

namespace zumar::sheet {
namespace {

std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Each shape builds a formula nested exactly `levels` deep.
struct Shape {
  const char* name;
  std::function<std::string(int levels)> text;
};

const Shape kShapes[] = {
    {"parentheses", [](int n) { return "=" + Repeat("(", n) + "1" + Repeat(")", n); }},
    {"terms of a sum", [](int n) { return "=1" + Repeat("+1", n); }},
    {"calls inside calls", [](int n) { return "=" + Repeat("ABS(", n) + "1" + Repeat(")", n); }},
    {"dates inside DAYS360",
     [](int n) {
       return "=" + Repeat("DAYS360(DATE(2024,1,1),", n - 1) + "1" + Repeat(")", n - 1);
     }},
    {"signs", [](int n) { return "=" + Repeat("-", n) + "1"; }},
    {"percents", [](int n) { return "=1" + Repeat("%", n); }},
};

TEST(FormulaLimits, NestingUpToTheLimitIsParsed) {
  for (const auto& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    EXPECT_EQ(Formula::Parse(shape.text(Formula::kMaxDepth)).Depth(), Formula::kMaxDepth);
  }
}

TEST(FormulaLimits, NestingPastTheLimitIsRefused) {
  const std::string reason =
      "fórmula aninhada além de " + std::to_string(Formula::kMaxDepth) + " níveis";
  for (const auto& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    try {
      Formula::Parse(shape.text(Formula::kMaxDepth + 1));
      ADD_FAILURE() << "not refused";
    } catch (const SheetError& e) {
      EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    }
  }
}

TEST(FormulaLimits, FarPastTheLimitIsRefusedToo) {
  const struct {
    const char* name;
    std::string formula;
  } cases[] = {
      {"3,000 parentheses", kShapes[0].text(3000)},
      {"5,000 terms", kShapes[1].text(5000)},
      {"unclosed DAYS360(DATE(", "=" + Repeat("DAYS360(DATE(", 2000)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(Formula::Parse(c.formula), SheetError);
  }
}

// A chain of cells, each reading the next inside `levels` parentheses; the
// cells' formulas add up to `cells` * (levels + 1) levels of evaluation.
void Chain(Sheet& sheet, int cells, int levels) {
  for (int row = 0; row < cells; ++row) {
    const std::string next = "A" + std::to_string(row + 2);
    sheet.SetFormula(0, row, "=" + Repeat("(", levels) + next + Repeat(")", levels));
  }
}

TEST(FormulaLimits, FormulasNestedThroughCellsUpToTheLimitAreCalculated) {
  const int levels = Formula::kMaxDepth - 1;
  const int cells = Workbook::kMaxEvaluationDepth / (levels + 1);
  ASSERT_EQ(cells * (levels + 1), Workbook::kMaxEvaluationDepth);
  Workbook book;
  Chain(book.GetSheet(0), cells, levels);
  book.GetSheet(0).SetNumber(0, cells, 7);
  EXPECT_NO_THROW(book.Calculate());
  EXPECT_EQ(book.GetSheet(0).Value(0, 0), CellValue(7));
}

TEST(FormulaLimits, FormulasNestedThroughCellsPastTheLimitAreRefused) {
  const int levels = Formula::kMaxDepth - 1;
  const int cells = Workbook::kMaxEvaluationDepth / (levels + 1);
  Workbook book;
  Chain(book.GetSheet(0), cells, levels);
  book.GetSheet(0).SetFormula(0, cells, "=7");  // one level more
  try {
    book.Calculate();
    ADD_FAILURE() << "not refused";
  } catch (const SheetError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cálculo interrompido: fórmulas aninhadas umas nas outras além de " +
                  std::to_string(Workbook::kMaxEvaluationDepth) + " níveis");
  }
}

TEST(FormulaLimits, RangesCountTheirFilledCellsOnly) {
  struct Case {
    const char* name;
    const char* formula;
    double expected;
  } cases[] = {
      {"whole grid", "=SUM(Dados!A1:XFD1048576)", 1111},
      {"a band of rows", "=SUM(Dados!A1:XFD1048)", 111},
      {"columns between filled ones", "=SUM(Dados!B1:C1048576)", 10},
      {"written backwards", "=SUM(Dados!XFD1048576:A1)", 1111},
      {"a logical test over the grid", "=IF(AND(Dados!A1:XFD1048576),1,0)", 1},
      {"sum of products over the grid", "=SUMPRODUCT(Dados!A1:XFD1048576,Dados!A1:XFD1048576)",
       1010101},
      {"sum of products of a band of rows", "=SUMPRODUCT(Dados!A1:XFD1000,Dados!A1:XFD1000)",
       10101},
      {"sum of products of one range", "=SUMPRODUCT(Dados!A1:XFD1048576)", 1111},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Workbook book;
    Sheet& dados = book.AddSheet("Dados");
    dados.SetNumber(0, 4, 1);                   // A5, left of column B
    dados.SetNumber(2, 6, 10);                  // C7
    dados.SetNumber(3, 6, 100);                 // D7, right of column C
    dados.SetText(1, 9, "texto");               // B10, which SUM skips
    dados.SetFormula(16383, 1048575, "=1000");  // XFD1048576
    book.GetSheet(0).SetFormula(0, 0, c.formula);
    book.Calculate();
    EXPECT_EQ(book.GetSheet(0).Value(0, 0), CellValue(c.expected));
  }
}

TEST(FormulaLimits, ArraysPastTheLimitAreRefusedNamingTheirSize) {
  struct Case {
    const char* name;
    const char* formula;
    const char* message;
  } cases[] = {
      {"arithmetic over the grid", "=SUMPRODUCT(Dados!A1:XFD1048576*2)",
       "Cálculo interrompido: o intervalo A1:XFD1048576 passa de 100.000 células numa operação "
       "de matriz"},
      {"a comparison over a band", "=SUMPRODUCT(--(Dados!A1:XFD1000>0))",
       "Cálculo interrompido: o intervalo A1:XFD1000 passa de 100.000 células numa operação de "
       "matriz"},
      {"a row against a column", "=SUMPRODUCT(Dados!A1:XFD1*Dados!A1:A100)",
       "Cálculo interrompido: uma operação de matriz de 100 linhas por 16.384 colunas passa de "
       "100.000 células"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Workbook book;
    book.AddSheet("Dados").SetNumber(0, 0, 1);
    book.GetSheet(0).SetFormula(0, 0, c.formula);
    try {
      book.Calculate();
      ADD_FAILURE() << "not refused";
    } catch (const SheetError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // Within the limit the same arithmetic answers.
  Workbook book;
  book.AddSheet("Dados").SetNumber(0, 0, 3);
  book.GetSheet(0).SetFormula(0, 0, "=SUMPRODUCT(Dados!A1:A100*2)");
  book.Calculate();
  EXPECT_EQ(book.GetSheet(0).Value(0, 0), CellValue(6.0));
}

}  // namespace
}  // namespace zumar::sheet
