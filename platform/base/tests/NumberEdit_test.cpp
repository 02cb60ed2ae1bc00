#include "platform/base/NumberEdit.h"

#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"

namespace zumar {
namespace {

TEST(NumberEdit, TextOfAValue) {
  EXPECT_EQ(NumEditText(1234.5, 2, true), "1.234,50");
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

}  // namespace
}  // namespace zumar
