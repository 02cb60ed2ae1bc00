#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/sheet/Functions.h"
#include "platform/sheet/Workbook.h"
#include "platform/sheet/tests/LibreOffice.h"
#include "platform/sheet/tests/SheetTestSupport.h"

namespace zumar::sheet {
namespace {

// The values below are those Excel's function reference gives for its own
// examples, most shown there rounded to the digits written here.
struct FunctionCase {
  std::string name;
  std::string formula;
  CellValue expected;
  double tolerance = 1e-9;
};

// A1:A7 10, 20, 30, "texto", TRUE, (empty), "5"; B1:B3 1, 2, 3;
// D1:E4 a bracket table 0/1000/5000/10000 → 0.01..0.04; G1:G3 "maçã",
// "banana", "Pera"; H1:H3 the holidays 2012-11-22, 2012-12-04, 2013-01-21;
// I1:I6 -70000, 12000, 15000, 18000, 21000, 26000; J1:J3 300, 200, 100.
// The clock stands at
// 2024-01-15 10:30.
class FunctionsTest : public ::testing::Test {
 protected:
  FunctionsTest() {
    Sheet& sheet = book_.GetSheet(0);
    sheet.SetNumber(0, 0, 10);
    sheet.SetNumber(0, 1, 20);
    sheet.SetNumber(0, 2, 30);
    sheet.SetText(0, 3, "texto");
    sheet.SetBool(0, 4, true);
    sheet.SetText(0, 6, "5");
    for (int row = 0; row < 3; ++row) sheet.SetNumber(1, row, row + 1);
    const std::vector<std::pair<double, double>> brackets = {
        {0, 0.01}, {1000, 0.02}, {5000, 0.03}, {10000, 0.04}};
    for (int row = 0; row < 4; ++row) {
      sheet.SetNumber(3, row, brackets[row].first);
      sheet.SetNumber(4, row, brackets[row].second);
    }
    sheet.SetText(6, 0, "maçã");
    sheet.SetText(6, 1, "banana");
    sheet.SetText(6, 2, "Pera");
    sheet.SetFormula(7, 0, "=DATE(2012,11,22)");
    sheet.SetFormula(7, 1, "=DATE(2012,12,4)");
    sheet.SetFormula(7, 2, "=DATE(2013,1,21)");
    const std::vector<double> flows = {-70000, 12000, 15000, 18000, 21000, 26000};
    for (int row = 0; row < 6; ++row) sheet.SetNumber(8, row, flows[row]);
    for (int row = 0; row < 3; ++row) sheet.SetNumber(9, row, 300 - 100 * row);
    book_.SetClock([] { return TDateTime(45306.4375); });
  }

  void Check(const std::vector<FunctionCase>& cases) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name + ": " + c.formula);
      book_.GetSheet(0).SetFormula(25, 99, c.formula);
      book_.Calculate();
      ExpectValue(book_.GetSheet(0).Value(25, 99), c.expected, c.tolerance);
    }
  }

  Workbook book_;
};

