#include "platform/db/oracle/Plsql.h"

#include <sqlite3.h>

#include <optional>
#include <unordered_map>

#include "platform/db/oracle/Catalog.h"
#include "platform/db/oracle/Connection.h"
#include "platform/db/oracle/Emitter.h"
#include "platform/db/oracle/Typer.h"

namespace zumar::oracle {

namespace {

// Oracle's codes for the errors a handler can name.
constexpr int kNoDataFound = 1403;
constexpr int kTooManyRows = 1422;

// A piece of SQL the interpreter runs: its ?N take, in order, the values of
// `inputs` — a block bind name, or "@key" for a variable.
struct Compiled {
  std::string sql;
  std::vector<std::string> inputs;
  std::vector<std::string> columns;  // of a query
  bool calls_routines = false;
};

enum class PlKind {
  Null,
  Assign,
  Call,
  Dml,
  SelectInto,
  If,
  ForQuery,
  Nested,
  Commit,
  Rollback,
  RaiseError,
  Reraise,
  Exit,
  Return
};

struct PlStmt;
using PlList = std::vector<PlStmt>;

struct PlStmt {
  PlKind kind = PlKind::Null;
  Compiled sql;  // Assign value, Call, Dml, SelectInto, ForQuery query, Exit condition
  std::vector<std::string> targets;  // Assign target, SelectInto variables, ForQuery record columns
  std::string record;                // ForQuery record key prefix
  std::vector<Compiled> conditions;  // If/ELSIF conditions
  std::vector<PlList> branches;      // If branches (one more than conditions when there is an ELSE)
  PlList body;                       // ForQuery body
  std::shared_ptr<const Block> nested;
  Compiled code, message;      // RaiseError
  bool has_condition = false;  // Exit WHEN
};

struct Handler {
  std::vector<std::string> names;  // OTHERS, NO_DATA_FOUND, TOO_MANY_ROWS, DUP_VAL_ON_INDEX
  PlList body;
};

struct Declaration {
  std::string key;
  ValueType type = ValueType::Unknown;
  std::optional<Compiled> initial;
};

}  // namespace

struct Block {
  std::vector<Declaration> declarations;
  PlList body;
  std::vector<Handler> handlers;
};

namespace {

struct Variable {
  std::string key;
  ValueType type;
};

struct Record {
  std::string key;
  std::vector<ColumnType> columns;
  bool columns_known = false;
};

struct CompileScope {
  std::unordered_map<std::string, Variable> variables;
  std::unordered_map<std::string, Record> records;
};

class BlockParser {
 public:
  BlockParser(Parser& p, Catalog catalog, Target target, std::vector<std::string>& parameters,
              std::vector<ValueType>& types)
      : p_(p),
        catalog_(std::move(catalog)),
        target_(target),
        parameters_(parameters),
        types_(types) {}

  std::shared_ptr<const Block> Top() {
    auto block = ParseBlock();
    if (!p_.AtEnd()) p_.Fail("texto a mais depois do bloco", p_.Peek());
    return block;
  }

  bool cacheable = true;

 private:
  std::shared_ptr<const Block> ParseBlock() {
    auto block = std::make_shared<Block>();
    scopes_.emplace_back();
    if (p_.AcceptWord("DECLARE")) {
      while (!p_.IsWord("BEGIN")) block->declarations.push_back(ParseDeclaration());
    }
    p_.ExpectWord("BEGIN");
    block->body = ParseList({"EXCEPTION", "END"});
    if (block->body.empty()) p_.Fail("bloco sem comandos", p_.Peek());
    if (p_.AcceptWord("EXCEPTION")) {
      while (p_.AcceptWord("WHEN")) {
        Handler h;
        do {
          std::string name = p_.ExpectName();
          if (name != "OTHERS" && name != "NO_DATA_FOUND" && name != "TOO_MANY_ROWS" &&
              name != "DUP_VAL_ON_INDEX") {
            p_.Unsupported("exceção " + name, p_.Peek());
          }
          h.names.push_back(name);
        } while (p_.AcceptWord("OR"));
        p_.ExpectWord("THEN");
        ++in_handler_;
        h.body = ParseList({"WHEN", "END"});
        --in_handler_;
        block->handlers.push_back(std::move(h));
      }
    }
    p_.ExpectWord("END");
    if (p_.Peek().kind == TokenKind::Word && !p_.IsSymbol(";")) p_.Next();  // END label
    p_.ExpectSymbol(";");
    scopes_.pop_back();
    return block;
  }

