/*
 * Checks the text a numeric edit field shows for a value and the value read back from what the
 * user typed. NumEditValue throws on bad text, while TryReadAmount reports success through its
 * result and writes the number to its second argument.
 */
#include "platform/base/NumberEdit.h"

#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"

namespace zumar {
namespace {

TEST(NumberEdit, TextOfAValue) {
  EXPECT_EQ(NumEditText(1234.5, 2, true), "1.234,50");
  // The tie 1234.5 goes to the even 1234, and -3.25 below becomes -3,2 for the same reason. The
  // last argument switches the thousands separators on.
  EXPECT_EQ(NumEditText(1234.5, 0, true), "1.234");
  EXPECT_EQ(NumEditText(1234.4, 0, false), "1234");
  EXPECT_EQ(NumEditText(1, 0, true), "1");
  EXPECT_EQ(NumEditText(-3.25, 1, false), "-3,2");
}

TEST(NumberEdit, ValueOfATypedText) {
  struct Case {
    const char* text;
    double expected;
  };
  // A blank field counts as zero here, whereas StrToFloat throws for empty text.
  const Case cases[] = {{"", 0}, {"   ", 0}, {"1.234,50", 1234.5}, {"12", 12}, {"-0,5", -0.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumEditValue(c.text), c.expected);
  }
}

TEST(NumberEdit, RefusesText) {
  const char* cases[] = {"abc", "1,2,3", "12a"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_THROW(NumEditValue(text), EConvertError);
  }
}

// An amount typed as the screens show it reads the same with or without its
// thousands separators; separators that group no thousands are refused.
TEST(NumberEdit, AnAmountReadsItsThousandsSeparatorsOnlyWhereTheyGroupThousands) {
  struct Case {
    const char* text;
    bool read;
    double expected;
  };
  // Each group after the first needs exactly three digits and the first cannot be empty. "1.500"
  // is therefore 1500, while "1.5" is refused rather than guessed to be 1.5 or 15.
  const Case cases[] = {
      {"1.500,00", true, 1500},    {"1500,00", true, 1500},
      {"1.500", true, 1500},       {"1.234.567,8", true, 1234567.8},
      {"-2.000,5", true, -2000.5}, {" 12,5 ", true, 12.5},
      {"1.5", false, 0},           {"1.50,00", false, 0},
      {"12.34.567", false, 0},     {".500", false, 0},
      {"1.5000", false, 0},        {"abc", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    double value = 0;
    EXPECT_EQ(TryReadAmount(c.text, value), c.read);
    if (c.read) EXPECT_DOUBLE_EQ(value, c.expected);
  }
}

}  // namespace
}  // namespace zumar