const std::vector<FunctionCase> kMathCases = {
    {"MOD", "=MOD(3,2)", 1},
    {"MOD of a negative number", "=MOD(-3,2)", 1},
    {"MOD by a negative divisor", "=MOD(3,-2)", -1},
    {"MOD both negative", "=MOD(-3,-2)", -1},
    {"MOD by zero", "=MOD(3,0)", ErrorValue::Div0},
    {"CEILING", "=CEILING(2.5,1)", 3},
    {"CEILING negative both", "=CEILING(-2.5,-2)", -4},
    {"CEILING negative number", "=CEILING(-2.5,2)", -2},
    {"CEILING to tenths", "=CEILING(1.5,0.1)", 1.5},
    {"CEILING to cents", "=CEILING(0.234,0.01)", 0.24},
    {"CEILING positive by negative", "=CEILING(2.5,-2)", ErrorValue::Num},
    {"FLOOR", "=FLOOR(3.7,2)", 2},
    {"FLOOR negative both", "=FLOOR(-2.5,-2)", -2},
    {"FLOOR to tenths", "=FLOOR(1.58,0.1)", 1.5},
    {"FLOOR to cents", "=FLOOR(0.234,0.01)", 0.23},
    {"FLOOR positive by negative", "=FLOOR(2.5,-2)", ErrorValue::Num},
    {"FLOOR by zero", "=FLOOR(1,0)", ErrorValue::Div0},
    {"SIGN positive", "=SIGN(10)", 1},
    {"SIGN zero", "=SIGN(4-4)", 0},
    {"SIGN negative", "=SIGN(-0.00001)", -1},
    {"EXP", "=EXP(1)", 2.71828182845905, 1e-12},
    {"LN", "=LN(86)", 4.4543473, 1e-7},
    {"LOG of ten", "=LOG(10)", 1},
    {"LOG base two", "=LOG(8,2)", 3},
    {"LOG base e", "=LOG(86,2.7182818)", 4.4543473, 1e-7},
    {"LOG base one", "=LOG(10,1)", ErrorValue::Div0},
    {"LOG of a negative", "=LOG(-1)", ErrorValue::Num},
    {"LOG10", "=LOG10(86)", 1.934498451, 1e-9},
    {"PRODUCT", "=PRODUCT(A1:A3)", 6000},
    {"PRODUCT with a number", "=PRODUCT(A1:A3,2)", 12000},
    {"PRODUCT of no numbers", "=PRODUCT(A4)", 0},
    {"SUMPRODUCT", "=SUMPRODUCT(A1:A3,B1:B3)", 140},
    {"SUMPRODUCT skips texts", "=SUMPRODUCT(A3:A4,B2:B3)", 60},
    {"SUMPRODUCT of different sizes", "=SUMPRODUCT(A1:A3,B1:B2)", ErrorValue::Value},
    {"SUMPRODUCT of a product of ranges", "=SUMPRODUCT(A1:A3*B1:B3)", 140},
    {"SUMPRODUCT with a condition", "=SUMPRODUCT((A1:A3>15)*B1:B3)", 5},
    {"SUMPRODUCT of a bare comparison", "=SUMPRODUCT(A1:A3>15)", 0},
    {"SUMPRODUCT of a negated comparison", "=SUMPRODUCT(--(A1:A3>15))", 2},
    {"SUMPRODUCT with a text condition", "=SUMPRODUCT((G1:G3=\"banana\")*D1:D3)", 1000},
    {"SUMPRODUCT with a number and a range", "=SUMPRODUCT(A1:A3*10%)", 6},
    {"SUMPRODUCT pairing ranges of different sizes", "=SUMPRODUCT(A1:A3*B1:B2)", ErrorValue::NA},
    {"SUMIF", "=SUMIF(A1:A3,\">15\")", 50},
    {"SUMIF of another range", "=SUMIF(D1:D4,\">=1000\",E1:E4)", 0.09, 1e-12},
    {"SUMIF equal to a number", "=SUMIF(A1:A3,20)", 20},
    {"SUMIF with a wildcard", "=SUMIF(G1:G3,\"b*\",D1:D3)", 1000},
    {"SUMIF of empty cells", "=SUMIF(G1:G4,\"\",D1:D4)", 10000},
    {"SUMIF not equal counts empty cells", "=SUMIF(G1:G4,\"<>banana\",D1:D4)", 15000},
    {"SUMIF of a value", "=SUMIF(5,5)", ErrorValue::Value},
    {"QUOTIENT", "=QUOTIENT(5,2)", 2},
    {"QUOTIENT of fractions", "=QUOTIENT(4.5,3.1)", 1},
    {"QUOTIENT negative", "=QUOTIENT(-10,3)", -3},
    {"QUOTIENT by zero", "=QUOTIENT(1,0)", ErrorValue::Div0},
    {"INT of a product of tenths", "=INT((0.1+0.7)*10)", 8},
    {"TRUNC of a product of tenths", "=TRUNC((0.1+0.7)*10)", 8},
    {"ROUNDDOWN of a product of tenths", "=ROUNDDOWN((0.1+0.7)*10,0)", 8},
    {"INT within the last digits of a whole number", "=INT(7.999999999999999)", 8},
    {"TRUNC within the last digits of a whole number", "=TRUNC(7.999999999999999)", 8},
    {"INT of a fraction", "=INT(8.9)", 8},
    {"INT below zero", "=INT(-8.9)", -9},
    {"TRUNC below zero", "=TRUNC(-8.9)", -8},
    {"FLOOR of a product of tenths", "=FLOOR((0.1+0.7)*10,1)", 8},
};

