/*
 * Cuts SQL text into tokens in a single pass from left to right. A table gives each byte a class,
 * the loop in Run picks a reader from the class of the byte at pos_, and the reader builds one
 * token and moves past it. Readers stamp a token with Start before they call Advance, the one
 * place that moves pos_, line_ and column_, so a token and an error both point at the first byte
 * of the piece being read. An End token closes the list, even for empty text.
 */
#include "platform/db/oracle/Tokenizer.h"

#include <array>
#include <cstdint>

#include "platform/db/oracle/Oracle.h"

namespace zumar::oracle {
namespace {

enum CharClass : std::uint8_t {
  kOther,
  kSpace,
  // Apart from kSpace so that the blanks allowed inside "(+)" do not take in a line break.
  kNewline,
  kIdStart,
  kDigit,
  kQuote,
  kDquote,
  kColon,
  kSymbol,
  kDot,
  kMinus,
  kSlash
};

// One class per byte drives the scanner; bytes ≥ 0x80 (UTF-8) may start an identifier.
constexpr std::array<CharClass, 256> MakeClasses() {
  std::array<CharClass, 256> c{};
  for (auto& x : c) x = kOther;
  c[' '] = c['\t'] = c['\r'] = c['\f'] = c['\v'] = kSpace;
  c['\n'] = kNewline;
  for (int i = 'A'; i <= 'Z'; ++i) c[i] = kIdStart;
  for (int i = 'a'; i <= 'z'; ++i) c[i] = kIdStart;
  for (int i = 0x80; i < 256; ++i) c[i] = kIdStart;
  c['_'] = kIdStart;
  for (int i = '0'; i <= '9'; ++i) c[i] = kDigit;
  c['\''] = kQuote;
  c['"'] = kDquote;
  c[':'] = kColon;
  c['.'] = kDot;
  c['-'] = kMinus;
  c['/'] = kSlash;
  for (char s : std::string_view("(),;+*=<>!^|%@[]?&")) c[static_cast<unsigned char>(s)] = kSymbol;
  return c;
}
constexpr auto kClasses = MakeClasses();

// The cast matters where char is signed: a UTF-8 byte such as 0xC3 would otherwise index the table
// with a negative number.
CharClass ClassOf(char ch) {
  return kClasses[static_cast<unsigned char>(ch)];
}
// '$' and '#' may continue a name but have class kOther, so a word that begins with one is refused
// by Run.
bool IsIdChar(char ch) {
  auto k = ClassOf(ch);
  return k == kIdStart || k == kDigit || ch == '$' || ch == '#';
}

// Two-character symbols, longest match first.
constexpr std::array<std::string_view, 10> kPairs = {
    "||", "<>", "!=", "^=", "<=", ">=", ":=", "=>", "..", "**"};

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  std::vector<Token> Run() {
    std::vector<Token> out;
    while (pos_ < text_.size()) {
      const char ch = text_[pos_];
      switch (ClassOf(ch)) {
        case kSpace:
          Advance(1);
          break;
        case kNewline:
          Advance(1);
          break;
        case kIdStart:
          out.push_back(Word());
          break;
        case kDigit:
          out.push_back(Number());
          break;
        case kQuote:
          out.push_back(String());
          break;
        case kDquote:
          out.push_back(QuotedId());
          break;
        case kColon:
          out.push_back(Colon());
          break;
        case kDot:
          // A dot starts a number only when a digit follows: ".5" is one token, while the dot in
          // "A.B" is a symbol.
          if (pos_ + 1 < text_.size() && ClassOf(text_[pos_ + 1]) == kDigit) {
            out.push_back(Number());
          } else {
            out.push_back(Symbol());
          }
          break;
        case kMinus:
          if (Peek(1) == '-') {
            out.push_back(LineComment());
          } else {
            out.push_back(Symbol());
          }
          break;
        case kSlash:
          if (Peek(1) == '*') {
            out.push_back(BlockComment());
          } else {
            out.push_back(Symbol());
          }
          break;
        case kSymbol:
          out.push_back(Symbol());
          break;
        case kOther:
          Fail("caractere inesperado", std::string(1, ch));
      }
    }
    Token end = Start(TokenKind::End);
    out.push_back(end);
    return out;
  }

 private:
  // Gives '\0' past the end, so callers can look ahead without a bounds check of their own.
  char Peek(std::size_t ahead) const {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
  }

  // Moves over n bytes but counts columns in characters: UTF-8 continuation bytes (10xxxxxx) add
  // nothing, so "É", bytes 0xC3 0x89, moves pos_ by two and column_ by one.
  void Advance(std::size_t n) {
    for (std::size_t i = 0; i < n && pos_ < text_.size(); ++i) {
      if (text_[pos_] == '\n') {
        ++line_;
        column_ = 1;
      } else if ((static_cast<unsigned char>(text_[pos_]) & 0xC0) != 0x80) {
        ++column_;
      }
      ++pos_;
    }
  }

  Token Start(TokenKind kind) const {
    Token t;
    t.kind = kind;
    t.offset = pos_;
    t.line = line_;
    t.column = column_;
    return t;
  }

  [[noreturn]] void Fail(const std::string& what, const std::string& near) const {
    throw TranslationError(what + " perto de \"" + near + "\" (linha " + std::to_string(line_) +
                           ", coluna " + std::to_string(column_) + ") em: " + std::string(text_));
  }

