#include "platform/soap/XSValues.h"

#include <gtest/gtest.h>

#include "platform/soap/SoapError.h"

namespace zumar::soap {
namespace {

TEST(TXSDateTime, ReadsAndWritesXmlSchemaDateTimes) {
  struct Case {
    const char* name;
    const char* text;
    const char* written;
    int millisecond;
  };
  const Case cases[] = {
      {"plain", "2024-01-31T08:30:00", "2024-01-31T08:30:00", 0},
      {"fraction kept exactly", "2024-01-31T08:30:00.1234567", "2024-01-31T08:30:00.1234567", 123},
      {"UTC", "2024-02-29T23:59:59Z", "2024-02-29T23:59:59Z", 0},
      {"negative offset", "2024-01-31T08:30:00.5-03:00", "2024-01-31T08:30:00.5-03:00", 500},
      {"positive offset", "2000-12-31T00:00:00+14:00", "2000-12-31T00:00:00+14:00", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TXSDateTime value;
    value.XSToNative(c.text);
    EXPECT_EQ(value.NativeToXS(), c.written);
    EXPECT_EQ(value.Millisecond(), c.millisecond);
  }
}

TEST(TXSDateTime, RejectsTextThatIsNotADateTimeAndKeepsTheValue) {
  const char* rejected[] = {
      "",
      "2024-01-31",
      "2024-01-31 08:30:00",
      "2023-02-29T00:00:00",
      "2024-13-01T00:00:00",
      "2024-01-32T00:00:00",
      "2024-01-31T24:00:00",
      "2024-01-31T08:60:00",
      "2024-01-31T08:30:00.",
      "2024-01-31T08:30:00+15:00",
      "2024-01-31T08:30:00Zx",
      "0000-01-01T00:00:00",
      "31/01/2024",
  };
  for (const char* text : rejected) {
    SCOPED_TRACE(text);
    TXSDateTime value(2001, 2, 3, 4, 5, 6);
    EXPECT_THROW(value.XSToNative(text), ESOAPError);
    EXPECT_EQ(value.NativeToXS(), "2001-02-03T04:05:06");
  }
}

TEST(TXSDateTime, ConvertsToAndFromTDateTime) {
  const TXSDateTime value(2024, 1, 31, 8, 30, 15, 250);
  const auto back = TXSDateTime::FromDateTime(value.AsDateTime());
  EXPECT_EQ(back.NativeToXS(), "2024-01-31T08:30:15.250");
  EXPECT_EQ(TXSDateTime(1899, 12, 30).AsDateTime().value, 0.0);
}

TEST(TXSDecimal, KeepsTheExactText) {
  const char* accepted[] = {"0",  "-1", "+1.50", "123456789012345678901234567890.000000001",
                            ".5", "5."};
  for (const char* text : accepted) {
    SCOPED_TRACE(text);
    TXSDecimal value(text);
    EXPECT_EQ(value.NativeToXS(), text);
  }
  EXPECT_DOUBLE_EQ(TXSDecimal("+1.50").AsDouble(), 1.5);
  EXPECT_DOUBLE_EQ(TXSDecimal("-0.25").AsDouble(), -0.25);
}

TEST(TXSDecimal, RejectsTextThatIsNotADecimal) {
  const char* rejected[] = {"", "-", ".", "1,5", "1e5", "1.2.3", " 1", "INF", "NaN", "+-1"};
  for (const char* text : rejected) {
    SCOPED_TRACE(text);
    TXSDecimal value("7");
    EXPECT_THROW(value.XSToNative(text), ESOAPError);
    EXPECT_EQ(value.NativeToXS(), "7");
  }
}

}  // namespace
}  // namespace zumar::soap