TEST_F(FunctionsTest, Math) {
  Check(kMathCases);
}

const std::vector<FunctionCase> kStatisticsCases = {
    {"AVERAGE", "=AVERAGE(A1:A3)", 20},
    {"AVERAGE with a number", "=AVERAGE(A1:A3,5)", 16.25},
    {"AVERAGE counts only numbers of a range", "=AVERAGE(A1:A7)", 20},
    {"AVERAGE of no numbers", "=AVERAGE(A4)", ErrorValue::Div0},
    {"COUNT of a range", "=COUNT(A1:A7)", 3},
    {"COUNT of values given", "=COUNT(1,\"2\",TRUE,\"x\")", 3},
    {"COUNT ignores errors", "=COUNT(1/0,1)", 1},
    {"COUNTA", "=COUNTA(A1:A7)", 6},
    {"COUNTIF greater", "=COUNTIF(A1:A7,\">15\")", 2},
    {"COUNTIF text ignores case", "=COUNTIF(G1:G3,\"MAÇÃ\")", 1},
    {"COUNTIF text with an accent differs", "=COUNTIF(G1:G3,\"maca\")", 0},
    {"COUNTIF wildcard", "=COUNTIF(G1:G3,\"?era\")", 1},
    {"COUNTIF numeric text", "=COUNTIF(A1:A7,5)", 1},
    {"COUNTIF not empty", "=COUNTIF(A1:A7,\"<>\")", 6},
    {"COUNTIF empty", "=COUNTIF(A1:A7,\"\")", 1},
    {"COUNTIF empty cells of a whole column", "=COUNTIF(A1:A1048576,\"\")", 1048570},
    {"COUNTIF boolean", "=COUNTIF(A1:A7,TRUE)", 1},
    {"MEDIAN odd", "=MEDIAN(1,2,3,4,5)", 3},
    {"MEDIAN even", "=MEDIAN(1,2,3,4,5,6)", 3.5},
    {"MEDIAN of no numbers", "=MEDIAN(A4)", ErrorValue::Num},
    {"MIN", "=MIN(A1:A7)", 10},
    {"MAX", "=MAX(A1:A7,35)", 35},
};

TEST_F(FunctionsTest, Statistics) {
  Check(kStatisticsCases);
}

const std::vector<FunctionCase> kLogicCases = {
    {"IFERROR of an error", "=IFERROR(1/0,\"erro\")", "erro"},
    {"IFERROR of a value", "=IFERROR(5,0)", 5},
    {"IFERROR of an empty cell", "=IFERROR(A6,1)", 0},
    {"XOR both true", "=XOR(3>0,2<9)", false},
    {"XOR both false", "=XOR(3>12,4>6)", false},
    {"XOR one true", "=XOR(3>0,2>9)", true},
    {"XOR odd count", "=XOR(TRUE,TRUE,TRUE)", true},
    {"XOR of text", "=XOR(\"x\")", ErrorValue::Value},
    {"CHOOSE", "=CHOOSE(2,\"a\",\"b\",\"c\")", "b"},
    {"CHOOSE truncates", "=CHOOSE(1.9,\"a\",\"b\")", "a"},
    {"CHOOSE past the end", "=CHOOSE(4,\"a\",\"b\",\"c\")", ErrorValue::Value},
    {"CHOOSE zero", "=CHOOSE(0,\"a\")", ErrorValue::Value},
    {"CHOOSE a range", "=SUM(CHOOSE(2,A1:A2,A2:A3))", 50},
};

