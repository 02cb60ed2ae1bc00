#pragma once
// Splits Oracle SQL and PL/SQL text into tokens. Unquoted identifiers and
// keywords are folded to upper case; strings lose their quotes (a doubled quote
// is one quote); comments are tokens of their own, which the parser skips.
// Throws TranslationError for an unterminated string, identifier or comment.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zumar::oracle {

enum class TokenKind {
  Word,       // unquoted identifier or keyword, upper case
  Quoted,     // "identifier", case and accents kept
  String,     // 'text' without the quotes
  Number,     // 12, 1.5, .5, 1E3
  Parameter,  // :name or :1, text is the name as written
  Symbol,     // ( ) , . ; + - * / || = <> != ^= < <= > >= := => (+) ..
  Comment,    // /* … */ (text is the whole comment) or -- … (to the line's end)
  End,
};

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;
  std::size_t offset = 0;  // byte offset in the statement
  int line = 1;
  int column = 1;
};

std::vector<Token> Tokenize(std::string_view text);

// "near "X" (line L, column C)" for messages that point at the text.
std::string Where(const Token& token);

}  // namespace zumar::oracle
