/*
 * Pins how typed text becomes integers, reals and dates under the Brazilian conventions. Good
 * texts are compared with exact values. Bad ones must throw EConvertError from the plain
 * functions, and the numeric Def forms must give back the caller's default for the same texts.
 */
#include "platform/base/Convert.h"

#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"

namespace zumar {
namespace {

TEST(Convert, StrToIntReadsIntegers) {
  struct Case {
    const char* text;
    int expected;
  };
  // Outer blanks, a plus sign and leading zeros are accepted, and "$" introduces hexadecimal, so
  // "$FF" is 15 * 16 + 15 = 255.
  const Case cases[] = {{"0", 0}, {"42", 42}, {" -7 ", -7}, {"+3", 3}, {"007", 7}, {"$FF", 255}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StrToInt(c.text), c.expected);
  }
}

TEST(Convert, StrToIntRejectsNonIntegers) {
  // "99999999999" is all digits but exceeds a 32-bit int, so overflow is refused like any
  // malformed text.
  const char* cases[] = {"", " ", "1a", "1,5", "- 1", "99999999999", "--1", "1 2"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_THROW(StrToInt(text), EConvertError);
    EXPECT_EQ(StrToIntDef(text, -99), -99);
  }
}

TEST(Convert, StrToIntMessageNamesTheText) {
  try {
    StrToInt("x");
    // Reached only when nothing was thrown; without it a silent success would pass the test.
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'x' não é um valor inteiro válido");
  }
}

TEST(Convert, StrToFloatReadsTheDecimalComma) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {{"1,5", 1.5}, {" -0,25 ", -0.25}, {"10", 10}, {",5", 0.5}, {"1,5E3", 1500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StrToFloat(c.text), c.expected);
  }
}

TEST(Convert, StrToFloatRejectsOtherText) {
  // Thousands separators are refused here, even in "1.234,5".
  const char* cases[] = {"", "1.5", "1.234,5", "abc", "1,5,5", "E3", "1e", "-", ","};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_THROW(StrToFloat(text), EConvertError);
    EXPECT_EQ(StrToFloatDef(text, -1), -1);
  }
}

TEST(Convert, StrToDateReadsDayMonthYear) {
  EXPECT_EQ(StrToDate("31/01/2024"), EncodeDate(2024, 1, 31));
  // Two-digit years are placed in a century: 24 becomes 2024 and 99 becomes 1999.
  EXPECT_EQ(StrToDate("1/2/24"), EncodeDate(2024, 2, 1));
  EXPECT_EQ(StrToDate("1/2/99"), EncodeDate(1999, 2, 1));
  EXPECT_EQ(StrToDateTime("31/01/2024 08:30"),
            EncodeDate(2024, 1, 31) + EncodeTime(8, 30, 0).value);
}

TEST(Convert, StrToDateRejectsImpossibleDates) {
  const char* cases[] = {"", "31/02/2024", "2024-01-31", "  /  /    ", "31/01", "aa/bb/cccc"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_THROW(StrToDate(text), EConvertError);
  }
}

}  // namespace
}  // namespace zumar