TEST_F(FunctionsTest, Logic) {
  Check(kLogicCases);
}

const std::vector<FunctionCase> kDatesCases = {
    {"EDATE forward", "=EDATE(DATE(2011,1,15),1)", 40589},
    {"EDATE back", "=EDATE(DATE(2011,1,15),-1)", 40527},
    {"EDATE two months", "=EDATE(DATE(2011,1,15),2)", 40617},
    {"EDATE to a shorter month", "=EDATE(DATE(2024,1,31),1)", 45351},
    {"EDATE of text", "=EDATE(\"x\",1)", ErrorValue::Value},
    {"EOMONTH forward", "=EOMONTH(DATE(2011,1,1),1)", 40602},
    {"EOMONTH back", "=EOMONTH(DATE(2011,1,1),-3)", 40482},
    {"EOMONTH before 1900", "=EOMONTH(DATE(1900,1,1),-1)", ErrorValue::Num},
    {"NETWORKDAYS", "=NETWORKDAYS(DATE(2012,10,1),DATE(2013,3,1))", 110},
    {"NETWORKDAYS with a holiday", "=NETWORKDAYS(DATE(2012,10,1),DATE(2013,3,1),H1)", 109},
    {"NETWORKDAYS with holidays", "=NETWORKDAYS(DATE(2012,10,1),DATE(2013,3,1),H1:H3)", 107},
    {"NETWORKDAYS backwards", "=NETWORKDAYS(DATE(2013,3,1),DATE(2012,10,1))", -110},
    {"WORKDAY", "=WORKDAY(DATE(2008,10,1),151)", 39933},
    {"WORKDAY over a holiday", "=WORKDAY(DATE(2012,11,21),1,H1:H3)", 41236},
    {"WORKDAY over a chosen holiday", "=WORKDAY(DATE(2012,11,21),1,CHOOSE(1,H1:H3))", 41236},
    {"WORKDAY back", "=WORKDAY(DATE(2024,1,15),-1)", 45303},
    {"WORKDAY with a holiday that is text", "=WORKDAY(DATE(2008,10,1),1,\"x\")", ErrorValue::Value},
    {"YEARFRAC 30/360", "=YEARFRAC(DATE(2012,1,1),DATE(2012,7,30))", 0.58055556, 1e-8},
    {"YEARFRAC actual/actual", "=YEARFRAC(DATE(2012,1,1),DATE(2012,7,30),1)", 0.57650273, 1e-8},
    {"YEARFRAC actual/360", "=YEARFRAC(DATE(2012,1,1),DATE(2012,7,30),2)", 211.0 / 360},
    {"YEARFRAC actual/365", "=YEARFRAC(DATE(2012,1,1),DATE(2012,7,30),3)", 0.57808219, 1e-8},
    {"YEARFRAC european 30/360", "=YEARFRAC(DATE(2012,1,31),DATE(2012,7,31),4)", 0.5},
    {"YEARFRAC swapped", "=YEARFRAC(DATE(2012,7,30),DATE(2012,1,1))", 0.58055556, 1e-8},
    {"YEARFRAC over years", "=YEARFRAC(DATE(2010,1,1),DATE(2012,7,1),1)", 912.0 / 365.333333333,
     1e-8},
    {"YEARFRAC bad basis", "=YEARFRAC(DATE(2012,1,1),DATE(2012,7,30),5)", ErrorValue::Num},
    {"WEEKDAY", "=WEEKDAY(DATE(2008,2,14))", 5},
    {"WEEKDAY from Monday", "=WEEKDAY(DATE(2008,2,14),2)", 4},
    {"WEEKDAY from Monday as zero", "=WEEKDAY(DATE(2008,2,14),3)", 3},
    {"WEEKDAY week from Sunday", "=WEEKDAY(DATE(2008,2,14),17)", 5},
    {"WEEKDAY week from Tuesday", "=WEEKDAY(DATE(2008,2,14),12)", 3},
    {"WEEKDAY bad type", "=WEEKDAY(DATE(2008,2,14),4)", ErrorValue::Num},
    {"TODAY", "=TODAY()", 45306},
    {"NOW", "=NOW()", 45306.4375},
    {"YEAR of serial 0", "=YEAR(0)", 1900},
    {"MONTH of serial 0", "=MONTH(0)", 1},
    {"DAY of serial 0", "=DAY(0)", 0},
    {"DAY of serial 1", "=DAY(1)", 1},
    {"MONTH of serial 1", "=MONTH(1)", 1},
    {"29 February 1900", "=DAY(60)&\"/\"&MONTH(60)", "29/2"},
    {"1 March 1900", "=DAY(61)&\"/\"&MONTH(61)", "1/3"},
    {"WEEKDAY of serial 1", "=WEEKDAY(1)", 1},
    {"DATE of 1 January 1900", "=DATE(1900,1,1)", 1},
    {"DATE of 29 February 1900", "=DATE(1900,2,29)", 60},
    {"DATE of 1 March 1900", "=DATE(1900,3,1)", 61},
    {"DATE of day 0 of 1900", "=DATE(1900,1,0)", 0},
    {"DATE before serial 0", "=DATE(1900,1,-1)", ErrorValue::Num},
    {"DATE of the last day", "=DATE(9999,12,31)", 2958465},
    {"YEAR past the last day", "=YEAR(2958466)", ErrorValue::Num},
    {"YEAR of ISO text", "=YEAR(\"2024-01-15\")", 2024},
    {"MONTH of Brazilian text", "=MONTH(\"15/01/2024\")", 1},
    {"DAYS360 of texts", "=DAYS360(\"2024-01-01\",\"2024-12-31\")", 360},
    {"date text in arithmetic", "=\"15/01/2024\"+1", 45307},
};

