#include "platform/db/oracle/Parser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

namespace zumar::oracle {
namespace {

// Words that end an expression or a table reference, so are never an alias.
constexpr std::array<std::string_view, 48> kReserved = {
    "FROM",   "WHERE",   "GROUP",    "HAVING", "ORDER",     "UNION",     "MINUS",   "INTERSECT",
    "INTO",   "ON",      "JOIN",     "LEFT",   "RIGHT",     "INNER",     "FULL",    "CROSS",
    "AND",    "OR",      "NOT",      "IS",     "IN",        "LIKE",      "BETWEEN", "THEN",
    "ELSE",   "END",     "WHEN",     "FOR",    "CONNECT",   "START",     "SET",     "VALUES",
    "USING",  "NATURAL", "OUTER",    "LOOP",   "ASC",       "DESC",      "NULLS",   "WITH",
    "SELECT", "BY",      "DISTINCT", "ALL",    "EXCEPTION", "RETURNING", "ESCAPE",  "OVER"};

}  // namespace

bool IsReservedWord(std::string_view word) {
  return std::find(kReserved.begin(), kReserved.end(), word) != kReserved.end();
}

Parser::Parser(std::string_view text) : text_(text) {
  for (auto& token : Tokenize(text)) {
    if (token.kind == TokenKind::Comment) {
      // Block comments right after a statement keyword are program tags the
      // emitter passes on; every other comment is dropped here.
      if (!tokens_.empty() && token.text.rfind("/*", 0) == 0 &&
          tokens_.back().kind == TokenKind::Word &&
          (tokens_.back().text == "SELECT" || tokens_.back().text == "INSERT" ||
           tokens_.back().text == "UPDATE" || tokens_.back().text == "DELETE")) {
        tags_[tokens_.size() - 1].push_back(token.text);
      }
      continue;
    }
    tokens_.push_back(std::move(token));
  }
}

const Token& Parser::Peek(int ahead) const {
  std::size_t i = std::min(pos_ + static_cast<std::size_t>(ahead), tokens_.size() - 1);
  return tokens_[i];
}

const Token& Parser::Next() {
  const Token& t = tokens_[pos_];
  if (pos_ + 1 < tokens_.size()) ++pos_;
  return t;
}

bool Parser::IsWord(std::string_view word, int ahead) const {
  const Token& t = Peek(ahead);
  return t.kind == TokenKind::Word && t.text == word;
}

bool Parser::IsSymbol(std::string_view symbol, int ahead) const {
  const Token& t = Peek(ahead);
  return t.kind == TokenKind::Symbol && t.text == symbol;
}

bool Parser::AcceptWord(std::string_view word) {
  if (!IsWord(word)) return false;
  Next();
  return true;
}

bool Parser::AcceptSymbol(std::string_view symbol) {
  if (!IsSymbol(symbol)) return false;
  Next();
  return true;
}

void Parser::ExpectWord(std::string_view word) {
  if (!AcceptWord(word)) Fail("esperava " + std::string(word), Peek());
}

void Parser::ExpectSymbol(std::string_view symbol) {
  if (!AcceptSymbol(symbol)) Fail("esperava \"" + std::string(symbol) + "\"", Peek());
}

std::string Parser::ExpectName() {
  const Token& t = Peek();
  if (t.kind == TokenKind::Word || t.kind == TokenKind::Quoted) return Next().text;
  Fail("esperava um nome", t);
}

void Parser::Fail(const std::string& what, const Token& at) const {
  throw TranslationError("Erro de sintaxe: " + what + " " + Where(at) + " em: " + text_);
}

void Parser::Unsupported(const std::string& construct, const Token& at) const {
  throw TranslationError("Construção não suportada: " + construct + " " + Where(at) +
                         " em: " + text_);
}

void Parser::Nesting::Deeper(const Token& at) {
  if (parser_.depth_ >= kMaxExpressionDepth) {
    parser_.Unsupported(
        "expressão aninhada além de " + std::to_string(kMaxExpressionDepth) + " níveis", at);
  }
  ++parser_.depth_;
  ++levels_;
}

ExprPtr Parser::Make(ExprKind kind, const Token& at) const {
  auto e = std::make_unique<Expr>();
  e->kind = kind;
  e->at = at;
  return e;
}

std::string Parser::Spelling(std::size_t from, std::size_t to) const {
  std::string out;
  for (std::size_t i = from; i < to && i < tokens_.size(); ++i) {
    const Token& t = tokens_[i];
    switch (t.kind) {
      case TokenKind::String: {
        out += '\'';
        for (char ch : t.text) {
          out += ch;
          if (ch == '\'') out += '\'';
        }
        out += '\'';
        break;
      }
      case TokenKind::Parameter:
        out += ":" + t.text;
        break;
      case TokenKind::Quoted:
        out += "\"" + t.text + "\"";
        break;
      default:
        out += t.text;
    }
  }
  return out;
}

Statement Parser::ParseStatement() {
  Statement st;
  if (IsWord("SET") && IsWord("ROLE", 1)) {
    // Roles do not exist on this engine; enabling one changes nothing.
    while (!AtEnd() && !IsSymbol(";")) Next();
    st.kind = StatementKind::NoOp;
  } else {
    st = ParseDml(false);
  }
  if (IsSymbol(";")) Fail("\";\" não é permitido num comando SQL", Peek());
  if (!AtEnd()) Fail("texto a mais depois do comando", Peek());
  return st;
}

Statement Parser::ParseDml(bool allow_into) {
  Statement st;
  if (IsWord("SELECT") || IsWord("WITH") || IsSymbol("(")) {
    if (IsWord("WITH")) Unsupported("WITH", Peek());
    st.kind = StatementKind::Select;
    st.select = ParseSelect(allow_into);
  } else if (IsWord("INSERT")) {
    st.kind = StatementKind::Insert;
    st.insert = ParseInsert();
  } else if (IsWord("UPDATE")) {
    st.kind = StatementKind::Update;
    st.update = ParseUpdate();
  } else if (IsWord("DELETE")) {
    st.kind = StatementKind::Delete;
    st.del = ParseDelete();
  } else if (AtEnd()) {
    Fail("comando vazio", Peek());
  } else {
    Unsupported("comando " + Peek().text, Peek());
  }
  return st;
}

// ---- SELECT ----

SelectPtr Parser::ParseSelect(bool allow_into) {
  Nesting level(*this);
  level.Deeper(Peek());
  SelectPtr first = ParseSelectTerm(allow_into);
  for (;;) {
    std::string op;
    if (IsWord("UNION")) {
      Next();
      op = AcceptWord("ALL") ? "UNION ALL" : "UNION";
    } else if (AcceptWord("MINUS")) {
      op = "EXCEPT";
    } else if (AcceptWord("INTERSECT")) {
      op = "INTERSECT";
    } else {
      break;
    }
    first->compound.emplace_back(op, ParseSelectTerm(false));
  }
  if (IsWord("ORDER")) {
    Next();
    ExpectWord("BY");
    first->order_by = ParseOrderList();
  }
  if (IsWord("FOR") && IsWord("UPDATE", 1)) {
    Next();
    Next();
    first->for_update = true;
    if (AcceptWord("OF")) {
      do {
        const std::vector<std::string> column = ParseDottedName();
        if (column.size() > 1) first->lock_of.push_back(column[column.size() - 2]);
      } while (AcceptSymbol(","));
    }
    first->lock_nowait = AcceptWord("NOWAIT");
  }
  return first;
}

SelectPtr Parser::ParseSelectTerm(bool allow_into) {
  if (IsSymbol("(")) {
    const Token& at = Next();
    SelectPtr inner = ParseSelect(false);
    ExpectSymbol(")");
    // A parenthesised arm is kept as a subquery so its own ORDER BY stays its own.
    auto wrap = std::make_unique<Select>();
    wrap->at = at;
    SelectItem star;
    star.star = true;
    wrap->items.push_back(std::move(star));
    auto source = std::make_unique<Source>();
    source->kind = SourceKind::Subquery;
    source->at = at;
    source->query = std::move(inner);
    wrap->from.push_back(std::move(source));
    return wrap;
  }
  return ParseSelectCore(allow_into);
}

SelectPtr Parser::ParseSelectCore(bool allow_into) {
  auto select = std::make_unique<Select>();
  select->at = Peek();
  std::size_t keyword = pos_;
  ExpectWord("SELECT");
  if (auto tag = tags_.find(keyword); tag != tags_.end()) select->comments = tag->second;
  if (AcceptWord("DISTINCT") || AcceptWord("UNIQUE")) {
    select->distinct = true;
  } else {
    AcceptWord("ALL");
  }
  do {
    SelectItem item;
    if (IsSymbol("*")) {
      Next();
      item.star = true;
    } else if ((Peek().kind == TokenKind::Word || Peek().kind == TokenKind::Quoted) &&
               IsSymbol(".", 1) && IsSymbol("*", 2)) {
      item.star = true;
      item.star_qualifier = Next().text;
      Next();
      Next();
    } else {
      std::size_t from = pos_;
      item.expr = ParseExpr();
      item.expr->spelling = Spelling(from, pos_);
      item.alias = OptionalAlias();
    }
    select->items.push_back(std::move(item));
  } while (AcceptSymbol(","));
  if (IsWord("INTO")) {
    if (!allow_into) Unsupported("SELECT … INTO fora de um bloco", Peek());
    Next();
    do {
      select->into.push_back(ParseExpr());
    } while (AcceptSymbol(","));
  }
  if (AcceptWord("FROM")) ParseFrom(*select);
  if (AcceptWord("WHERE")) select->where = ParseExpr();
  if (IsWord("CONNECT") || IsWord("START")) Unsupported("CONNECT BY", Peek());
  if (IsWord("GROUP")) {
    Next();
    ExpectWord("BY");
    do {
      select->group_by.push_back(ParseExpr());
    } while (AcceptSymbol(","));
  }
  if (AcceptWord("HAVING")) select->having = ParseExpr();
  return select;
}

std::string Parser::OptionalAlias() {
  if (AcceptWord("AS")) return ExpectName();
  const Token& t = Peek();
  if (t.kind == TokenKind::Quoted) return Next().text;
  if (t.kind == TokenKind::Word && !IsReservedWord(t.text)) return Next().text;
  return {};
}

void Parser::ParseFrom(Select& select) {
  select.from.push_back(ParseSource());
  for (;;) {
    if (AcceptSymbol(",")) {
      select.from.push_back(ParseSource());
      continue;
    }
    std::string join;
    if (AcceptWord("JOIN")) {
      join = "JOIN";
    } else if (IsWord("INNER") && IsWord("JOIN", 1)) {
      Next();
      Next();
      join = "JOIN";
    } else if (IsWord("LEFT") || IsWord("RIGHT") || IsWord("FULL")) {
      join = Next().text + " JOIN";
      AcceptWord("OUTER");
      ExpectWord("JOIN");
    } else if (IsWord("CROSS") && IsWord("JOIN", 1)) {
      Next();
      Next();
      join = "CROSS JOIN";
    } else if (IsWord("NATURAL")) {
      Unsupported("NATURAL JOIN", Peek());
    } else {
      break;
    }
    auto source = ParseSource();
    source->join = join;
    if (join != "CROSS JOIN") {
      if (IsWord("USING")) Unsupported("JOIN … USING", Peek());
      ExpectWord("ON");
      source->on = ParseExpr();
    }
    select.from.push_back(std::move(source));
  }
}

std::unique_ptr<Source> Parser::ParseSource() {
  auto source = std::make_unique<Source>();
  source->at = Peek();
  if (IsSymbol("(")) {
    Next();
    source->kind = SourceKind::Subquery;
    source->query = ParseSelect(false);
    ExpectSymbol(")");
  } else {
    source->names = ParseDottedName();
    if (IsSymbol("@")) Unsupported("database link", Peek());
  }
  source->alias = OptionalAlias();
  return source;
}

std::vector<std::string> Parser::ParseDottedName() {
  std::vector<std::string> names;
  names.push_back(ExpectName());
  while (IsSymbol(".") && (Peek(1).kind == TokenKind::Word || Peek(1).kind == TokenKind::Quoted)) {
    Next();
    names.push_back(Next().text);
  }
  return names;
}

std::vector<OrderItem> Parser::ParseOrderList() {
  std::vector<OrderItem> items;
  do {
    OrderItem item;
    item.expr = ParseExpr();
    if (AcceptWord("DESC")) {
      item.descending = true;
    } else {
      AcceptWord("ASC");
    }
    if (AcceptWord("NULLS")) {
      if (AcceptWord("FIRST")) {
        item.nulls = 1;
      } else {
        ExpectWord("LAST");
        item.nulls = 2;
      }
    }
    items.push_back(std::move(item));
  } while (AcceptSymbol(","));
  return items;
}

// ---- INSERT / UPDATE / DELETE ----

DmlTarget Parser::ParseTarget() {
  DmlTarget target;
  target.at = Peek();
  if (IsSymbol("(")) Unsupported("DML sobre subconsulta", Peek());
  target.names = ParseDottedName();
  if (IsSymbol("@")) Unsupported("database link", Peek());
  const Token& t = Peek();
  if (t.kind == TokenKind::Quoted || (t.kind == TokenKind::Word && !IsReservedWord(t.text))) {
    target.alias = Next().text;
  }
  return target;
}

std::unique_ptr<Insert> Parser::ParseInsert() {
  auto insert = std::make_unique<Insert>();
  const std::size_t keyword = pos_;
  ExpectWord("INSERT");
  ExpectWord("INTO");
  insert->target = ParseTarget();
  if (auto tag = tags_.find(keyword); tag != tags_.end()) insert->target.comments = tag->second;
  if (IsSymbol("(") && !IsWord("SELECT", 1)) {
    Next();
    do {
      auto name = ParseDottedName();
      insert->columns.push_back(name.back());
    } while (AcceptSymbol(","));
    ExpectSymbol(")");
  }
  if (AcceptWord("VALUES")) {
    ExpectSymbol("(");
    do {
      insert->values.push_back(ParseExpr());
    } while (AcceptSymbol(","));
    ExpectSymbol(")");
  } else if (IsWord("SELECT") || IsSymbol("(")) {
    insert->query = ParseSelect(false);
  } else {
    Fail("esperava VALUES ou SELECT", Peek());
  }
  if (IsWord("RETURNING")) Unsupported("RETURNING", Peek());
  return insert;
}

std::unique_ptr<Update> Parser::ParseUpdate() {
  auto update = std::make_unique<Update>();
  const std::size_t keyword = pos_;
  ExpectWord("UPDATE");
  update->target = ParseTarget();
  if (auto tag = tags_.find(keyword); tag != tags_.end()) update->target.comments = tag->second;
  ExpectWord("SET");
  do {
    Assignment a;
    a.at = Peek();
    if (AcceptSymbol("(")) {
      do {
        a.columns.push_back(ParseDottedName().back());
      } while (AcceptSymbol(","));
      ExpectSymbol(")");
      ExpectSymbol("=");
      if (!IsSymbol("(") || !IsWord("SELECT", 1)) Fail("esperava uma subconsulta", Peek());
      a.value = ParseExpr();
    } else {
      a.columns.push_back(ParseDottedName().back());
      ExpectSymbol("=");
      a.value = ParseExpr();
    }
    update->sets.push_back(std::move(a));
  } while (AcceptSymbol(","));
  if (AcceptWord("WHERE")) update->where = ParseExpr();
  if (IsWord("RETURNING")) Unsupported("RETURNING", Peek());
  return update;
}

std::unique_ptr<Delete> Parser::ParseDelete() {
  auto del = std::make_unique<Delete>();
  const std::size_t keyword = pos_;
  ExpectWord("DELETE");
  AcceptWord("FROM");
  del->target = ParseTarget();
  if (auto tag = tags_.find(keyword); tag != tags_.end()) del->target.comments = tag->second;
  if (AcceptWord("WHERE")) del->where = ParseExpr();
  if (IsWord("RETURNING")) Unsupported("RETURNING", Peek());
  return del;
}

// ---- expressions ----

ExprPtr Parser::ParseExpr() {
  Nesting level(*this);
  level.Deeper(Peek());
  return ParseOr();
}

ExprPtr Parser::ParseOr() {
  ExprPtr left = ParseAnd();
  Nesting chain(*this);
  while (IsWord("OR")) {
    chain.Deeper(Peek());
    auto e = Make(ExprKind::Binary, Next());
    e->text = "OR";
    e->args.push_back(std::move(left));
    e->args.push_back(ParseAnd());
    left = std::move(e);
  }
  return left;
}

ExprPtr Parser::ParseAnd() {
  ExprPtr left = ParseNot();
  Nesting chain(*this);
  while (IsWord("AND")) {
    chain.Deeper(Peek());
    auto e = Make(ExprKind::Binary, Next());
    e->text = "AND";
    e->args.push_back(std::move(left));
    e->args.push_back(ParseNot());
    left = std::move(e);
  }
  return left;
}

ExprPtr Parser::ParseNot() {
  if (IsWord("NOT")) {
    Nesting level(*this);
    level.Deeper(Peek());
    auto e = Make(ExprKind::Unary, Next());
    e->text = "NOT";
    e->args.push_back(ParseNot());
    return e;
  }
  return ParseComparison();
}

ExprPtr Parser::ParseComparison() {
  ExprPtr left = ParseAdditive();
  Nesting chain(*this);
  for (;;) {
    const Token& t = Peek();
    if (t.kind == TokenKind::Symbol &&
        (t.text == "=" || t.text == "<>" || t.text == "!=" || t.text == "^=" || t.text == "<" ||
         t.text == "<=" || t.text == ">" || t.text == ">=")) {
      chain.Deeper(t);
      auto e = Make(ExprKind::Binary, Next());
      e->text = (t.text == "!=" || t.text == "^=") ? "<>" : t.text;
      e->args.push_back(std::move(left));
      if (IsWord("ANY") || IsWord("SOME") || IsWord("ALL")) Unsupported(Peek().text, Peek());
      e->args.push_back(ParseAdditive());
      left = std::move(e);
      continue;
    }
    if (IsWord("IS")) {
      chain.Deeper(Peek());
      auto e = Make(ExprKind::IsNull, Next());
      e->negated = AcceptWord("NOT");
      ExpectWord("NULL");
      e->args.push_back(std::move(left));
      left = std::move(e);
      continue;
    }
    bool negated = false;
    if (IsWord("NOT") && (IsWord("IN", 1) || IsWord("LIKE", 1) || IsWord("BETWEEN", 1))) {
      Next();
      negated = true;
    }
    if (IsWord("IN")) {
      chain.Deeper(Peek());
      const Token& at = Next();
      ExpectSymbol("(");
      ExprPtr e;
      if (IsWord("SELECT") || (IsSymbol("(") && IsWord("SELECT", 1))) {
        e = Make(ExprKind::InQuery, at);
        e->args.push_back(std::move(left));
        e->query = ParseSelect(false);
      } else {
        e = Make(ExprKind::InList, at);
        e->args.push_back(std::move(left));
        do {
          e->args.push_back(ParseExpr());
        } while (AcceptSymbol(","));
      }
      ExpectSymbol(")");
      e->negated = negated;
      left = std::move(e);
      continue;
    }
    if (IsWord("LIKE")) {
      chain.Deeper(Peek());
      auto e = Make(ExprKind::Like, Next());
      e->negated = negated;
      e->args.push_back(std::move(left));
      e->args.push_back(ParseAdditive());
      if (AcceptWord("ESCAPE")) e->args.push_back(ParseAdditive());
      left = std::move(e);
      continue;
    }
    if (IsWord("BETWEEN")) {
      chain.Deeper(Peek());
      auto e = Make(ExprKind::Between, Next());
      e->negated = negated;
      e->args.push_back(std::move(left));
      e->args.push_back(ParseAdditive());
      ExpectWord("AND");
      e->args.push_back(ParseAdditive());
      left = std::move(e);
      continue;
    }
    if (negated) Fail("esperava IN, LIKE ou BETWEEN", Peek());
    return left;
  }
}

ExprPtr Parser::ParseAdditive() {
  ExprPtr left = ParseMultiplicative();
  Nesting chain(*this);
  for (;;) {
    if (IsSymbol("||")) {
      const Token& at = Next();
      if (left->kind != ExprKind::Concat) {
        auto e = Make(ExprKind::Concat, at);
        e->args.push_back(std::move(left));
        left = std::move(e);
      }
      left->args.push_back(ParseMultiplicative());
    } else if (IsSymbol("+") || IsSymbol("-")) {
      chain.Deeper(Peek());
      auto e = Make(ExprKind::Binary, Peek());
      e->text = Next().text;
      e->args.push_back(std::move(left));
      e->args.push_back(ParseMultiplicative());
      left = std::move(e);
    } else {
      return left;
    }
  }
}

ExprPtr Parser::ParseMultiplicative() {
  ExprPtr left = ParseUnary();
  Nesting chain(*this);
  while (IsSymbol("*") || IsSymbol("/")) {
    chain.Deeper(Peek());
    auto e = Make(ExprKind::Binary, Peek());
    e->text = Next().text;
    e->args.push_back(std::move(left));
    e->args.push_back(ParseUnary());
    left = std::move(e);
  }
  if (IsSymbol("**")) Unsupported("**", Peek());
  return left;
}

ExprPtr Parser::ParseUnary() {
  if (IsSymbol("-") || IsSymbol("+")) {
    Nesting level(*this);
    level.Deeper(Peek());
    auto e = Make(ExprKind::Unary, Peek());
    e->text = Next().text;
    e->args.push_back(ParseUnary());
    return e;
  }
  return ParsePrimary();
}

ExprPtr Parser::ParsePrimary() {
  const Token& t = Peek();
  switch (t.kind) {
    case TokenKind::Number: {
      // A literal past what the engine's numbers hold would turn into
      // infinity or zero, or fail later without saying which number it was.
      double value = 0;
      const char* end = t.text.data() + t.text.size();
      if (std::from_chars(t.text.data(), end, value).ec != std::errc()) {
        throw TranslationError("Número fora do intervalo: " + t.text + " " + Where(t) +
                               " em: " + text_);
      }
      auto e = Make(ExprKind::Number, Next());
      e->text = e->at.text;
      return e;
    }
    case TokenKind::String: {
      // Oracle has no empty string: '' is NULL.
      auto e = Make(t.text.empty() ? ExprKind::Null : ExprKind::String, Next());
      e->text = e->at.text;
      return e;
    }
    case TokenKind::Parameter: {
      auto e = Make(ExprKind::Param, Next());
      e->text = e->at.text;
      return e;
    }
    case TokenKind::Symbol:
      if (t.text == "(") {
        const Token& at = Next();
        if (IsWord("SELECT") || IsWord("WITH")) {
          auto e = Make(ExprKind::Subquery, at);
          e->query = ParseSelect(false);
          ExpectSymbol(")");
          return e;
        }
        ExprPtr inner = ParseExpr();
        if (IsSymbol(",")) {
          auto tuple = Make(ExprKind::Tuple, at);
          tuple->args.push_back(std::move(inner));
          while (AcceptSymbol(",")) tuple->args.push_back(ParseExpr());
          ExpectSymbol(")");
          return tuple;
        }
        ExpectSymbol(")");
        return inner;
      }
      Fail("expressão esperada", t);
    case TokenKind::Word:
      if (t.text == "NULL") {
        auto e = Make(ExprKind::Null, Next());
        return e;
      }
      if (t.text == "CASE") return ParseCase();
      if (t.text == "EXISTS" && IsSymbol("(", 1)) {
        auto e = Make(ExprKind::Exists, Next());
        ExpectSymbol("(");
        e->query = ParseSelect(false);
        ExpectSymbol(")");
        return e;
      }
      if (t.text == "PRIOR" || t.text == "LEVEL") Unsupported(t.text, t);
      if (t.text == "DATE" && Peek(1).kind == TokenKind::String) {
        auto e = Make(ExprKind::Call, Next());
        e->names = {"TO_DATE"};
        auto literal = Make(ExprKind::String, Next());
        literal->text = literal->at.text;
        e->args.push_back(std::move(literal));
        auto mask = Make(ExprKind::String, e->at);
        mask->text = "YYYY-MM-DD";
        e->args.push_back(std::move(mask));
        return e;
      }
      if (IsReservedWord(t.text) && t.text != "LEFT" && t.text != "RIGHT")
        Fail("expressão esperada", t);
      return ParseNameOrCall();
    case TokenKind::Quoted:
      return ParseNameOrCall();
    case TokenKind::End:
      Fail("expressão esperada", t);
    case TokenKind::Comment:
      break;
  }
  Fail("expressão esperada", t);
}

ExprPtr Parser::ParseCase() {
  auto e = Make(ExprKind::Case, Next());
  if (!IsWord("WHEN")) {
    e->has_operand = true;
    e->args.push_back(ParseExpr());
  }
  if (!IsWord("WHEN")) Fail("esperava WHEN", Peek());
  while (AcceptWord("WHEN")) {
    e->args.push_back(ParseExpr());
    ExpectWord("THEN");
    e->args.push_back(ParseExpr());
  }
  if (AcceptWord("ELSE")) {
    e->has_else = true;
    e->args.push_back(ParseExpr());
  }
  ExpectWord("END");
  return e;
}

ExprPtr Parser::ParseNameOrCall() {
  const Token& at = Peek();
  // Forms with keywords inside the parentheses.
  if (at.kind == TokenKind::Word && IsSymbol("(", 1)) {
    if (at.text == "EXTRACT") {
      auto e = Make(ExprKind::Extract, Next());
      ExpectSymbol("(");
      e->text = ExpectName();
      ExpectWord("FROM");
      e->args.push_back(ParseExpr());
      ExpectSymbol(")");
      return e;
    }
    if (at.text == "CAST") {
      auto e = Make(ExprKind::Cast, Next());
      ExpectSymbol("(");
      e->args.push_back(ParseExpr());
      ExpectWord("AS");
      e->text = ExpectName();
      if (AcceptSymbol("(")) {
        do {
          e->names.push_back(Next().text);
        } while (AcceptSymbol(","));
        ExpectSymbol(")");
      }
      ExpectSymbol(")");
      return e;
    }
    if (at.text == "TRIM" &&
        (IsWord("LEADING", 2) || IsWord("TRAILING", 2) || IsWord("BOTH", 2) || IsWord("FROM", 3))) {
      auto e = Make(ExprKind::Call, Next());
      ExpectSymbol("(");
      std::string side = "BOTH";
      if (IsWord("LEADING") || IsWord("TRAILING") || IsWord("BOTH")) side = Next().text;
      ExprPtr chars;
      if (!IsWord("FROM")) chars = ParseAdditive();
      ExpectWord("FROM");
      ExprPtr subject = ParseExpr();
      ExpectSymbol(")");
      e->names = {side == "LEADING" ? "LTRIM" : side == "TRAILING" ? "RTRIM" : "TRIM"};
      e->args.push_back(std::move(subject));
      if (chars) e->args.push_back(std::move(chars));
      return e;
    }
  }
  std::size_t from = pos_;
  auto e = Make(ExprKind::Name, at);
  e->names = ParseDottedName();
  if (IsSymbol("(+)")) {
    Next();
    e->outer = true;
    return e;
  }
  if (IsSymbol("(")) {
    e->kind = ExprKind::Call;
    Next();
    if (IsSymbol("*")) {
      Next();
      e->star = true;
    } else if (!IsSymbol(")")) {
      if (AcceptWord("DISTINCT")) {
        e->distinct = true;
      } else {
        AcceptWord("ALL");
      }
      do {
        if (Peek().kind == TokenKind::Word && IsSymbol("=>", 1))
          Unsupported("argumento nomeado", Peek());
        e->args.push_back(ParseExpr());
      } while (AcceptSymbol(","));
    }
    ExpectSymbol(")");
    if (IsWord("KEEP") || IsWord("WITHIN")) Unsupported(Peek().text, Peek());
    if (IsWord("OVER")) {
      Next();
      e->over = ParseWindow();
    }
  }
  e->spelling = Spelling(from, pos_);
  return e;
}

std::unique_ptr<Window> Parser::ParseWindow() {
  auto w = std::make_unique<Window>();
  ExpectSymbol("(");
  if (IsWord("PARTITION")) {
    Next();
    ExpectWord("BY");
    do {
      w->partition_by.push_back(ParseExpr());
    } while (AcceptSymbol(","));
  }
  if (IsWord("ORDER")) {
    Next();
    ExpectWord("BY");
    w->order_by = ParseOrderList();
  }
  if (IsWord("ROWS") || IsWord("RANGE")) {
    while (!AtEnd() && !IsSymbol(")")) {
      const Token& t = Next();
      if (t.kind != TokenKind::Word && t.kind != TokenKind::Number) Fail("janela inválida", t);
      if (!w->frame.empty()) w->frame += ' ';
      w->frame += t.text;
    }
  }
  ExpectSymbol(")");
  return w;
}

}  // namespace zumar::oracle
