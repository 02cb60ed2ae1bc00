#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"

namespace zumar::sheet {
namespace {

TEST(WorkbookTest, StartsWithOneSheet) {
  Workbook book;
  EXPECT_EQ(book.SheetCount(), 1);
  EXPECT_EQ(book.GetSheet(0).Name(), "Sheet1");
  EXPECT_THROW(book.GetSheet(1), SheetError);
}

TEST(WorkbookTest, AcceptsOnlyValidNames) {
  struct Case {
    std::string name;
    bool valid;
  };
  const std::vector<Case> cases = {
      {"TAC_DIA", true},   {"_x", true},    {"Valor.Total", true}, {"Preço", true},
      {"VALOR_CDI", true}, {"XFE1", true},  {"", false},           {"1A", false},
      {"A1", false},       {"$B$2", false}, {"TRUE", false},       {"R1C1", false},
      {"r", false},        {"C", false},    {"tem espaço", false}, {"a-b", false},
      {"a!b", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Workbook book;
    if (c.valid) {
      EXPECT_NO_THROW(book.AddName(c.name, "Sheet1!$B$2"));
    } else {
      EXPECT_THROW(book.AddName(c.name, "Sheet1!$B$2"), SheetError);
    }
  }
}

TEST(WorkbookTest, AcceptsOnlyReferencesAsDefinitions) {
  struct Case {
    std::string definition;
    std::string stored;  // empty: refused
  };
  const std::vector<Case> cases = {
      {"Sheet1!$B$2", "Sheet1!$B$2"},
      {"=Sheet1!$B$2", "Sheet1!$B$2"},
      {"$C$3", "Sheet1!$C$3"},
      {"sheet1!B2:$B$5", "Sheet1!B2:$B$5"},
      {"1+2", ""},
      {"Outra!$A$1", ""},
      {"", ""},
      {"Sheet1!$B$", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.definition);
    Workbook book;
    if (c.stored.empty()) {
      EXPECT_THROW(book.AddName("X", c.definition), SheetError);
      EXPECT_EQ(book.FindName("X"), nullptr);
    } else {
      book.AddName("X", c.definition);
      ASSERT_NE(book.FindName("X"), nullptr);
      EXPECT_EQ(book.FindName("X")->definition, c.stored);
    }
  }
}

TEST(WorkbookTest, AddingAnExistingNameReplacesIt) {
  Workbook book;
  book.AddName("VALOR", "Sheet1!$B$2");
  book.AddName("valor", "Sheet1!$B$3");
  ASSERT_EQ(book.Names().size(), 1u);
  EXPECT_EQ(book.Names()[0].definition, "Sheet1!$B$3");
  book.SetNameFloat("VALOR", 5);
  EXPECT_EQ(book.GetSheet(0).Value(1, 2), CellValue(5));
}

TEST(WorkbookTest, RefusesUnknownNames) {
  Workbook book;
  EXPECT_THROW(book.SetNameFloat("NADA", 1), SheetError);
  EXPECT_THROW(book.SetNameFormula("NADA", "=1"), SheetError);
  EXPECT_THROW(book.NameAsFloat("NADA"), SheetError);
}

TEST(WorkbookTest, CalculatesInDependencyOrder) {
  Workbook book;
  Sheet& sheet = book.GetSheet(0);
  Sheet& other = book.AddSheet("Dados");
  // Each formula reads one set after it, so cell order is not dependency order.
  sheet.SetFormula(1, 0, "=B2*2");
  sheet.SetFormula(1, 1, "=Dados!A1+B3");
  sheet.SetFormula(1, 2, "=A3+1");
  other.SetFormula(0, 0, "=Sheet1!A3*10");
  sheet.SetNumber(0, 2, 4);
  EXPECT_TRUE(book.Calculate().empty());
  EXPECT_EQ(sheet.Value(1, 2), CellValue(5));
  EXPECT_EQ(other.Value(0, 0), CellValue(40));
  EXPECT_EQ(sheet.Value(1, 1), CellValue(45));
  EXPECT_EQ(sheet.Value(1, 0), CellValue(90));
}

TEST(WorkbookTest, RecalculatesAfterAChange) {
  Workbook book;
  book.AddName("RESULTADO", "Sheet1!$B$1");
  book.AddName("X", "Sheet1!$B$2");
  book.SetNameFormula("RESULTADO", "=X*2");
  book.SetNameFloat("X", 3);
  book.Calculate();
  EXPECT_EQ(book.NameAsFloat("RESULTADO"), 6);
  book.SetNameFloat("X", 4);
  book.Calculate();
  EXPECT_EQ(book.NameAsFloat("RESULTADO"), 8);
}

TEST(WorkbookTest, ReportsCircularCellsAndGivesThemZero) {
  struct Case {
    std::string name;
    std::vector<std::pair<int, std::string>> formulas;  // row in column B, formula
    std::vector<std::string> circular;
  };
  const std::vector<Case> cases = {
      {"self reference", {{0, "=B1+1"}}, {"Sheet1!B1"}},
      {"two cells", {{0, "=B2+1"}, {1, "=B1+1"}}, {"Sheet1!B1", "Sheet1!B2"}},
      {"through a name", {{0, "=SELF*2"}}, {"Sheet1!B1"}},
      {"chain into a loop", {{0, "=B2"}, {1, "=B3"}, {2, "=B2"}}, {"Sheet1!B2", "Sheet1!B3"}},
      {"no loop", {{0, "=B2"}, {1, "=1"}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Workbook book;
    book.AddName("SELF", "Sheet1!$B$1");
    for (const auto& [row, formula] : c.formulas) book.GetSheet(0).SetFormula(1, row, formula);
    EXPECT_EQ(book.Calculate(), c.circular);
    for (const auto& cell : c.circular) {
      const int row = cell.back() - '1';
      EXPECT_EQ(book.GetSheet(0).Value(1, row), CellValue(0));
    }
  }
}

TEST(WorkbookTest, RefusesDependencyChainsTooDeepToFollow) {
  Workbook book;
  Sheet& sheet = book.GetSheet(0);
  const int length = Workbook::kMaxDependencyDepth + 10;
  for (int row = 0; row < length; ++row) {
    sheet.SetFormula(0, row, "=A" + std::to_string(row + 2) + "+1");
  }
  EXPECT_THROW(book.Calculate(), SheetError);
}

TEST(WorkbookTest, NameAsFloatConvertsOrRefuses) {
  struct Case {
    std::string name;
    std::string formula;  // empty: the cell stays empty
    double expected;
    bool refused;
  };
  const std::vector<Case> cases = {
      {"number", "=1.5*2", 3, false},
      {"empty cell", "", 0, false},
      {"boolean", "=1<2", 1, false},
      {"numeric text", "=\"12\"&\"\"", 12, false},
      {"other text", "=\"abc\"", 0, true},
      {"error value", "=1/0", 0, true},
      {"unknown name", "=NAO_EXISTE", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Workbook book;
    book.AddName("RESULTADO_FORMULA", "Sheet1!$B$1");
    if (!c.formula.empty()) book.SetNameFormula("RESULTADO_FORMULA", c.formula);
    book.Calculate();
    if (c.refused) {
      EXPECT_THROW(book.NameAsFloat("RESULTADO_FORMULA"), SheetError);
    } else {
      EXPECT_EQ(book.NameAsFloat("RESULTADO_FORMULA"), c.expected);
    }
  }
}

TEST(WorkbookTest, ARefusedFormulaLeavesTheCellAsItWas) {
  Workbook book;
  book.AddName("RESULTADO_FORMULA", "Sheet1!$B$1");
  book.SetNameFloat("RESULTADO_FORMULA", 7);
  EXPECT_THROW(book.SetNameFormula("RESULTADO_FORMULA", "=VALOR*"), SheetError);
  book.Calculate();
  EXPECT_EQ(book.NameAsFloat("RESULTADO_FORMULA"), 7);
  EXPECT_FALSE(book.GetSheet(0).FormulaText(1, 0).has_value());
}

TEST(WorkbookTest, ClearingTheSheetKeepsTheNames) {
  Workbook book;
  book.AddName("VALOR", "Sheet1!$B$2");
  book.SetNameFloat("VALOR", 10);
  book.GetSheet(0).SetText(0, 1, "VALOR:");
  book.GetSheet(0).SetFontColor(0, 1, 0x0000FF);
  book.GetSheet(0).Clear();
  EXPECT_TRUE(book.GetSheet(0).Cells().empty());
  EXPECT_NE(book.FindName("VALOR"), nullptr);
  EXPECT_EQ(book.NameAsFloat("VALOR"), 0);
}

TEST(WorkbookTest, RefusesCellsOutsideTheGrid) {
  Workbook book;
  Sheet& sheet = book.GetSheet(0);
  EXPECT_THROW(sheet.SetNumber(-1, 0, 1), SheetError);
  EXPECT_THROW(sheet.SetText(0, -1, "x"), SheetError);
  EXPECT_THROW(sheet.SetNumber(16384, 0, 1), SheetError);
  EXPECT_THROW(sheet.SetNumber(0, 1048576, 1), SheetError);
  EXPECT_NO_THROW(sheet.SetNumber(16383, 1048575, 1));
}

TEST(WorkbookTest, RefusesADuplicateSheetName) {
  Workbook book;
  EXPECT_THROW(book.AddSheet("sheet1"), SheetError);
  EXPECT_THROW(book.AddSheet(""), SheetError);
}

// The interest calculation of an exchange-contract link: one name per
// variable on column B, the user's formula on the result name, dates as
// serials, a variable without value left empty.
TEST(WorkbookTest, CalculatesAnInterestFormulaOverNamedVariables) {
  Workbook book;
  const std::string sheet = book.GetSheet(0).Name();
  const std::vector<std::string> variables = {"VALOR",    "VALOR_CDI",      "PERCENTUAL_CDI",
                                              "SPREAD",   "DATA_LIBERACAO", "DATA_LIQUIDACAO",
                                              "SEM_VALOR"};
  book.AddName("RESULTADO_FORMULA", sheet + "!$B$1");
  for (std::size_t i = 0; i < variables.size(); ++i) {
    book.AddName(variables[i], sheet + "!$B$" + std::to_string(i + 2));
  }
  book.SetNameFloat("VALOR", 100000);
  book.SetNameFloat("VALOR_CDI", 13.65);
  book.SetNameFloat("PERCENTUAL_CDI", 100);
  book.SetNameFloat("SPREAD", 1.2);
  book.SetNameFloat("DATA_LIBERACAO", 45306);   // 2024-01-15
  book.SetNameFloat("DATA_LIQUIDACAO", 45397);  // 2024-04-15
  book.SetNameFormula("RESULTADO_FORMULA",
                      "ROUND(VALOR * ((1 + (VALOR_CDI * PERCENTUAL_CDI / 100 + SPREAD) / 100) ^ "
                      "(DAYS360(DATA_LIBERACAO, DATA_LIQUIDACAO) / 360) - 1) + SEM_VALOR, 2)");
  EXPECT_TRUE(book.Calculate().empty());
  EXPECT_DOUBLE_EQ(book.NameAsFloat("RESULTADO_FORMULA"), 3522.02);
}

}  // namespace
}  // namespace zumar::sheet