TEST_F(FunctionsTest, Dates) {
  Check(kDatesCases);
}

const std::vector<FunctionCase> kTextCases = {
    {"LEN", "=LEN(\"Phoenix, AZ\")", 11},
    {"LEN counts letters", "=LEN(\"ação\")", 4},
    {"LEN of a number", "=LEN(1.5)", 3},
    {"LEFT", "=LEFT(\"Sale Price\",4)", "Sale"},
    {"LEFT one", "=LEFT(\"Sweden\")", "S"},
    {"LEFT of accented text", "=LEFT(\"ação\",2)", "aç"},
    {"LEFT negative", "=LEFT(\"abc\",-1)", ErrorValue::Value},
    {"RIGHT", "=RIGHT(\"Sale Price\",5)", "Price"},
    {"RIGHT one", "=RIGHT(\"Stock Number\")", "r"},
    {"MID", "=MID(\"Fluid Flow\",1,5)", "Fluid"},
    {"MID past the end", "=MID(\"Fluid Flow\",7,20)", "Flow"},
    {"MID beyond", "=MID(\"Fluid Flow\",20,5)", ""},
    {"MID from zero", "=MID(\"Fluid Flow\",0,5)", ErrorValue::Value},
    {"UPPER", "=UPPER(\"total\")", "TOTAL"},
    {"UPPER accented", "=UPPER(\"ação\")", "AÇÃO"},
    {"LOWER", "=LOWER(\"E. E. Cummings\")", "e. e. cummings"},
    {"TRIM", "=TRIM(\" First Quarter   Earnings \")", "First Quarter Earnings"},
    {"CONCATENATE",
     "=CONCATENATE(\"Stream population for \",\"trout\",\" species is \",32,\"/mile\")",
     "Stream population for trout species is 32/mile"},
    {"CONCATENATE decimal", "=CONCATENATE(\"taxa \",1.5)", "taxa 1,5"},
    {"a small number joined to text", "=\"x\"&0.00001", "x0,00001"},
    {"a smaller number joined to text", "=\"x\"&0.0000001234", "x0,0000001234"},
    {"a number of a ten-billionth joined to text", "=\"x\"&1.5E-10", "x0,00000000015"},
    {"fifteen digits of a small number up to the 20th decimal", "=\"x\"&1.23456789012345E-10",
     "x0,00000000012345678901"},
    {"a tiny number joined to text", "=\"x\"&1E-20", "x1E-20"},
    {"a negative small number joined to text", "=\"x\"&-0.00001", "x-0,00001"},
    {"a large number joined to text", "=\"x\"&123456789012345", "x123456789012345"},
    {"a number past fifteen digits joined to text", "=\"x\"&1E+15", "x1E+15"},
    {"TEXT thousands", "=TEXT(1234.567,\"#,##0.00\")", "1.234,57"},
    {"TEXT Brazilian mask", "=TEXT(1234.567,\"#.##0,00\")", "1.234,57"},
    {"TEXT Brazilian mask of millions", "=TEXT(1234567.891,\"#.##0,00\")", "1.234.567,89"},
    {"TEXT Brazilian decimals", "=TEXT(2.345,\"0,00\")", "2,35"},
    {"TEXT Brazilian thousands without decimals", "=TEXT(1234567,\"#.##0\")", "1.234.567"},
    {"TEXT Brazilian mask with currency", "=TEXT(-1234.5,\"\"\"R$ \"\"#.##0,00\")", "-R$ 1.234,50"},
    {"TEXT half away from zero", "=TEXT(2.5,\"0\")", "3"},
    {"TEXT percent", "=TEXT(0.285,\"0.0%\")", "28,5%"},
    {"TEXT date", "=TEXT(DATE(2024,1,15),\"dd/mm/yyyy\")", "15/01/2024"},
    {"TEXT time", "=TEXT(0.4375,\"hh:mm\")", "10:30"},
    {"TEXT of text", "=TEXT(\"abc\",\"0\")", "abc"},
    {"VALUE Brazilian", "=VALUE(\"1.000,5\")", 1000.5},
    {"VALUE currency", "=VALUE(\"R$ 1.000,00\")", 1000},
    {"VALUE percent", "=VALUE(\"12,5%\")", 0.125},
    {"VALUE times", "=VALUE(\"16:48:00\")-VALUE(\"12:00:00\")", 0.2, 1e-12},
    {"VALUE date", "=VALUE(\"15/01/2024\")", 45306},
    {"VALUE month name", "=VALUE(\"15/jan/2024\")", 45306},
    {"VALUE two-digit year", "=VALUE(\"15/01/24\")", 45306},
    {"VALUE not a number", "=VALUE(\"abc\")", ErrorValue::Value},
    {"VALUE accounting negative", "=VALUE(\"(100)\")", -100},
    {"an accounting negative in arithmetic", "=\"(1.234,56)\"+0", -1234.56, 1e-9},
    {"VALUE accounting negative in reais", "=VALUE(\"(R$ 1.000,00)\")", -1000},
    {"VALUE accounting negative with a sign", "=VALUE(\"(-100)\")", ErrorValue::Value},
    {"VALUE unclosed bracket", "=VALUE(\"(100\")", ErrorValue::Value},
    {"VALUE bad grouping", "=VALUE(\"1.5\")", ErrorValue::Value},
    {"VALUE impossible date", "=VALUE(\"31/02/2024\")", ErrorValue::Value},
    {"VALUE of a boolean", "=VALUE(TRUE)", ErrorValue::Value},
};