  Declaration ParseDeclaration() {
    const Token& at = p_.Peek();
    std::string name = p_.ExpectName();
    if (p_.IsWord("CURSOR") || p_.IsWord("TYPE") || p_.IsWord("EXCEPTION") || name == "CURSOR" ||
        name == "TYPE" || name == "PROCEDURE" || name == "FUNCTION" || name == "PRAGMA") {
      p_.Unsupported("declaração " + name, at);
    }
    bool constant = p_.AcceptWord("CONSTANT");
    ValueType type = ParseType();
    if (p_.IsWord("EXCEPTION")) p_.Unsupported("exceção declarada", at);
    p_.AcceptWord("NOT") && (p_.ExpectWord("NULL"), true);
    Declaration d;
    d.key = "@" + name + "#" + std::to_string(++counter_);
    d.type = type;
    if (p_.AcceptSymbol(":=") || p_.AcceptWord("DEFAULT")) {
      d.initial = CompileExpr(*p_.ParseExpr(), false);
    } else if (constant) {
      p_.Fail("constante sem valor", p_.Peek());
    }
    p_.ExpectSymbol(";");
    scopes_.back().variables[name] = Variable{d.key, type};
    return d;
  }

  ValueType ParseType() {
    const Token& at = p_.Peek();
    std::vector<std::string> names = p_.ParseDottedName();
    if (p_.IsSymbol("%")) {
      p_.Next();
      std::string attribute = p_.ExpectName();
      if (attribute != "TYPE" || names.size() < 2) p_.Unsupported("%" + attribute, at);
      auto table = SqliteName(std::vector<std::string>(names.begin(), names.end() - 1));
      auto columns = catalog_.Columns(table);
      if (!columns) {
        cacheable = false;
        return ValueType::Unknown;
      }
      for (const auto& c : *columns) {
        if (c.name == names.back()) return c.type;
      }
      p_.Fail("coluna inexistente em %TYPE", at);
    }
    std::string declared = names.back();
    if (p_.AcceptSymbol("(")) {
      declared += "(";
      do {
        declared += p_.Next().text;
        if (p_.IsWord("CHAR") || p_.IsWord("BYTE")) p_.Next();
        if (p_.IsSymbol(",")) declared += ",";
      } while (p_.AcceptSymbol(","));
      p_.ExpectSymbol(")");
      declared += ")";
    }
    if (names.size() != 1) p_.Unsupported("tipo " + declared, at);
    if (declared == "BOOLEAN" || declared == "PLS_INTEGER" || declared == "BINARY_INTEGER") {
      return ValueType::Integer;
    }
    ColumnType t = ParseDeclaredType("", declared);
    if (t.type == ValueType::Unknown) p_.Unsupported("tipo " + declared, at);
    return t.type;
  }

  PlList ParseList(std::initializer_list<std::string_view> stops) {
    PlList list;
    for (;;) {
      for (auto stop : stops) {
        if (p_.IsWord(stop)) return list;
      }
      if (p_.AtEnd()) p_.Fail("esperava END", p_.Peek());
      list.push_back(ParseStatement());
    }
  }

