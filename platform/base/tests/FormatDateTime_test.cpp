/*
 * Checks the date and time masks against one fixed moment, then the short forms that take no mask.
 * Month and day names are expected in Portuguese.
 */
#include "platform/base/FormatDateTime.h"

#include <gtest/gtest.h>

namespace zumar {
namespace {

TEST(FormatDateTime, MasksOfTheSystem) {
  // Single-digit day, month and minute make missing zero padding visible, and 30 milliseconds must
  // print as "030".
  const TDateTime moment = EncodeDate(2009, 3, 7) + EncodeTime(14, 5, 9, 30).value;
  struct Case {
    const char* mask;
    const char* expected;
  };
  // "mm" depends on its place: after hours it means minutes (14:05), elsewhere the month (03).
  // Upper-case letters work like lower-case ones.
  const Case cases[] = {
      {"dd/mm/yyyy", "07/03/2009"},
      {"DD", "07"},
      {"YY", "09"},
      {"YYYY", "2009"},
      {"hh:nn", "14:05"},
      {"hh:mm", "14:05"},
      {"hh:nn:ss", "14:05:09"},
      {"d/m/yy", "7/3/09"},
      {"mmmm", "março"},
      {"mmm", "mar"},
      {"dddd", "sábado"},
      {"ddddd", "07/03/2009"},
      {"c", "07/03/2009 14:05:09"},
      {"tt", "14:05:09"},
      {"t", "14:05"},
      {"zzz", "030"},
      {"dd 'de' mmmm", "07 de março"},
      {"yyyymmdd", "20090307"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(FormatDateTime(c.mask, moment), c.expected);
  }
}

TEST(FormatDateTime, DateTimeToStrLeavesMidnightOut) {
  // A value with no time fraction prints as the date alone.
  EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 12, 25)), "25/12/2024");
  EXPECT_EQ(DateToStr(EncodeDate(2024, 12, 25)), "25/12/2024");
}

TEST(FormatDateTime, TimeToStrWritesZeroTimeToo) {
  EXPECT_EQ(TimeToStr(TDateTime(0)), "00:00:00");
  EXPECT_EQ(TimeToStr(EncodeTime(7, 8, 9)), "07:08:09");
}

}  // namespace
}  // namespace zumar
