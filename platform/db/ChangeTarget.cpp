/*
 * Takes an UPDATE or DELETE apart just far enough to lock and read again the row it changes.
 * ReadChangeTarget walks the statement's tokens once, from left to right, through a small cursor
 * class, collecting table, alias, set columns, condition and, for simple conditions, the key
 * columns. LockingRead then builds the SELECT … FOR UPDATE from that result.
 */
#include "platform/db/ChangeTarget.h"

#include "platform/db/oracle/Tokenizer.h"

namespace zumar::db {

namespace {

using oracle::Token;
using oracle::TokenKind;

// A cursor over the tokens. The At* tests look without moving and are false past the end, so they
// can be called at any point.
class Reader {
 public:
  explicit Reader(std::string_view text) {
    // Dropping comments here lets the tests below treat neighbouring tokens as adjacent.
    for (auto& token : oracle::Tokenize(text))
      if (token.kind != TokenKind::Comment) tokens_.push_back(std::move(token));
  }

  bool AtWord(std::string_view word) const {
    return at_ < tokens_.size() && tokens_[at_].kind == TokenKind::Word &&
           tokens_[at_].text == word;
  }
  bool AtSymbol(std::string_view symbol) const {
    return at_ < tokens_.size() && tokens_[at_].kind == TokenKind::Symbol &&
           tokens_[at_].text == symbol;
  }
  bool AtName() const {
    return at_ < tokens_.size() &&
           (tokens_[at_].kind == TokenKind::Word || tokens_[at_].kind == TokenKind::Quoted);
  }
  bool Done() const { return at_ >= tokens_.size() || tokens_[at_].kind == TokenKind::End; }
  // Moves without a bounds check, so callers first make sure a token is there. The reference stays
  // valid because the token list does not change after construction.
  const Token& Next() { return tokens_[at_++]; }

  // A name as written again: quoted parts keep their quotes.
  std::string Name() {
    const Token& token = Next();
    return token.kind == TokenKind::Quoted ? "\"" + token.text + "\"" : token.text;
  }
  std::string DottedName() {
    std::string name = Name();
    while (AtSymbol(".") && at_ + 1 < tokens_.size()) {
      ++at_;
      if (!AtName()) break;
      name += "." + Name();
    }
    return name;
  }

  // Moves to the next comma or WHERE outside parentheses; false at the end.
  bool SkipToItemEnd() {
    // The depth keeps commas and WHERE inside function calls or subqueries from ending an item: in
    // "A = NVL(B, 0), C = 1" the scan stops at the second comma. The cursor is left on the
    // separator itself.
    int depth = 0;
    for (; !Done(); ++at_) {
      if (AtSymbol("(")) ++depth;
      if (AtSymbol(")")) --depth;
      if (depth == 0 && (AtSymbol(",") || AtWord("WHERE"))) return true;
    }
    return false;
  }

  // Place of the current token in the original text; needs a token at the cursor.
  std::size_t Offset() const { return tokens_[at_].offset; }
  bool AtKind(TokenKind kind) const { return at_ < tokens_.size() && tokens_[at_].kind == kind; }

 private:
  std::vector<Token> tokens_;
  std::size_t at_ = 0;
};

// LockingRead writes FOR UPDATE straight after the condition, so a trailing semicolon would end
// the statement too early.
std::string Trimmed(std::string_view text) {
  while (!text.empty() && (text.back() == ';' || text.back() == ' ' || text.back() == '\n' ||
                           text.back() == '\r' || text.back() == '\t'))
    text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

std::optional<ChangeTarget> ReadChangeTarget(std::string_view oracle_sql) {
  try {
    Reader reader(oracle_sql);
    ChangeTarget target;
    const bool update = reader.AtWord("UPDATE");
    if (!update && !reader.AtWord("DELETE")) return std::nullopt;
    reader.Next();
    if (!update && reader.AtWord("FROM")) reader.Next();
    if (!reader.AtName()) return std::nullopt;
    target.table = reader.DottedName();
    // SET and WHERE also pass as names, so they must be ruled out before a word is taken as the
    // alias.
    if (reader.AtName() && !reader.AtWord("SET") && !reader.AtWord("WHERE"))
      target.alias = reader.Name();
    if (update) {
      if (!reader.AtWord("SET")) return std::nullopt;
      reader.Next();
      for (;;) {
        // "col = …", "t.col = …" or "(a, b) = (SELECT …)".
        if (reader.AtSymbol("(")) {
          reader.Next();
          while (reader.AtName()) {
            std::string column = reader.DottedName();
            // Without a dot rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept;
            // "T.COL" gives "COL".
            target.columns.push_back(column.substr(column.rfind('.') + 1));
            if (reader.AtSymbol(",")) reader.Next();
          }
          if (reader.AtSymbol(")")) reader.Next();
        } else if (reader.AtName()) {
          std::string column = reader.DottedName();
          target.columns.push_back(column.substr(column.rfind('.') + 1));
        }
        // The assigned expression is skipped unread. Reaching the end means there is no WHERE, so
        // the statement gives no target.
        if (!reader.SkipToItemEnd()) return std::nullopt;
        if (reader.AtWord("WHERE")) break;
        reader.Next();
      }
    } else if (!reader.AtWord("WHERE")) {
      return std::nullopt;
    }
    reader.Next();
    if (reader.Done()) return std::nullopt;
    // Cut from the original text rather than rebuilt from tokens, so literals, quotes and spacing
    // stay as written.
    target.where = Trimmed(oracle_sql.substr(reader.Offset()));
    // "A = :X AND T.B = 3": the columns that name the row.
    for (;;) {
      if (!reader.AtName()) break;
      std::string column = reader.DottedName();
      column = column.substr(column.rfind('.') + 1);
      if (!reader.AtSymbol("=")) break;
      reader.Next();
      // "ID = :ID AND T.SEQ = 3" gives two keys: ID with parameter ID, then SEQ with literal 3.
      // Anything else after the equals sign, such as a column or a function call, leaves the loop.
      ChangeTarget::Key key{std::move(column), {}, {}};
      if (reader.AtKind(TokenKind::Parameter))
        key.parameter = reader.Next().text;
      else if (reader.AtKind(TokenKind::Number) || reader.AtKind(TokenKind::String))
        key.literal = reader.Next().text;
      else
        break;
      target.keys.push_back(std::move(key));
      if (reader.AtSymbol(";")) reader.Next();
      // The only way out with keys filled in: the whole condition was read as simple equalities.
      if (reader.Done()) return target;
      if (!reader.AtWord("AND")) break;
      reader.Next();
    }
    // A partial list must not survive. For "A = :X OR B = 1" the key A alone would claim to name
    // the row. Table, columns and condition are still valid and are returned.
    target.keys.clear();
    return target;
  } catch (...) {
    // A text the reader cannot follow is sent as it is, unchecked.
    return std::nullopt;
  }
}

// Needs at least one column, or the select list is empty. The condition keeps its parameters, so
// the caller binds the same values as for the change itself.
std::string LockingRead(const ChangeTarget& target, const std::vector<std::string>& columns) {
  std::string sql = "SELECT ";
  for (std::size_t i = 0; i < columns.size(); ++i) sql += (i ? ", " : "") + columns[i];
  sql += " FROM " + target.table;
  if (!target.alias.empty()) sql += " " + target.alias;
  return sql + " WHERE " + target.where + " FOR UPDATE";
}

}  // namespace zumar::db