  PlStmt ParseStatement() {
    const Token& at = p_.Peek();
    // Blocks, IFs and loops nest statements inside statements.
    Parser::Nesting level(p_);
    level.Deeper(at);
    PlStmt s;
    if (p_.IsWord("BEGIN") || p_.IsWord("DECLARE")) {
      s.kind = PlKind::Nested;
      s.nested = ParseBlock();
      return s;
    }
    if (p_.AcceptWord("NULL")) {
      s.kind = PlKind::Null;
    } else if (p_.AcceptWord("IF")) {
      s.kind = PlKind::If;
      s.conditions.push_back(CompileExpr(*p_.ParseExpr(), true));
      p_.ExpectWord("THEN");
      s.branches.push_back(ParseList({"ELSIF", "ELSE", "END"}));
      while (p_.AcceptWord("ELSIF")) {
        s.conditions.push_back(CompileExpr(*p_.ParseExpr(), true));
        p_.ExpectWord("THEN");
        s.branches.push_back(ParseList({"ELSIF", "ELSE", "END"}));
      }
      if (p_.AcceptWord("ELSE")) s.branches.push_back(ParseList({"END"}));
      p_.ExpectWord("END");
      p_.ExpectWord("IF");
    } else if (p_.IsWord("FOR")) {
      ParseFor(s);
    } else if (p_.IsWord("LOOP") || p_.IsWord("WHILE") || p_.IsWord("GOTO") || p_.IsWord("OPEN") ||
               p_.IsWord("FETCH") || p_.IsWord("CLOSE") || p_.IsWord("EXECUTE") ||
               p_.IsWord("CASE") || p_.IsWord("SAVEPOINT") || p_.IsWord("MERGE") ||
               p_.IsWord("FORALL")) {
      p_.Unsupported(at.text, at);
    } else if (p_.AcceptWord("COMMIT")) {
      p_.AcceptWord("WORK");
      s.kind = PlKind::Commit;
    } else if (p_.AcceptWord("ROLLBACK")) {
      p_.AcceptWord("WORK");
      if (p_.IsWord("TO")) p_.Unsupported("ROLLBACK TO", p_.Peek());
      s.kind = PlKind::Rollback;
    } else if (p_.AcceptWord("EXIT")) {
      if (loops_ == 0) p_.Fail("EXIT fora de um laço", at);
      s.kind = PlKind::Exit;
      if (p_.AcceptWord("WHEN")) {
        s.has_condition = true;
        s.sql = CompileExpr(*p_.ParseExpr(), true);
      }
    } else if (p_.AcceptWord("RETURN")) {
      s.kind = PlKind::Return;
    } else if (p_.IsWord("RAISE")) {
      p_.Next();
      if (!p_.IsSymbol(";")) p_.Unsupported("RAISE de exceção nomeada", p_.Peek());
      if (in_handler_ == 0) p_.Fail("RAISE fora de um tratador de exceção", at);
      s.kind = PlKind::Reraise;
    } else if (p_.IsWord("RAISE_APPLICATION_ERROR")) {
      p_.Next();
      s.kind = PlKind::RaiseError;
      p_.ExpectSymbol("(");
      s.code = CompileExpr(*p_.ParseExpr(), false);
      p_.ExpectSymbol(",");
      s.message = CompileExpr(*p_.ParseExpr(), false);
      if (p_.AcceptSymbol(",")) p_.ParseExpr();
      p_.ExpectSymbol(")");
    } else if (p_.IsWord("SELECT") || p_.IsWord("INSERT") || p_.IsWord("UPDATE") ||
               p_.IsWord("DELETE")) {
      ParseDml(s);
    } else if (at.kind == TokenKind::Parameter) {
      p_.Unsupported("atribuição a parâmetro", at);
    } else if (at.kind == TokenKind::Word || at.kind == TokenKind::Quoted) {
      std::size_t mark = p_.Mark();
      std::vector<std::string> names = p_.ParseDottedName();
      if (p_.AcceptSymbol(":=")) {
        auto v = Lookup(names);
        if (!v) p_.Fail("variável não declarada " + SqliteName(names), at);
        s.kind = PlKind::Assign;
        s.targets = {v->first};
        s.sql = CompileExpr(*p_.ParseExpr(), false);
      } else {
        p_.Reset(mark);
        ExprPtr call = p_.ParseExpr();
        bool routine = (call->kind == ExprKind::Call || call->kind == ExprKind::Name) &&
                       call->names.size() > 1;
        if (!routine) p_.Unsupported("comando", at);
        if (call->kind == ExprKind::Name) call->kind = ExprKind::Call;
        s.kind = PlKind::Call;
        s.sql = CompileExpr(*call, false);
      }
    } else {
      p_.Fail("comando esperado", at);
    }
    p_.ExpectSymbol(";");
    return s;
  }