TEST_F(FunctionsTest, Text) {
  Check(kTextCases);
}

const std::vector<FunctionCase> kLookupCases = {
    {"INDEX", "=INDEX(D1:E4,2,2)", 0.02},
    {"INDEX of a column", "=INDEX(D1:D4,3)", 5000},
    {"INDEX of a row", "=INDEX(D1:E1,2)", 0.01},
    {"INDEX past the end", "=INDEX(D1:E4,5,1)", ErrorValue::Ref},
    {"INDEX negative", "=INDEX(D1:E4,-1,1)", ErrorValue::Value},
    {"INDEX of a whole column", "=SUM(INDEX(D1:E4,0,2))", 0.1, 1e-12},
    {"MATCH exact", "=MATCH(5000,D1:D4,0)", 3},
    {"MATCH largest not above", "=MATCH(6000,D1:D4)", 3},
    {"MATCH below the first", "=MATCH(-1,D1:D4)", ErrorValue::NA},
    {"MATCH smallest not below", "=MATCH(150,J1:J3,-1)", 2},
    {"MATCH wildcard", "=MATCH(\"BAN*\",G1:G3,0)", 2},
    {"MATCH absent", "=MATCH(7,D1:D4,0)", ErrorValue::NA},
    {"MATCH over two dimensions", "=MATCH(1,D1:E4,0)", ErrorValue::NA},
    {"VLOOKUP bracket", "=VLOOKUP(6000,D1:E4,2)", 0.03},
    {"VLOOKUP exact absent", "=VLOOKUP(6000,D1:E4,2,FALSE)", ErrorValue::NA},
    {"VLOOKUP exact", "=VLOOKUP(5000,D1:E4,2,FALSE)", 0.03},
    {"VLOOKUP text ignores case", "=VLOOKUP(\"pera\",G1:G3,1,FALSE)", "Pera"},
    {"VLOOKUP column past the table", "=VLOOKUP(1,D1:E4,3)", ErrorValue::Ref},
    {"VLOOKUP column zero", "=VLOOKUP(1,D1:E4,0)", ErrorValue::Value},
};

