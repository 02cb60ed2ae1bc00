/*
 * Checks how numbers become text, through masks with up to three sections (positive, negative,
 * zero), in general form and with fixed decimals. The tables share one row type. Expected texts
 * use the Brazilian separators except where other settings are passed in.
 */
#include "platform/base/FormatFloat.h"

#include <gtest/gtest.h>

namespace zumar {
namespace {

// The FloatToStr table reuses this type and leaves the mask empty, since that function takes none.
struct Case {
  const char* name;
  const char* mask;
  double value;
  const char* expected;
};

TEST(FormatFloat, MasksOfTheSystem) {
  // A comma in the mask turns grouping on wherever it stands, and digits beyond the mask are still
  // written, so 1234567890.12 keeps all its groups. Exact ties go to the even digit: 0.125 gives
  // "0,12" and 0.375 gives "0,38". Rounding comes before grouping, which is why 999.999 becomes
  // "1.000,00". A mask with its own negative section writes its own sign, so -12.5 through three
  // identical sections loses the minus.
  const Case cases[] = {
      {"money grouped", "##,###,##0.00", 1234.5, "1.234,50"},
      {"money millions", "##,###,##0.00", 12345678.9, "12.345.678,90"},
      {"money beyond the mask", "##,###,##0.00", 1234567890.12, "1.234.567.890,12"},
      {"money zero", "##,###,##0.00", 0, "0,00"},
      {"money small", "##,###,##0.00", 0.5, "0,50"},
      {"money negative", "##,###,##0.00", -1234.5, "-1.234,50"},
      {"short money", ",0.00", 1234567.891, "1.234.567,89"},
      {"short money below a thousand", ",0.00", 999.999, "1.000,00"},
      {"short money negative", ",0.00", -0.5, "-0,50"},
      {"negative section", ",0.00;-,0.00", -1234.5, "-1.234,50"},
      {"negative section positive", ",0.00;-,0.00", 1234.5, "1.234,50"},
      {"report negative section", "#,0.00;-#,0.00", -98765.4, "-98.765,40"},
      {"three sections all alike", ",0.00;,0.00;,0.00", -12.5, "12,50"},
      {"rates", "##,###,##0.0000", 5.1234, "5,1234"},
      {"rates rounded", "##,###,##0.0000", 1234.56789, "1.234,5679"},
      {"three decimals", ",0.000", 1.2345, "1,234"},
      {"three decimals grouped", ",0.000", 12345.6785, "12.345,678"},
      {"four decimals", ",0.0000", 0.1, "0,1000"},
      {"two digits", "00", 7, "07"},
      {"two digits wider value", "00", 123, "123"},
      {"three digits", "000", 5, "005"},
      {"plain", "0", 12.5, "12"},
      {"plain rounds to even up", "0", 13.5, "14"},
      {"optional decimals", "0.##", 5, "5"},
      {"optional decimals one", "0.##", 5.5, "5,5"},
      {"optional decimals two", "0.##", 5.25, "5,25"},
      {"optional decimals rounded", "0.##", 5.257, "5,26"},
      {"hash only", "#", 0, ""},
      {"hash only value", "#", 42, "42"},
      {"four hashes", "####", 17, "17"},
      {"literal prefix", "Total:,0", 1234, "Total:1.234"},
      {"plain two decimals", "0.00", 2.5, "2,50"},
      {"grouped without decimals", "#,##0", 1234567, "1.234.567"},
      {"quoted literal", "'R$ ',0.00", 10, "R$ 10,00"},
      {"negative rounds to zero", ",0.00", -0.001, "0,00"},
      {"tie to even down", "0.00", 0.125, "0,12"},
      {"tie to even up", "0.00", 0.375, "0,38"},
      {"nine-digit money", "###,###,##0.00", 1234567.891, "1.234.567,89"},
      {"short grouped money", "##,##0.00", 98765.4, "98.765,40"},
      {"big with more separators", "##,###,###,##0.00", 123456789012.34, "123.456.789.012,34"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatFloat(c.mask, c.value), c.expected);
  }
}

TEST(FormatFloat, ZeroSectionIsUsedForValuesThatRoundToZero) {
  // The section follows the rounded value: 0.001 at two decimals is 0.00, so the third section is
  // used although the value is positive. An empty second section falls back to the first one with
  // a minus sign.
  EXPECT_EQ(FormatFloat("0.00;(0.00);'zero'", 0.001), "zero");
  EXPECT_EQ(FormatFloat("0.00;(0.00);'zero'", -2), "(2,00)");
  EXPECT_EQ(FormatFloat("0.00;;'zero'", -2), "-2,00");
}

TEST(FormatFloat, OtherSettingsAreHonoured) {
  FormatSettings us;
  us.decimal_separator = '.';
  us.thousand_separator = ',';
  // In the mask "." and "," are only roles; the characters written come from the settings.
  EXPECT_EQ(FormatFloat("##,###,##0.00", 1234.5, us), "1,234.50");
}

TEST(FloatToStr, GeneralForm) {
  const Case cases[] = {
      {"integer", "", 12, "12"},
      {"fraction", "", 1234.5, "1234,5"},
      {"negative", "", -0.25, "-0,25"},
      {"fifteen digits", "", 0.1 + 0.2, "0,3"},
      {"large", "", 1.5e20, "1,5E20"},
      {"small", "", 0.00001, "1E-5"},
      {"zero", "", 0, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FloatToStr(c.value), c.expected);
  }
}

TEST(FloatToStrF, FixedDecimals) {
  EXPECT_EQ(FloatToStrF(1234.5, 2), "1234,50");
  // A value that rounds to zero loses its minus sign.
  EXPECT_EQ(FloatToStrF(-0.001, 2), "0,00");
  EXPECT_EQ(FloatToStrF(7.5, 0), "8");
}

}  // namespace
}  // namespace zumar