  void ParseFor(PlStmt& s) {
    p_.ExpectWord("FOR");
    std::string name = p_.ExpectName();
    p_.ExpectWord("IN");
    if (!p_.IsSymbol("(") || !p_.IsWord("SELECT", 1))
      p_.Unsupported("FOR sem consulta entre parênteses", p_.Peek());
    p_.ExpectSymbol("(");
    Statement query = p_.ParseDml(false);
    p_.ExpectSymbol(")");
    p_.ExpectWord("LOOP");
    s.kind = PlKind::ForQuery;
    s.sql = CompileStatement(query);
    Record record;
    record.key = "@" + name + "#" + std::to_string(++counter_);
    record.columns = query.select->columns;
    record.columns_known = !record.columns.empty();
    s.record = record.key;
    for (const auto& c : record.columns) s.targets.push_back(c.name);
    scopes_.emplace_back();
    scopes_.back().records[name] = record;
    ++loops_;
    s.body = ParseList({"END"});
    --loops_;
    scopes_.pop_back();
    p_.ExpectWord("END");
    p_.ExpectWord("LOOP");
  }

  void ParseDml(PlStmt& s) {
    Statement st = p_.ParseDml(true);
    if (st.kind == StatementKind::Select) {
      if (st.select->into.empty()) p_.Unsupported("SELECT sem INTO num bloco", st.select->at);
      s.kind = PlKind::SelectInto;
      for (const auto& target : st.select->into) {
        if (target->kind != ExprKind::Name) p_.Fail("destino de INTO inválido", target->at);
        auto v = Lookup(target->names);
        if (!v) p_.Fail("variável não declarada " + SqliteName(target->names), target->at);
        s.targets.push_back(v->first);
      }
    } else {
      s.kind = PlKind::Dml;
    }
    s.sql = CompileStatement(st);
    if (s.kind == PlKind::SelectInto && !s.sql.columns.empty() &&
        s.sql.columns.size() != s.targets.size()) {
      p_.Fail("INTO com número de variáveis diferente do de colunas", st.select->at);
    }
  }

  std::optional<std::pair<std::string, ValueType>> Lookup(const std::vector<std::string>& names) {
    for (auto it = scopes_.rbegin(); it != scopes_.rend(); ++it) {
      if (names.size() == 1) {
        if (auto v = it->variables.find(names[0]); v != it->variables.end()) {
          return std::make_pair(v->second.key, v->second.type);
        }
      }
      if (names.size() == 2) {
        if (auto r = it->records.find(names[0]); r != it->records.end()) {
          for (const auto& c : r->second.columns) {
            if (c.name == names[1]) return std::make_pair(r->second.key + "." + c.name, c.type);
          }
          if (!r->second.columns_known)
            return std::make_pair(r->second.key + "." + names[1], ValueType::Unknown);
        }
      }
    }
    return std::nullopt;
  }

  TypingContext Context(std::vector<std::string>& inputs, std::vector<ValueType>& types) {
    TypingContext cx;
    cx.catalog = &catalog_;
    cx.text = p_.text();
    cx.parameters = &inputs;
    cx.parameter_types = &types;
    cx.variable = [this](const std::vector<std::string>& names) { return Lookup(names); };
    return cx;
  }

  // The block's bind parameters take the types their statements give them.
  void NoteBinds(const std::vector<std::string>& inputs, const std::vector<ValueType>& types) {
    types_.resize(parameters_.size(), ValueType::Unknown);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      if (inputs[i][0] == '@') continue;
      auto index = static_cast<std::size_t>(ParameterIndex(parameters_, types_, inputs[i]));
      if (types_[index] == ValueType::Unknown && i < types.size()) types_[index] = types[i];
    }
  }

  static void CheckResolved(const Expr& e, const Parser& p) {
    if (e.kind == ExprKind::Column) p.Fail("variável não declarada " + e.names.back(), e.at);
    if (e.kind == ExprKind::Subquery || e.kind == ExprKind::Exists || e.kind == ExprKind::InQuery) {
      for (const auto& a : e.args) CheckResolved(*a, p);
      return;
    }
    for (const auto& a : e.args) {
      if (a) CheckResolved(*a, p);
    }
  }

  Compiled CompileExpr(Expr& e, bool condition) {
    Compiled c;
    std::vector<ValueType> types;
    TypingContext cx = Context(c.inputs, types);
    TypeLooseExpr(e, cx);
    CheckResolved(e, p_);
    if (!cx.all_tables_known) cacheable = false;
    std::string sql = EmitExpression(e, p_.text(), target_);
    c.calls_routines = cx.calls_routines;
    c.sql = condition ? "SELECT CASE WHEN " + sql + " THEN 1 ELSE 0 END" : "SELECT " + sql;
    NoteBinds(c.inputs, types);
    return c;
  }

