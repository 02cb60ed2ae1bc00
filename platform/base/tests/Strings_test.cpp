/*
 * Checks string helpers that count UTF-8 characters instead of bytes, use positions starting at 1,
 * and change the case of accented Portuguese letters. Out-of-range positions are clamped or give
 * empty text; none of the cases expects an exception.
 */
#include "platform/base/Strings.h"

#include <gtest/gtest.h>

namespace zumar {
namespace {

TEST(Strings, LengthCountsCharacters) {
  EXPECT_EQ(Utf8Length(""), 0u);
  EXPECT_EQ(Utf8Length("abc"), 3u);
  EXPECT_EQ(Utf8Length("ação"), 4u);
  // The text takes 17 bytes, because "ã" needs two and the dash three, yet counts as 14
  // characters.
  EXPECT_EQ(Utf8Length("São Paulo — SP"), 14u);
  EXPECT_EQ(Utf8Length("\xff\xfe"), 2u);  // stray bytes count one each
}

TEST(Strings, CopyCutsByCharacters) {
  struct Case {
    const char* name;
    const char* text;
    int start;
    int count;
    const char* expected;
  };
  const Case cases[] = {
      {"first three of accented", "Março de 2024", 1, 3, "Mar"},
      {"through the accent", "Março de 2024", 1, 4, "Març"},
      {"middle", "ação", 2, 2, "çã"},
      {"count beyond the end", "ação", 3, 10, "ão"},
      {"start beyond the end", "ação", 5, 1, ""},
      {"start below 1", "ação", 0, 2, "aç"},
      {"zero count", "ação", 1, 0, ""},
      {"negative count", "ação", 1, -1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8Copy(c.text, c.start, c.count), c.expected);
  }
  EXPECT_EQ(Utf8Left("Observação", 9), "Observaçã");
  EXPECT_EQ(Utf8Right("Observação", 3), "ção");
}

TEST(Strings, PosAndInsertCountCharacters) {
  EXPECT_EQ(Utf8Pos(" ", "ação x"), 5u);
  EXPECT_EQ(Utf8Pos("y", "ação x"), 0u);
  // 0 means not found, and an empty search text is never found.
  EXPECT_EQ(Utf8Pos("", "abc"), 0u);
  EXPECT_EQ(Utf8Insert("-", "ação", 3), "aç-ão");
  EXPECT_EQ(Utf8Insert("-", "ação", 9), "ação-");
  EXPECT_EQ(Utf8Insert("-", "ação", 0), "-ação");
}

TEST(Strings, TrimDropsControlCharactersToo) {
  EXPECT_EQ(Trim(" \t ab c\r\n"), "ab c");
  EXPECT_EQ(TrimLeft("  x "), "x ");
  EXPECT_EQ(TrimRight("  x "), "  x");
  EXPECT_EQ(Trim(""), "");
}

TEST(Strings, CaseOfPortugueseLetters) {
  EXPECT_EQ(UpperCase("ação é ótima, çà"), "AÇÃO É ÓTIMA, ÇÀ");
  EXPECT_EQ(LowerCase("AÇÃO É ÓTIMA"), "ação é ótima");
  // In Latin-1 "×" and "÷" sit among the letters, 32 apart like an upper and lower case pair, so a
  // plain shift over the range would turn "÷" into "×".
  EXPECT_EQ(UpperCase("x×÷"), "X×÷");
}

TEST(Strings, Digits) {
  EXPECT_TRUE(IsAllDigits("0123"));
  // Empty text has no digits and does not count as all digits.
  EXPECT_FALSE(IsAllDigits(""));
  EXPECT_FALSE(IsAllDigits("12 3"));
  EXPECT_EQ(OnlyDigits("11.222.333/0001-81"), "11222333000181");
}

}  // namespace
}  // namespace zumar