  Token Word() {
    Token t = Start(TokenKind::Word);
    std::size_t end = pos_;
    while (end < text_.size() && IsIdChar(text_[end])) ++end;
    for (std::size_t i = pos_; i < end; ++i) {
      char ch = text_[i];
      // Only ASCII letters are folded; the bytes of accented letters pass unchanged, so "preço"
      // becomes "PREçO".
      t.text += (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
    }
    Advance(end - pos_);
    return t;
  }

  // Reads digits, a fraction and an exponent and keeps the text as written; for ".5" the first run
  // of digits is empty.
  Token Number() {
    Token t = Start(TokenKind::Number);
    std::size_t end = pos_;
    auto digits = [&] {
      while (end < text_.size() && ClassOf(text_[end]) == kDigit) ++end;
    };
    digits();
    // "1..2" is a range in PL/SQL, not the number "1."
    if (end < text_.size() && text_[end] == '.' &&
        !(end + 1 < text_.size() && text_[end + 1] == '.')) {
      ++end;
      digits();
    }
    if (end < text_.size() && (text_[end] == 'e' || text_[end] == 'E')) {
      // An "E" without digits after it is not an exponent: for "1E+" the end goes back to just
      // after the "1", and "E" and "+" are read next as tokens of their own.
      std::size_t save = end++;
      if (end < text_.size() && (text_[end] == '+' || text_[end] == '-')) ++end;
      if (end < text_.size() && ClassOf(text_[end]) == kDigit) {
        digits();
      } else {
        end = save;
      }
    }
    t.text = std::string(text_.substr(pos_, end - pos_));
    Advance(end - pos_);
    return t;
  }

  // Reads byte by byte because a doubled quote does not end the text: 'd''água' gives d'água, and
  // '' alone gives an empty text.
  Token String() {
    Token t = Start(TokenKind::String);
    std::size_t i = pos_ + 1;
    for (;;) {
      if (i >= text_.size())
        Fail("texto sem aspa de fechamento", std::string(text_.substr(pos_, 20)));
      if (text_[i] == '\'') {
        if (i + 1 < text_.size() && text_[i + 1] == '\'') {
          t.text += '\'';
          i += 2;
          continue;
        }
        ++i;
        break;
      }
      t.text += text_[i++];
    }
    Advance(i - pos_);
    return t;
  }

  Token QuotedId() {
    Token t = Start(TokenKind::Quoted);
    // The first quote found closes the name; a doubled quote has no special meaning here.
    std::size_t close = text_.find('"', pos_ + 1);
    if (close == std::string_view::npos)
      Fail("identificador sem aspa de fechamento", std::string(text_.substr(pos_, 20)));
    t.text = std::string(text_.substr(pos_ + 1, close - pos_ - 1));
    if (t.text.empty()) Fail("identificador vazio", "\"\"");
    Advance(close + 1 - pos_);
    return t;
  }

  Token Colon() {
    if (Peek(1) == '=') return Symbol();
    if (Peek(1) == ':') {
      // "::" stands for a literal colon; Oracle has no use for one outside
      // strings, so it reaches the parser as a symbol it will refuse.
      Token t = Start(TokenKind::Symbol);
      t.text = ":";
      Advance(2);
      return t;
    }
    Token t = Start(TokenKind::Parameter);
    // Name characters include digits, so ":1" is a parameter named "1".
    std::size_t end = pos_ + 1;
    while (end < text_.size() && IsIdChar(text_[end])) ++end;
    if (end == pos_ + 1) Fail("parâmetro sem nome", ":");
    t.text = std::string(text_.substr(pos_ + 1, end - pos_ - 1));
    Advance(end - pos_);
    return t;
  }

  // Tries the longest mark first: "(+)", then the pairs, then one byte. Taking a single byte first
  // would split "<=" into "<" and "=". A bracket that does not open "(+)" falls through with pos_
  // untouched.
  Token Symbol() {
    Token t = Start(TokenKind::Symbol);
    // "(+)" marks the optional side of an outer join; spaces inside are allowed.
    if (text_[pos_] == '(') {
      std::size_t i = pos_ + 1;
      while (i < text_.size() && ClassOf(text_[i]) == kSpace) ++i;
      if (i < text_.size() && text_[i] == '+') {
        ++i;
        while (i < text_.size() && ClassOf(text_[i]) == kSpace) ++i;
        if (i < text_.size() && text_[i] == ')') {
          t.text = "(+)";
          Advance(i + 1 - pos_);
          return t;
        }
      }
    }
    for (auto pair : kPairs) {
      if (text_.substr(pos_, 2) == pair) {
        t.text = std::string(pair);
        Advance(2);
        return t;
      }
    }
    t.text = std::string(1, text_[pos_]);
    Advance(1);
    return t;
  }

  Token LineComment() {
    Token t = Start(TokenKind::Comment);
    // Stops before the line break, which Run then passes over and counts.
    std::size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    t.text = std::string(text_.substr(pos_, end - pos_));
    Advance(end - pos_);
    return t;
  }

  Token BlockComment() {
    Token t = Start(TokenKind::Comment);
    std::size_t end = text_.find("*/", pos_ + 2);
    if (end == std::string_view::npos) Fail("comentário sem fechamento", "/*");
    t.text = std::string(text_.substr(pos_, end + 2 - pos_));
    Advance(end + 2 - pos_);
    return t;
  }

  // Not owned: the text must outlive the scan. Tokens copy their text and do not depend on it
  // afterwards.
  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int column_ = 1;
};

}  // namespace

std::vector<Token> Tokenize(std::string_view text) {
  return Scanner(text).Run();
}

std::string Where(const Token& token) {
  // Puts back the quotes or colon that scanning took off, so the message shows the piece much as
  // it stands in the source.
  std::string near = token.kind == TokenKind::End         ? "fim do texto"
                     : token.kind == TokenKind::String    ? "'" + token.text + "'"
                     : token.kind == TokenKind::Parameter ? ":" + token.text
                                                          : token.text;
  return "perto de \"" + near + "\" (linha " + std::to_string(token.line) + ", coluna " +
         std::to_string(token.column) + ")";
}

}  // namespace zumar::oracle