  Compiled CompileStatement(Statement& st) {
    Compiled c;
    std::vector<ValueType> types;
    TypingContext cx = Context(c.inputs, types);
    TypeStatement(st, cx);
    if (!cx.all_tables_known) cacheable = false;
    c.sql = EmitStatement(st, p_.text(), target_);
    c.calls_routines = cx.calls_routines;
    if (st.kind == StatementKind::Select) {
      for (const auto& col : st.select->columns) c.columns.push_back(col.name);
    }
    NoteBinds(c.inputs, types);
    return c;
  }

  Parser& p_;
  Catalog catalog_;
  Target target_;
  std::vector<std::string>& parameters_;
  std::vector<ValueType>& types_;
  std::vector<CompileScope> scopes_;
  int counter_ = 0;
  int loops_ = 0;
  int in_handler_ = 0;
};

// ---- running ----

struct ExitLoop {};
struct ReturnFromBlock {};

// A statement held for the whole run of a block: each use resets it and
// clears its bindings, so a loop pays the engine's preparation once, and the
// connection keeps it for the block's next run.
class Prepared {
 public:
  Prepared(sqlite3* db, StatementCache& cache, const std::string& sql)
      : db_(db), cache_(cache), stmt_(cache.Take(db, sql)) {}
  ~Prepared() { cache_.Give(stmt_); }
  Prepared(const Prepared&) = delete;
  Prepared& operator=(const Prepared&) = delete;
  sqlite3* db() const { return db_; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3* db_;
  StatementCache& cache_;
  sqlite3_stmt* stmt_;
};

// One use of a prepared statement; the statement is reset when the use ends,
// also on error, so no read stays open across a COMMIT or a savepoint.
class Statement {
 public:
  explicit Statement(const Prepared& prepared) : db_(prepared.db()), stmt_(prepared.get()) {}
  ~Statement() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }
  bool Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) ThrowEngineError(db_, rc, "");
    return false;
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_;
};

SqlValue Read(sqlite3_stmt* stmt, int column) {
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
      return std::int64_t{sqlite3_column_int64(stmt, column)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(stmt, column);
    case SQLITE_TEXT:
      return std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                         static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
    case SQLITE_BLOB: {
      const auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt, column));
      return Blob(p, p + sqlite3_column_bytes(stmt, column));
    }
    default:
      return std::monostate{};
  }
}

// The embedded engine's side of a block's run: its statements held for the
// run (and kept on the connection), keyed by their text: the tree's texts
// live as long as the block, and the savepoint statements repeat the same
// few texts.
class SqliteConnection final : public BlockConnection {
 public:
  explicit SqliteConnection(sqlite3* db) : db_(db), statements_(StateOf(db).statements) {}

  void Run(const std::string& sql, std::span<const SqlValue> values, std::size_t max_rows,
           Result& out) override {
    if (Turn(sql)) {
      out.rows.clear();
      out.changes = 0;
      return;
    }
    Statement st(Prepare(sql));
    for (std::size_t i = 0; i < values.size(); ++i)
      BindValue(st.get(), static_cast<int>(i + 1), values[i]);
    out.rows.clear();
    const int count = sqlite3_column_count(st.get());
    if (max_rows > 0) {
      out.columns.clear();
      for (int i = 0; i < count; ++i) out.columns.emplace_back(sqlite3_column_name(st.get(), i));
    }
    // No step past the rows asked for: a query reads no further than it must.
    bool row = st.Step();
    while (row && out.rows.size() < max_rows) {
      std::vector<SqlValue> values_of_row;
      values_of_row.reserve(static_cast<std::size_t>(count));
      for (int i = 0; i < count; ++i) values_of_row.push_back(Read(st.get(), i));
      out.rows.push_back(std::move(values_of_row));
      if (out.rows.size() == max_rows) break;
      row = st.Step();
    }
    out.changes = sqlite3_changes64(db_);
  }

  bool InTransaction() override { return sqlite3_get_autocommit(db_) == 0; }