TEST_F(FunctionsTest, Lookup) {
  Check(kLookupCases);
}

const std::vector<FunctionCase> kFinancialCases = {
    {"PMT", "=PMT(0.08/12,10,10000)", -1037.03, 0.005},
    {"PMT at the start", "=PMT(0.08/12,10,10000,0,1)", -1030.16, 0.005},
    {"PMT saving", "=PMT(0.06/12,18*12,0,50000)", -129.08, 0.005},
    {"PMT no rate", "=PMT(0,10,1000)", -100},
    {"PMT no periods", "=PMT(0.1,0,100)", ErrorValue::Num},
    {"IPMT first", "=IPMT(0.1/12,1,36,8000)", -66.67, 0.005},
    {"IPMT last", "=IPMT(0.1,3,3,8000)", -292.45, 0.005},
    {"IPMT past the end", "=IPMT(0.1,4,3,8000)", ErrorValue::Num},
    {"PPMT", "=PPMT(0.1/12,1,24,2000)", -75.62, 0.005},
    {"PPMT last", "=PPMT(0.08,10,10,200000)", -27598.05, 0.005},
    {"FV", "=FV(0.06/12,10,-200,-500,1)", 2581.40, 0.005},
    {"FV without present value", "=FV(0.12/12,12,-1000)", 12682.50, 0.005},
    {"FV missing present value", "=FV(0.11/12,35,-2000,,1)", 82846.25, 0.005},
    {"PV", "=PV(0.08/12,12*20,500,,0)", -59777.15, 0.005},
    {"NPER", "=NPER(0.12/12,-100,-1000,10000,1)", 59.6738657, 1e-7},
    {"NPER at the end", "=NPER(0.01,-100,-1000,10000)", 60.0821229, 1e-7},
    {"NPER paying off", "=NPER(0.01,-100,-1000)", -9.57859404, 1e-8},
    {"NPER never paid off", "=NPER(0.01,-5,1000)", ErrorValue::Num},
    {"RATE", "=RATE(4*12,-200,8000)", 0.0077014725, 1e-9},
    {"RATE yearly", "=RATE(4*12,-200,8000)*12", 0.0924176693, 1e-9},
    {"NPV", "=NPV(0.1,-10000,3000,4200,6800)", 1188.44, 0.005},
    {"NPV of a range", "=NPV(0.1,I2:I4)-NPV(0.1,12000,15000,18000)", 0, 1e-9},
    {"IRR", "=IRR(I1:I5)", -0.021244848, 1e-8},
    {"IRR six years", "=IRR(I1:I6)", 0.086630948, 1e-8},
    {"IRR with a guess", "=IRR(I1:I3,-0.1)", -0.443506941, 1e-8},
    {"IRR without a payment in", "=IRR(A1:A3)", ErrorValue::Num},
    {"EFFECT", "=EFFECT(0.0525,4)", 0.0535427, 1e-7},
    {"EFFECT of no rate", "=EFFECT(0,4)", ErrorValue::Num},
    {"NOMINAL", "=NOMINAL(0.053543,4)", 0.05250032, 1e-8},
    {"NOMINAL of no periods", "=NOMINAL(0.05,0.5)", ErrorValue::Num},
};

