// Oracle's documented results for the conversions' masks, as the shared
// format code gives them: fill mode, the date elements and names, lenient
// date reading, the sign, blank and currency number elements, and the NLS
// arguments refused when the statement is read. The same conversions in SQL,
// NLS arguments and TRUNC and ROUND of dates among them, are cases of the
// table both engines run (SemanticsCases.h).

#include <gtest/gtest.h>

#include <ctime>

#include "platform/db/oracle/Formats.h"
#include "platform/db/oracle/tests/TestDb.h"

namespace zumar::oracle {
namespace {

using testing::TestDb;

NlsSettings English() {
  NlsSettings nls;
  nls.language = DateLanguage::English;
  return nls;
}

TEST(Conversions, EachFmTogglesFillModeForWhatFollows) {
  const DateParts d{2024, 3, 5, 8, 7, 0};
  struct Case {
    const char* mask;
    const char* expected;
  } cases[] = {
      {"DD/FMMM/YYYY", "05/3/2024"},
      {"FMDD/FMMM/YYYY", "5/03/2024"},
      {"FMDD/MM/YYYY", "5/3/2024"},
      {"FMDD/MM/YYYY FMHH24:MI", "5/3/2024 08:07"},
      {"DD \"de\" FMMonth \"de\" YYYY", "05 de Março de 2024"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(FormatDate(d, c.mask), c.expected);
  }
}

TEST(Conversions, DateElementsAndPortugueseNames) {
  struct Case {
    const char* name;
    DateParts date;
    const char* mask;
    const char* expected;
  } cases[] = {
      {"day of week, Sunday first", {2024, 3, 5}, "D", "3"},
      {"Sunday is 1", {2024, 1, 7}, "D", "1"},
      {"day of year", {2024, 3, 5}, "DDD", "065"},
      {"last day of a leap year", {2024, 12, 31}, "DDD", "366"},
      {"abbreviated day", {2024, 3, 5}, "DY", "TER"},
      {"abbreviated Saturday", {2024, 3, 9}, "Dy", "Sáb"},
      {"day padded to the widest", {2024, 3, 5}, "DAY", "TERÇA-FEIRA  "},
      {"day in fill mode", {2024, 3, 4}, "FMDay", "Segunda-feira"},
      {"abbreviated month", {2024, 2, 5}, "MON", "FEV"},
      {"month padded to the widest", {2024, 3, 5}, "MONTH", "MARÇO    "},
      {"month capitalised", {2024, 3, 5}, "FMMonth", "Março"},
      {"month in lower case", {2024, 3, 5}, "FMmonth", "março"},
      {"abbreviation in lower case", {2024, 12, 5}, "mon", "dez"},
      {"quarter", {2024, 5, 15}, "Q", "2"},
      {"last quarter", {2024, 12, 31}, "Q", "4"},
      {"week of the year starts on 1 January", {2024, 1, 7}, "WW", "01"},
      {"eighth day opens week 2", {2024, 1, 8}, "WW", "02"},
      {"week of a March day", {2024, 3, 5}, "WW", "10"},
      {"week 53", {2024, 12, 31}, "WW", "53"},
      {"a whole line",
       {2024, 3, 5},
       "FMDay, DD \"de\" Month \"de\" YYYY",
       "Terça-feira, 5 de Março de 2024"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatDate(c.date, c.mask), c.expected);
  }
}

TEST(Conversions, EnglishNamesThroughTheLanguageSetting) {
  struct Case {
    const char* mask;
    const char* expected;
  } cases[] = {
      {"DD-Mon-YYYY", "05-Mar-2024"},
      {"MONTH", "MARCH    "},
      {"FMDay", "Tuesday"},
      {"DY", "TUE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(FormatDate({2024, 3, 5}, c.mask, English()), c.expected);
  }
}

TEST(Conversions, ReadsDatesLeniently) {
  struct Case {
    const char* name;
    const char* text;
    const char* mask;
    const char* expected;
  } cases[] = {
      {"punctuation left out after whole fields", "0207", "MM/YY", "2007-02-01 00:00:00"},
      {"no punctuation at all", "05032024", "DD/MM/YYYY", "2024-03-05 00:00:00"},
      {"any punctuation for the mask's", "05.03-2024", "DD/MM/YYYY", "2024-03-05 00:00:00"},
      {"YY takes a four-digit year", "05/03/2024", "DD/MM/YY", "2024-03-05 00:00:00"},
      {"YY of this century", "05/03/24", "DD/MM/YY", "2024-03-05 00:00:00"},
      {"time fields left out at the end", "05/03/2024 10", "DD/MM/YYYY HH24:MI:SS",
       "2024-03-05 10:00:00"},
      {"month name", "10 março 2016", "DD MONTH YYYY", "2016-03-10 00:00:00"},
      {"abbreviation in any case", "10-ago-2016", "DD-MON-YYYY", "2016-08-10 00:00:00"},
      {"MON takes the full name", "10-AGOSTO-2016", "DD-MON-YYYY", "2016-08-10 00:00:00"},
      {"MM takes a name and RR four digits", "10AGOSTO2016", "DD-MM-RR", "2016-08-10 00:00:00"},
      {"day of the year", "2024 060", "YYYY DDD", "2024-02-29 00:00:00"},
      {"twelve-hour clock", "05/03/2024 12:30", "DD/MM/YYYY HH12:MI", "2024-03-05 00:30:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToIso(ParseDate(c.text, c.mask)), c.expected);
  }
  EXPECT_EQ(ToIso(ParseDate("10AUGUST2016", "DD-MM-RR", English())), "2016-08-10 00:00:00");
}

TEST(Conversions, WhatTheTextLeavesOutIsTheFirstDayOfTheCurrentMonth) {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  const DateParts d = ParseDate("2020", "YYYY");
  EXPECT_EQ(d.year, 2020);
  EXPECT_EQ(d.month, tm.tm_mon + 1);
  EXPECT_EQ(d.day, 1);
}

TEST(Conversions, RefusesDatesThatDoNotMatch) {
  struct Case {
    const char* name;
    const char* text;
    const char* mask;
  } cases[] = {
      {"a short field without punctuation", "532024", "DDMMYYYY"},
      {"month 13", "05/13/2024", "DD/MM/YYYY"},
      {"unknown month name", "05-xyz-2024", "DD-MON-YYYY"},
      {"English name in Portuguese", "05-FEB-2024", "DD-MON-YYYY"},
      {"text after the date", "05/03/2024 x", "DD/MM/YYYY"},
      {"day 366 of a common year", "2023 366", "YYYY DDD"},
      {"quarter cannot be read", "2", "Q"},
      {"week cannot be read", "10/2024", "WW/YYYY"},
      {"day of week cannot be read", "3 05/03/2024", "D DD/MM/YYYY"},
      {"element outside the dialect", "2024", "SYYYY"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(ParseDate(c.text, c.mask), FormatError);
  }
}

TEST(Conversions, SignBlankAndCurrencyElements) {
  struct Case {
    const char* name;
    double value;
    const char* mask;
    const char* expected;
  } cases[] = {
      {"S before a positive", 1234, "S9999", "+1234"},
      {"S before a negative", -1234, "S9999", "-1234"},
      {"S after a positive", 1234567890, "9999999999S", "1234567890+"},
      {"S after a negative", -1234567890, "9999999999S", "1234567890-"},
      {"S floats to the digits", 12, "S9999", "  +12"},
      {"S in fill mode", 12, "FMS9999", "+12"},
      {"B blanks a zero", 0, "B9999", "     "},
      {"B keeps other values", 1, "B9999", "    1"},
      {"B blanks a zero whatever zeros the mask forces", 0, "B90.99", "      "},
      {"B blanks a zero integer part", 0.5, "B90D99", "   ,50"},
      {"L in fill mode", 123.45, "FML999.99", "R$123.45"},
      {"L with groups", 1234.5, "FML9G990D00", "R$1.234,50"},
      {"L with a negative", -1234.5, "FML9G990D00", "-R$1.234,50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatNumber(c.value, c.mask), c.expected);
  }
}

TEST(Conversions, RefusesNumberElementsOutsideTheDialect) {
  for (const char* mask :
       {"9.9EEEE", "FM9.9EEEE", "C999", "$999", "999MI", "999PR", "RN", "XXXX", "999L", "9S9"}) {
    SCOPED_TRACE(mask);
    EXPECT_THROW(FormatNumber(123.456, mask), FormatError);
  }
}

TEST(Conversions, ReadsNumbersWithSignAndCurrency) {
  struct Case {
    const char* text;
    const char* mask;
    double expected;
  } cases[] = {
      {"R$1.234,50", "L9G990D00", 1234.5},
      {"-R$1.234,50", "L9G990D00", -1234.5},
      {"1234-", "9999S", -1234},
      {"+1234", "S9999", 1234},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseNumber(c.text, c.mask), c.expected);
  }
}

TEST(Conversions, RefusesNlsArgumentsItDoesNotSupportNamingThem) {
  struct Case {
    const char* expression;
    const char* named;
  } cases[] = {
      {"TO_CHAR(5, 'FM9', 'NLS_ISO_CURRENCY = BRAZIL')", "NLS_ISO_CURRENCY"},
      {"TO_CHAR(SYSDATE, 'MONTH', 'NLS_DATE_LANGUAGE = FRENCH')", "FRENCH"},
      {"TO_NUMBER('5', '9', 'NLS_NUMERIC_CHARACTERS = ''..''')", "NLS_NUMERIC_CHARACTERS"},
      {"TO_DATE('5', 'DD', 'NLS_CALENDAR = ''Persian''')", "NLS_CALENDAR"},
      {"TO_CHAR(5, 'FM9', 'NLS_NUMERIC_CHARACTERS')", "NLS"},
  };
  TestDb db;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    try {
      db.Value(std::string("SELECT ") + c.expression + " FROM DUAL");
      ADD_FAILURE() << "not refused";
    } catch (const TranslationError& error) {
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
    }
  }
}

TEST(Conversions, ConcatTakesTwoArguments) {
  TestDb db;
  EXPECT_THROW(db.Value("SELECT CONCAT('a', 'b', 'c') FROM DUAL"), TranslationError);
}

}  // namespace
}  // namespace zumar::oracle