 private:
  // A block run alone on the file holds its write lock from the start, as a
  // transaction meant to write does: a read lock its first statements took
  // could not become a write lock while another process waits to commit, and
  // its first write would fail at once with "database is locked" instead of
  // waiting its turn. Releasing the savepoint that opened the transaction
  // commits it; a COMMIT the block runs ends it earlier, and the savepoint
  // taken after that opens the next one the same way.
  bool Turn(const std::string& sql) {
    static constexpr std::string_view kSavepoint = "SAVEPOINT ", kRelease = "RELEASE ";
    if (sql.rfind(kSavepoint, 0) == 0 && sqlite3_get_autocommit(db_) != 0 &&
        sqlite3_db_readonly(db_, "main") != 1) {
      Exec("BEGIN IMMEDIATE");
      try {
        Exec(sql);
      } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
      }
      opened_by_ = sql.substr(kSavepoint.size());
      return true;
    }
    if (opened_by_.empty() || sql.rfind(kRelease, 0) != 0 ||
        std::string_view(sql).substr(kRelease.size()) != opened_by_)
      return false;
    opened_by_.clear();
    Exec(sql);
    if (sqlite3_get_autocommit(db_) != 0) return true;
    try {
      Exec("COMMIT");
    } catch (...) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
    return true;
  }
  void Exec(const std::string& sql) {
    if (const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
      ThrowEngineError(db_, rc, sql);
  }

  const Prepared& Prepare(const std::string& sql) {
    auto it = prepared_.find(sql);
    if (it == prepared_.end())
      it = prepared_.emplace(sql, std::make_unique<Prepared>(db_, statements_, sql)).first;
    return *it->second;
  }

  sqlite3* db_;
  StatementCache& statements_;
  std::unordered_map<std::string, std::unique_ptr<Prepared>> prepared_;
  std::string opened_by_;  // the savepoint that opened the transaction
};

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto up = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    if (up(a[i]) != up(b[i])) return false;
  }
  return true;
}

class Interpreter {
 public:
  Interpreter(BlockConnection& connection, const std::vector<std::string>& names,
              std::span<const SqlValue> binds)
      : connection_(connection), names_(names), binds_(binds) {}

  std::int64_t changes = 0;
  std::string savepoint;

  void Run(const Block& block) {
    try {
      for (const auto& d : block.declarations)
        env_[d.key] = d.initial ? Value(*d.initial) : SqlValue{};
      RunList(block.body);
    } catch (const DatabaseError& error) {
      const Handler* handler = Find(block, error);
      if (handler == nullptr) throw;
      errors_.push_back(error);
      try {
        RunList(handler->body);
      } catch (...) {
        errors_.pop_back();
        throw;
      }
      errors_.pop_back();
    }
  }

 private:
  static const Handler* Find(const Block& block, const DatabaseError& error) {
    for (const auto& h : block.handlers) {
      for (const auto& name : h.names) {
        std::string text = error.what();
        if (name == "OTHERS" || (name == "NO_DATA_FOUND" && error.code() == kNoDataFound) ||
            (name == "TOO_MANY_ROWS" && error.code() == kTooManyRows) ||
            (name == "DUP_VAL_ON_INDEX" && (error.code() == kDuplicateKey ||
                                            (error.code() == SQLITE_CONSTRAINT &&
                                             (text.find("UNIQUE") != std::string::npos ||
                                              text.find("PRIMARY KEY") != std::string::npos))))) {
          return &h;
        }
      }
    }
    return nullptr;
  }

  void RunList(const PlList& list) {
    for (const auto& s : list) RunStatement(s);
  }