TEST_F(FunctionsTest, Financial) {
  Check(kFinancialCases);
}

// Where LibreOffice 7.4 gives other results than Excel's documentation.
const std::vector<testing::KnownDifference> kLibreOfficeDiffers = {
    {"LibreOffice reads the machine's clock, not the workbook's", {"TODAY", "NOW"}},
    {"booleans are numbers in LibreOffice",
     {"AVERAGE counts only numbers of a range", "COUNT of a range", "MIN", "VALUE of a boolean",
      "SUMPRODUCT of a bare comparison"}},
    {"LibreOffice pairs arrays of different sizes up to the smaller",
     {"SUMPRODUCT pairing ranges of different sizes"}},
    {"LibreOffice's dates before 1 March 1900 and past 9999 follow the calendar",
     {"YEAR of serial 0", "MONTH of serial 0", "DAY of serial 0", "DAY of serial 1",
      "MONTH of serial 1", "29 February 1900", "DATE of 1 January 1900", "DATE of 29 February 1900",
      "DATE of day 0 of 1900", "DATE before serial 0", "EOMONTH before 1900",
      "YEAR past the last day"}},
    {"LibreOffice's COUNTIF does not match a number with a text of digits",
     {"COUNTIF numeric text"}},
    {"LibreOffice reads TEXT's format in the locale's separators", {"TEXT percent"}},
    {"LibreOffice writes an exponent with three digits and 16 digits without one",
     {"a tiny number joined to text", "a number past fifteen digits joined to text"}},
    {"LibreOffice reads no month names in dates", {"VALUE month name"}},
    {"LibreOffice gives EFFECT of a zero rate as 0", {"EFFECT of no rate"}},
};

// The workbook's file, recalculated by LibreOffice, stores the same results
// as the workbook calculated, except where the two programs are known to
// differ.
TEST_F(FunctionsTest, LibreOfficeRecalculatesTheSameResults) {
  const auto soffice = testing::FindLibreOffice();
  if (!soffice) {
    GTEST_SKIP() << "LibreOffice (soffice) não está instalado: o recálculo do arquivo por outro "
                    "programa não foi verificado";
  }
  std::vector<const FunctionCase*> cases;
  std::vector<std::string> formulas;
  for (const auto* table : {&kMathCases, &kStatisticsCases, &kLogicCases, &kDatesCases, &kTextCases,
                            &kLookupCases, &kFinancialCases}) {
    for (const auto& c : *table) {
      cases.push_back(&c);
      formulas.push_back(c.formula);
    }
  }
  const auto results = testing::RecalculateFormulas(*soffice, book_, 25, formulas);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    if (testing::IsKnownDifference(kLibreOfficeDiffers, cases[i]->name)) continue;
    SCOPED_TRACE(cases[i]->name + ": " + cases[i]->formula);
    testing::ExpectAgreement(results[i]);
  }
}

TEST(FunctionTableTest, NamesAreUniqueUpperCaseAndArityIsOrdered) {
  std::set<std::string> seen;
  for (const auto& entry : KnownFunctions()) {
    const std::string name(entry.name);
    SCOPED_TRACE(name);
    EXPECT_TRUE(seen.insert(name).second);
    for (const char c : name) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
    EXPECT_LE(entry.minArgs, entry.maxArgs);
    EXPECT_NE(entry.impl == nullptr, entry.reference == nullptr);
    EXPECT_EQ(FindFunction(entry.name), FindFunction(name));
  }
}

}  // namespace
}  // namespace zumar::sheet
