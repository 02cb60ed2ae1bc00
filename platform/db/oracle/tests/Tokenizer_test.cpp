/*
 * Checks how statement text is cut into tokens. Describe flattens a token list into one string, so
 * a single comparison covers kinds, texts and order; the remaining tests look at positions, at
 * text refused with TranslationError and at the parameter names found in a statement.
 */
#include "platform/db/oracle/Tokenizer.h"

#include <gtest/gtest.h>

#include "platform/db/oracle/Oracle.h"

namespace zumar::oracle {
namespace {

std::string Describe(const std::vector<Token>& tokens) {
  std::string out;
  for (const auto& t : tokens) {
    if (t.kind == TokenKind::End) break;
    // Indexed by the value of the kind, so the letters must stay in the order of TokenKind's
    // enumerators.
    static constexpr const char* kKinds[] = {"W", "Q", "S", "N", "P", "Y", "C", "E"};
    out += std::string(kKinds[static_cast<int>(t.kind)]) + ":" + t.text + " ";
  }
  return out;
}

TEST(Tokenizer, SplitsTheKindsOfTokens) {
  struct Case {
    const char* name;
    const char* text;
    const char* expected;
  } cases[] = {
      {"words fold to upper case", "select Nome", "W:SELECT W:NOME "},
      {"quoted identifiers keep case and accents", "\"Código Empresa\"", "Q:Código Empresa "},
      {"doubled quote inside a string", "'d''água'", "S:d'água "},
      {"named and numbered parameters", ":Empresa = :1", "P:Empresa Y:= P:1 "},
      {"numbers", "1 1.5 .5 1E3", "N:1 N:1.5 N:.5 N:1E3 "},
      {"outer join marker with blanks", "a ( + ) = b", "W:A Y:(+) Y:= W:B "},
      {"two-character symbols", "a||b <> c != d := e", "W:A Y:|| W:B Y:<> W:C Y:!= W:D Y::= W:E "},
      {"block comment is one token", "a /*PRG# 1*/ b", "W:A C:/*PRG# 1*/ W:B "},
      {"line comment ends at the line break", "a -- x\nb", "W:A C:-- x W:B "},
      {"colon inside a string is text", "'HH24:MI'", "S:HH24:MI "},
      {"double colon is a literal colon", "a::b", "W:A Y:: W:B "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Describe(Tokenize(c.text)), c.expected);
  }
}

TEST(Tokenizer, TracksLinesAndColumns) {
  auto tokens = Tokenize("SELECT\n  ção, x");
  ASSERT_GE(tokens.size(), 3u);
  EXPECT_EQ(tokens[1].line, 2);
  EXPECT_EQ(tokens[1].column, 3);
  // The word fills columns 3 to 5, the comma is 6 and x is 8; counting UTF-8 bytes would give 10.
  EXPECT_EQ(tokens[3].column, 8);  // counted in characters, not bytes
}

// The last text is a colon with no name right after it, which is refused as well.
TEST(Tokenizer, RefusesUnterminatedText) {
  for (const char* text : {"'abc", "\"abc", "/* abc", ": x"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(Tokenize(text), TranslationError);
  }
}

// The spelling of the first use is the one kept, and ':x' is string content, so it adds no name.
TEST(Tokenizer, ParameterNamesAreDistinctIgnoringCase) {
  EXPECT_EQ(ParameterNames("a = :Chave or b = :CHAVE or c = :1 and d = ':x'"),
            (std::vector<std::string>{"Chave", "1"}));
}

}  // namespace
}  // namespace zumar::oracle