  void RunStatement(const PlStmt& s) {
    switch (s.kind) {
      case PlKind::Null:
        return;
      case PlKind::Assign:
        Atomically(s.sql, [&] { env_[s.targets[0]] = Value(s.sql); });
        return;
      case PlKind::Call:
        Atomically(s.sql, [&] { Value(s.sql); });
        return;
      case PlKind::Dml:
        Atomically(s.sql, [&] { changes = Query(s.sql, 0).changes; });
        return;
      case PlKind::SelectInto: {
        // A second row is read only to tell that there is one.
        auto& rows = Query(s.sql, 2).rows;
        if (rows.empty()) throw DatabaseError(kNoDataFound, "ORA-01403: dados não encontrados");
        std::vector<SqlValue> row = std::move(rows[0]);
        if (rows.size() > 1) {
          throw DatabaseError(
              kTooManyRows,
              "ORA-01422: a extração exata retorna mais do que o número solicitado de linhas");
        }
        if (row.size() != s.targets.size()) {
          throw DatabaseError(SQLITE_ERROR, "INTO com número de variáveis diferente do de colunas");
        }
        for (std::size_t i = 0; i < row.size(); ++i) env_[s.targets[i]] = row[i];
        return;
      }
      case PlKind::If:
        for (std::size_t i = 0; i < s.conditions.size(); ++i) {
          if (IsTrue(Value(s.conditions[i]))) return RunList(s.branches[i]);
        }
        if (s.branches.size() > s.conditions.size()) RunList(s.branches.back());
        return;
      case PlKind::ForQuery: {
        // The rows are read before the body runs: the body may change the tables it reads.
        BlockConnection::Result read;
        Run(s.sql, static_cast<std::size_t>(-1), read);
        std::vector<std::vector<SqlValue>> rows = std::move(read.rows);
        std::vector<std::string> columns = std::move(read.columns);
        // The record's fields are found once; each row only assigns them.
        std::vector<SqlValue*> fields;
        for (auto& column : columns) {
          for (auto& ch : column)
            ch = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
          fields.push_back(&env_[s.record + "." + column]);
        }
        for (auto& row : rows) {
          for (std::size_t i = 0; i < fields.size(); ++i) *fields[i] = std::move(row[i]);
          try {
            RunList(s.body);
          } catch (const ExitLoop&) {
            break;
          }
        }
        return;
      }
      case PlKind::Nested:
        Run(*s.nested);
        return;
      case PlKind::Commit:
      case PlKind::Rollback:
        EndTransaction(s.kind == PlKind::Commit);
        return;
      case PlKind::RaiseError: {
        SqlValue code = Value(s.code);
        SqlValue message = Value(s.message);
        std::int64_t n = std::holds_alternative<std::int64_t>(code) ? std::get<std::int64_t>(code)
                         : std::holds_alternative<double>(code)
                             ? static_cast<std::int64_t>(std::get<double>(code))
                             : 0;
        if (n > -20000 || n < -20999)
          throw DatabaseError(21000, "ORA-21000: código de erro fora da faixa -20000 a -20999");
        std::string text =
            std::holds_alternative<std::string>(message) ? std::get<std::string>(message) : "";
        throw DatabaseError(static_cast<int>(-n), "ORA" + std::to_string(n) + ": " + text);
      }
      case PlKind::Reraise:
        throw errors_.back();
      case PlKind::Exit:
        if (!s.has_condition || IsTrue(Value(s.sql))) throw ExitLoop{};
        return;
      case PlKind::Return:
        throw ReturnFromBlock{};
    }
  }

  // A routine may write several rows before it fails; like any statement in
  // Oracle, a failing call leaves nothing of its own behind. A statement that
  // calls no routine needs no savepoint: the engine undoes a failing statement
  // whole by itself.
  template <class Body>
  void Atomically(const Compiled& c, Body&& body) {
    if (!c.calls_routines) return body();
    Exec("SAVEPOINT ORA_STATEMENT");
    try {
      body();
    } catch (...) {
      try {
        Exec("ROLLBACK TO ORA_STATEMENT");
        Exec("RELEASE ORA_STATEMENT");
      } catch (const DatabaseError&) {
      }
      throw;
    }
    Exec("RELEASE ORA_STATEMENT");
  }

  // COMMIT and ROLLBACK end the caller's transaction, as in Oracle; the rest
  // of the block then runs under a savepoint of its own again.
  void EndTransaction(bool commit) {
    if (connection_.InTransaction()) Exec(commit ? "COMMIT" : "ROLLBACK");
    Exec("SAVEPOINT " + savepoint);
  }

  void Exec(const std::string& sql) { connection_.Run(sql, {}, 0, result_); }

  // Runs a compiled piece with its values into the interpreter's one buffer,
  // valid until the next statement.
  BlockConnection::Result& Query(const Compiled& c, std::size_t max_rows) {
    Run(c, max_rows, result_);
    return result_;
  }

  void Run(const Compiled& c, std::size_t max_rows, BlockConnection::Result& out) {
    values_.clear();
    Bind(c);
    connection_.Run(c.sql, values_, max_rows, out);
  }

  static bool IsTrue(const SqlValue& v) {
    return std::holds_alternative<std::int64_t>(v) && std::get<std::int64_t>(v) != 0;
  }

