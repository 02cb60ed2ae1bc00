/*
 * Checks dates kept as a double: whole days since 30/12/1899, with the time of day as the
 * fraction. The tests encode parts, decode them back, step by months, find weekdays and go through
 * ISO text. Impossible input must throw EConvertError, or return false from TryEncodeDate.
 */
#include "platform/base/TDateTime.h"

#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"

namespace zumar {
namespace {

TEST(TDateTime, EncodeDateCountsDaysFrom30December1899) {
  struct Case {
    const char* name;
    int y, m, d;
    double expected;
  };
  const Case cases[] = {
      {"epoch", 1899, 12, 30, 0},
      {"next day", 1899, 12, 31, 1},
      {"before epoch", 1899, 12, 29, -1},
      {"1900-01-01", 1900, 1, 1, 2},
      {"2000-01-01", 2000, 1, 1, 36526},
      {"2024-02-29 leap", 2024, 2, 29, 45351},
      {"9999-12-31", 9999, 12, 31, 2958465},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EncodeDate(c.y, c.m, c.d).value, c.expected);
    // Decoding the expected number must return the same parts, which proves both directions from
    // one table.
    EXPECT_EQ(DecodeDate(TDateTime(c.expected)), (DateParts{c.y, c.m, c.d}));
  }
}

TEST(TDateTime, EncodeDateRejectsImpossibleDates) {
  struct Case {
    const char* name;
    int y, m, d;
  };
  // 1900 is divisible by 100 but not by 400, so it has no 29 February. Years are limited to 1
  // through 9999.
  const Case cases[] = {
      {"29 Feb non-leap", 2023, 2, 29},
      {"1900 not leap", 1900, 2, 29},
      {"month 13", 2024, 13, 1},
      {"month 0", 2024, 0, 1},
      {"day 0", 2024, 1, 0},
      {"day 32", 2024, 1, 32},
      {"31 April", 2024, 4, 31},
      {"year 0", 0, 1, 1},
      {"year 10000", 10000, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(EncodeDate(c.y, c.m, c.d), EConvertError);
    TDateTime out;
    EXPECT_FALSE(TryEncodeDate(c.y, c.m, c.d, out));
  }
}

TEST(TDateTime, TimeIsTheFractionRoundedToTheMillisecond) {
  // Near day 45418 neighbouring doubles lie under a microsecond apart, so rounding to the
  // millisecond recovers the exact parts although the fraction itself is inexact.
  const TDateTime t = EncodeDate(2024, 5, 6) + EncodeTime(13, 45, 30, 250).value;
  EXPECT_EQ(DecodeTime(t), (TimeParts{13, 45, 30, 250}));
  EXPECT_EQ(DecodeDate(t), (DateParts{2024, 5, 6}));
  // A hair before midnight stays on its day at 23:59:59.999 or rolls to the next.
  const TDateTime almost(EncodeDate(2024, 5, 6).value + 1.0 - 1e-12);
  EXPECT_EQ(DecodeDate(almost), (DateParts{2024, 5, 7}));
  EXPECT_EQ(DecodeTime(almost), (TimeParts{0, 0, 0, 0}));
  EXPECT_THROW(EncodeTime(24, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 60, 0), EConvertError);
}

TEST(TDateTime, NegativeValuesKeepAPositiveTimeOfDay) {
  // The day is the truncated part and the time is the size of the fraction: -1.25 is day -1,
  // 29/12/1899, plus 0.25 of a day, 06:00. Taking the floor would give day -2 and 18:00 instead.
  const TDateTime t(-1.25);
  EXPECT_EQ(DecodeDate(t), (DateParts{1899, 12, 29}));
  EXPECT_EQ(DecodeTime(t), (TimeParts{6, 0, 0, 0}));
}

TEST(TDateTime, IncMonthClampsToTheEndOfTheMonth) {
  struct Case {
    const char* name;
    DateParts from;
    int months;
    DateParts expected;
  };
  // The day is cut back only when the target month is shorter: 31 January plus one month gives the
  // 29th in 2024 and the 28th in 2023. Going back 13 months from January 2024 crosses two year
  // ends and lands in December 2022.
  const Case cases[] = {
      {"31 Jan + 1 in leap year", {2024, 1, 31}, 1, {2024, 2, 29}},
      {"31 Jan + 1", {2023, 1, 31}, 1, {2023, 2, 28}},
      {"31 Mar - 1", {2024, 3, 31}, -1, {2024, 2, 29}},
      {"crosses the year", {2023, 12, 15}, 1, {2024, 1, 15}},
      {"back over the year", {2024, 1, 15}, -13, {2022, 12, 15}},
      {"zero months", {2024, 8, 31}, 0, {2024, 8, 31}},
      {"31 Aug + 1", {2024, 8, 31}, 1, {2024, 9, 30}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TDateTime from = EncodeDate(c.from.year, c.from.month, c.from.day);
    EXPECT_EQ(DecodeDate(IncMonth(from, c.months)), c.expected);
  }
}

TEST(TDateTime, IncMonthKeepsTheTime) {
  const TDateTime from = EncodeDate(2024, 1, 31) + EncodeTime(10, 0, 0).value;
  EXPECT_EQ(DecodeTime(IncMonth(from)), (TimeParts{10, 0, 0, 0}));
}

TEST(TDateTime, DayOfWeekStartsOnSunday) {
  // Day 0 is a Saturday, so Sunday as 1 makes it 7.
  EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 30)), 7);  // Saturday
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 3)), 1);    // Sunday
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 8)), 6);    // Friday
  // This is day -6. The % operator keeps the sign of a negative left side, so weekdays before the
  // epoch need separate care.
  EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 24)), 1);  // Sunday before the epoch
}

TEST(TDateTime, IsoTextRoundTrips) {
  const TDateTime t = EncodeDate(2024, 2, 29) + EncodeTime(23, 5, 9).value;
  EXPECT_EQ(ToIsoText(t), "2024-02-29 23:05:09");
  // The comparison is on the double itself, so reading the text must rebuild the same value bit
  // for bit, not just the same second.
  EXPECT_EQ(FromIsoText("2024-02-29 23:05:09"), t);
  EXPECT_EQ(FromIsoText("2024-02-29"), EncodeDate(2024, 2, 29));
}

TEST(TDateTime, IsoTextRejectsMalformedText) {
  // Fields have fixed widths, so a one-digit month or hour is refused, and hour 24 is out of
  // range.
  const char* cases[] = {"",           "2024-02-30",          "2024-2-01", "2024-02-01 1:00:00",
                         "2024/02/01", "2024-02-01 24:00:00", "abcd-ef-gh"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_THROW(FromIsoText(text), EConvertError);
  }
}

}  // namespace
}  // namespace zumar