  void Bind(const Compiled& c) {
    for (std::size_t i = 0; i < c.inputs.size(); ++i) {
      const std::string& name = c.inputs[i];
      const SqlValue* v = nullptr;
      if (name[0] == '@') {
        auto it = env_.find(name);
        static const SqlValue kNull;
        v = it == env_.end() ? &kNull : &it->second;
      } else {
        for (std::size_t k = 0; k < names_.size(); ++k) {
          if (SameName(names_[k], name)) v = k < binds_.size() ? &binds_[k] : nullptr;
        }
        if (v == nullptr) throw DatabaseError(SQLITE_RANGE, "Parâmetro sem valor: " + name);
      }
      values_.push_back(*v);
    }
  }

  SqlValue Value(const Compiled& c) {
    auto& rows = Query(c, 1).rows;
    if (rows.empty()) return std::monostate{};
    return std::move(rows[0][0]);
  }

  BlockConnection& connection_;
  const std::vector<std::string>& names_;
  std::span<const SqlValue> binds_;
  std::unordered_map<std::string, SqlValue> env_;
  std::vector<DatabaseError> errors_;
  std::vector<SqlValue> values_;
  BlockConnection::Result result_;
};

// Blocks run from inside a routine of another block get savepoints of their own.
thread_local int block_depth = 0;

}  // namespace

std::shared_ptr<const Block> ParseBlock(Parser& parser, sqlite3* db,
                                        std::vector<std::string>& parameters,
                                        std::vector<ValueType>& types, bool& cacheable) {
  return ParseBlock(parser, Catalog(db), Target::SQLite, parameters, types, cacheable);
}

std::shared_ptr<const Block> ParseBlock(Parser& parser, Catalog catalog, Target target,
                                        std::vector<std::string>& parameters,
                                        std::vector<ValueType>& types, bool& cacheable) {
  BlockParser bp(parser, std::move(catalog), target, parameters, types);
  auto block = bp.Top();
  cacheable = bp.cacheable;
  return block;
}

namespace {

void CollectStatements(const PlList& list, std::vector<std::string>& out);

void CollectStatements(const Block& block, std::vector<std::string>& out) {
  for (const auto& d : block.declarations)
    if (d.initial) out.push_back(d.initial->sql);
  CollectStatements(block.body, out);
  for (const auto& h : block.handlers) CollectStatements(h.body, out);
}

void CollectStatements(const PlList& list, std::vector<std::string>& out) {
  for (const auto& s : list) {
    for (const Compiled* c : {&s.sql, &s.code, &s.message})
      if (!c->sql.empty()) out.push_back(c->sql);
    for (const auto& c : s.conditions) out.push_back(c.sql);
    for (const auto& branch : s.branches) CollectStatements(branch, out);
    CollectStatements(s.body, out);
    if (s.nested) CollectStatements(*s.nested, out);
  }
}

}  // namespace

std::vector<std::string> BlockStatements(const Block& block) {
  std::vector<std::string> out;
  CollectStatements(block, out);
  return out;
}

std::int64_t RunBlock(sqlite3* db, const Block& block, const std::vector<std::string>& names,
                      std::span<const SqlValue> params) {
  SqliteConnection connection(db);
  return RunBlock(connection, block, names, params);
}

std::int64_t RunBlock(BlockConnection& connection, const Block& block,
                      const std::vector<std::string>& names, std::span<const SqlValue> params) {
  Interpreter interpreter(connection, names, params);
  // The block is one statement for the caller: when it fails, none of its own
  // work stays, and what the caller did before it does.
  interpreter.savepoint = "ORA_BLOCK_" + std::to_string(block_depth);
  BlockConnection::Result ignored;
  auto exec = [&](const std::string& sql) { connection.Run(sql, {}, 0, ignored); };
  exec("SAVEPOINT " + interpreter.savepoint);
  ++block_depth;
  try {
    try {
      interpreter.Run(block);
    } catch (const ReturnFromBlock&) {
    }
  } catch (...) {
    --block_depth;
    try {
      exec("ROLLBACK TO " + interpreter.savepoint);
      exec("RELEASE " + interpreter.savepoint);
    } catch (const DatabaseError&) {
    }
    throw;
  }
  --block_depth;
  exec("RELEASE " + interpreter.savepoint);
  return interpreter.changes;
}

}  // namespace zumar::oracle
