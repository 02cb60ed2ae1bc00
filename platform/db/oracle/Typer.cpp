/*
 * Walks a parsed statement and completes its tree in place: it settles what each name stands for,
 * gives expressions a value type, fills in the columns of tables and queries, and picks out the
 * (+) and ROWNUM conditions. A query's sources are loaded before its expressions, because names
 * are looked up in a chain of Scopes that runs from the innermost query outwards. Parameters sit
 * in lists of the caller's context shared by the whole walk, and one without a type takes the
 * first known type it meets through Expect. Unknown is a valid outcome and means the type is still
 * open. What cannot be translated ends the walk with a TranslationError that gives its position.
 */
#include "platform/db/oracle/Typer.h"

#include <algorithm>
#include <array>
#include <functional>

#include "platform/db/oracle/Formats.h"
#include "platform/db/oracle/FunctionTable.h"

namespace zumar::oracle {
namespace {

// ResolveName tests these before anything else, so an unqualified USER is the pseudo-column even
// when a source has a column of that name.
constexpr std::array<std::string_view, 5> kPseudoColumns = {"SYSDATE", "USER", "UID", "ROWNUM",
                                                            "SYSTIMESTAMP"};

// Ignores case for ASCII letters only; accented letters are compared byte by byte, so "é" and "É"
// differ.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

// A type with only its kind set. Building a fresh one keeps the name and size of an operand's
// column out of the result.
ColumnType Of(ValueType t) {
  ColumnType c;
  c.type = t;
  return c;
}

// One level of name lookup; parent is the enclosing query, which is how a correlated subquery
// reaches outer columns. The sources are not owned and must outlive the scope. When order_by is
// set, select must be set too, as ResolveName reads it without a test.
struct Scope {
  const Scope* parent = nullptr;
  std::vector<Source*> sources;
  const Select* select = nullptr;  // for select-list aliases in ORDER BY
  bool order_by = false;
};

// The name a resolved column carries as its qualifier: for S.CLIENTE without an alias it is
// CLIENTE. A subquery without an alias has none, and the result is empty.
std::string EffectiveAlias(const Source& s) {
  if (!s.alias.empty()) return s.alias;
  if (s.kind == SourceKind::Table || s.kind == SourceKind::Dual || s.kind == SourceKind::Catalog) {
    return s.names.back();
  }
  return {};
}

// An alias hides the table's own name: after FROM S.CLIENTE C only C matches. Without the alias
// both CLIENTE and S.CLIENTE do.
bool SourceMatches(const Source& s, const std::vector<std::string>& qualifier) {
  if (!s.alias.empty()) return qualifier.size() == 1 && SameName(qualifier[0], s.alias);
  if (s.names.empty()) return false;
  if (qualifier.size() == 1) return SameName(qualifier[0], s.names.back());
  if (qualifier.size() == s.names.size()) {
    for (std::size_t i = 0; i < qualifier.size(); ++i) {
      if (!SameName(qualifier[i], s.names[i])) return false;
    }
    return true;
  }
  return false;
}

// Null also comes back for a source whose columns were not found in the catalogue, so check
// columns_known before treating it as a missing column.
const ColumnType* FindColumn(const Source& s, std::string_view name) {
  for (const auto& c : s.columns) {
    if (SameName(c.name, name)) return &c;
  }
  return nullptr;
}

// The columns ALL_TAB_COLUMNS offers over the catalogue.
std::vector<ColumnType> CatalogColumns() {
  std::vector<ColumnType> cols;
  for (auto [name, type] : std::initializer_list<std::pair<const char*, ValueType>>{
           {"OWNER", ValueType::Text},
           {"TABLE_NAME", ValueType::Text},
           {"COLUMN_NAME", ValueType::Text},
           {"DATA_TYPE", ValueType::Text},
           {"DATA_LENGTH", ValueType::Integer},
           {"DATA_PRECISION", ValueType::Integer},
           {"DATA_SCALE", ValueType::Integer},
           {"NULLABLE", ValueType::Text},
           {"COLUMN_ID", ValueType::Integer}}) {
    ColumnType c;
    c.name = name;
    c.type = type;
    cols.push_back(c);
  }
  return cols;
}

class Typer {
 public:
  explicit Typer(TypingContext& context) : cx_(context) {}

  // Being [[noreturn]] is relied on: callers go on as if the refused case were gone, as Call does
  // after its null test of the function entry.
  [[noreturn]] void Unsupported(const std::string& construct, const Token& at) const {
    throw TranslationError("Construção não suportada: " + construct + " " + Where(at) +
                           " em: " + std::string(cx_.text));
  }

  // The parameter's type is written oracle::Statement because inside the class the plain name
  // means this method. Blocks, no-ops and other kinds pass through untouched.
  void Statement(oracle::Statement& st) {
    switch (st.kind) {
      case StatementKind::Select:
        SelectQuery(*st.select, nullptr);
        break;
      case StatementKind::Insert:
        InsertStatement(*st.insert);
        break;
      case StatementKind::Update:
        UpdateStatement(*st.update);
        break;
      case StatementKind::Delete:
        DeleteStatement(*st.del);
        break;
      case StatementKind::Block:
      case StatementKind::NoOp:
      case StatementKind::Other:
        break;
    }
  }

  // Types an expression that belongs to no query. With a null scope no column is in reach, so a
  // plain name ends as a pseudo-column, a variable or a column without a table.
  void Loose(Expr& e) { Type(e, nullptr); }

  // Types the first query, then each compound arm, then ORDER BY, which needs the finished result
  // columns. The parent scope is null for an outermost query.
  void SelectQuery(Select& s, const Scope* parent) {
    Core(s, parent);
    for (auto& [op, arm] : s.compound) {
      Core(*arm, parent);
      // An empty column list means the columns are not known, so the counts are compared only when
      // both lists are filled.
      if (arm->columns.size() != s.columns.size() && !arm->columns.empty() && !s.columns.empty()) {
        Unsupported(op + " com número diferente de colunas", arm->at);
      }
      for (std::size_t i = 0; i < s.columns.size() && i < arm->columns.size(); ++i) {
        // The first query names the result, but an open type is filled from the first arm that
        // knows it: SELECT NULL joined by UNION with SELECT 1 gives an Integer column.
        if (s.columns[i].type == ValueType::Unknown) s.columns[i].type = arm->columns[i].type;
      }
    }
    // The ORDER BY of a compound query names its result columns.
    Scope order;
    order.parent = parent;
    order.select = &s;
    order.order_by = true;
    // A plain query may also sort by columns it does not select, so its sources are added; a
    // compound one has no single set of sources.
    if (s.compound.empty()) {
      for (auto& src : s.from) order.sources.push_back(src.get());
    }
    for (auto& item : s.order_by) Type(*item.expr, &order);
  }

 private:
  // Types one query without its compound arms or ORDER BY. The order counts: sources first, then
  // join conditions and WHERE, then grouping, and the select list last, which fills s.columns.
  void Core(Select& s, const Scope* parent) {
    Scope scope;
    scope.parent = parent;
    scope.select = &s;
    for (auto& src : s.from) {
      // Given the parent and not this scope, so a subquery in FROM does not see its neighbours.
      SourceOf(*src, parent);
      scope.sources.push_back(src.get());
    }
    // A second pass, because an ON condition may name any source of the query and all of them must
    // have their columns by then.
    for (auto& src : s.from) {
      if (src->on) Type(*src->on, &scope);
    }
    if (s.where) {
      // Has to come before the two steps below: they look for Column and Pseudo nodes, and those
      // kinds are set only when names are resolved.
      Type(*s.where, &scope);
      OuterJoins(s);
      Rownum(s);
    }
    for (auto& g : s.group_by) Type(*g, &scope);
    if (s.having) Type(*s.having, &scope);
    // Turns false when a star covers a source whose columns are not known.
    bool complete = true;
    for (auto& item : s.items) {
      if (item.star) {
        bool matched = false;
        for (auto* src : scope.sources) {
          if (!item.star_qualifier.empty() && !SourceMatches(*src, {item.star_qualifier})) continue;
          matched = true;
          if (!src->columns_known) complete = false;
          for (const auto& c : src->columns) s.columns.push_back(c);
        }
        if (!matched) Unsupported(item.star_qualifier + ".* sem tabela correspondente", s.at);
        continue;
      }
      Type(*item.expr, &scope);
      // A mark outside WHERE joins nothing; Oracle refuses it too.
      if (HasOuterMark(*item.expr)) Unsupported("(+) na lista do SELECT", item.expr->at);
      ColumnType c = item.expr->type;
      if (!item.alias.empty()) {
        c.name = item.alias;
      } else if (item.expr->kind == ExprKind::Column) {
        c.name = item.expr->names.back();
      } else if (item.expr->kind == ExprKind::Pseudo) {
        c.name = item.expr->text;
      } else {
        c.name = item.expr->spelling;
      }
      // Written back so that ORDER BY on a compound query can still find the name when the column
      // list is cleared below.
      item.alias = c.name;
      s.columns.push_back(c);
    }
    // A partial list would give wrong counts and positions. Empty stands for "not known", and the
    // checks that read the list are skipped for it.
    if (!complete) s.columns.clear();
    // INTO targets are typed without a scope, so a variable that shares its name with a selected
    // column is still found as the variable.
    for (auto& e : s.into) Type(*e, nullptr);
  }

  // Settles what a FROM entry is and loads its columns. Subqueries are typed here in full, DUAL
  // and the catalogue views get fixed columns, and the rest are tables looked up by their SQLite
  // name.
  void SourceOf(Source& src, const Scope* parent) {
    if (src.kind == SourceKind::Subquery) {
      SelectQuery(*src.query, parent);
      src.columns = src.query->columns;
      // The subquery's list is empty when a star inside it met an unknown table; that doubt is
      // carried outwards here.
      src.columns_known = !src.columns.empty();
      return;
    }
    const auto& n = src.names;
    if ((n.size() == 1 && n[0] == "DUAL") || (n.size() == 2 && n[0] == "ZUMAR" && n[1] == "DUAL") ||
        (n.size() == 2 && n[0] == "SYS" && n[1] == "DUAL")) {
      src.kind = SourceKind::Dual;
      ColumnType dummy;
      dummy.name = "DUMMY";
      dummy.type = ValueType::Text;
      dummy.size = 1;
      src.columns = {dummy};
      src.columns_known = true;
      return;
    }
    if (n.size() == 1 && (n[0] == "ALL_TAB_COLUMNS" || n[0] == "USER_TAB_COLUMNS")) {
      src.kind = SourceKind::Catalog;
      src.columns = CatalogColumns();
      src.columns_known = true;
      return;
    }
    if (n.size() > 2) Unsupported("nome de tabela " + SqliteName(n), src.at);
    src.sqlite_name = SqliteName(n);
    // The catalogue is optional. A table it does not know is no error: the walk goes on with open
    // types and records the doubt in all_tables_known.
    auto cols = cx_.catalog ? cx_.catalog->Columns(src.sqlite_name) : std::nullopt;
    if (cols) {
      src.columns = *cols;
      src.columns_known = true;
    } else {
      cx_.all_tables_known = false;
    }
  }

  // Looks up the table a statement changes as SourceOf does for a plain table, but DUAL and the
  // catalogue views get no special treatment.
  void Target(DmlTarget& t) {
    if (t.names.size() > 2) Unsupported("nome de tabela " + SqliteName(t.names), t.at);
    t.sqlite_name = SqliteName(t.names);
    auto cols = cx_.catalog ? cx_.catalog->Columns(t.sqlite_name) : std::nullopt;
    if (cols) {
      t.columns = *cols;
      t.columns_known = true;
    } else {
      cx_.all_tables_known = false;
    }
  }

  // DML targets act as a source for the names in their expressions.
  Source TargetSource(const DmlTarget& t) {
    Source s;
    s.kind = SourceKind::Table;
    s.names = t.names;
    s.alias = t.alias;
    s.sqlite_name = t.sqlite_name;
    s.columns = t.columns;
    s.columns_known = t.columns_known;
    return s;
  }

  const ColumnType* TargetColumn(const DmlTarget& t, std::string_view name) {
    for (const auto& c : t.columns) {
      if (SameName(c.name, name)) return &c;
    }
    return nullptr;
  }

  // Pairs each value with its target column so that parameters take the column's type: in INSERT
  // INTO T (A, B) VALUES (:X, 1), :X gets the type of A. Without a column list the table's own
  // columns are used in their order.
  void InsertStatement(Insert& ins) {
    Target(ins.target);
    std::vector<ColumnType> targets;
    if (!ins.columns.empty()) {
      for (const auto& name : ins.columns) {
        const ColumnType* c = TargetColumn(ins.target, name);
        // A name the table is not known to have keeps its place as Unknown, so the values after it
        // still line up with their columns.
        targets.push_back(c ? *c : Of(ValueType::Unknown));
      }
    } else {
      targets = ins.target.columns;
    }
    if (ins.query) {
      SelectQuery(*ins.query, nullptr);
    } else {
      // No targets means the table's columns are not known, and then the number of values cannot
      // be checked.
      if (!targets.empty() && targets.size() != ins.values.size()) {
        Unsupported("INSERT com número de valores diferente do de colunas", ins.target.at);
      }
      for (std::size_t i = 0; i < ins.values.size(); ++i) {
        Type(*ins.values[i], nullptr);
        if (i < targets.size()) Expect(*ins.values[i], targets[i].type);
      }
    }
  }

  void UpdateStatement(Update& up) {
    Target(up.target);
    // A local copy to which the scope holds a pointer, so it has to live until the last expression
    // is typed.
    Source self = TargetSource(up.target);
    Scope scope;
    scope.sources.push_back(&self);
    for (auto& a : up.sets) {
      Type(*a.value, &scope);
      // A SET of several columns at once has no single type to hand to its value.
      if (a.columns.size() == 1) {
        if (const ColumnType* c = TargetColumn(up.target, a.columns[0])) Expect(*a.value, c->type);
      }
    }
    if (up.where) Type(*up.where, &scope);
    if (up.where && HasOuterMark(*up.where)) Unsupported("(+) em UPDATE", up.target.at);
    // SQLite numbers rows only in a query's result, never in the rows a
    // statement changes.
    bool rownum = up.where && UsesRownum(*up.where);
    // Asked only after typing, because ROWNUM is a plain name until ResolveName turns it into a
    // pseudo-column.
    for (const auto& a : up.sets) rownum = rownum || UsesRownum(*a.value);
    if (rownum) Unsupported("ROWNUM em UPDATE", up.target.at);
  }

  void DeleteStatement(Delete& del) {
    Target(del.target);
    Source self = TargetSource(del.target);
    Scope scope;
    scope.sources.push_back(&self);
    if (del.where) Type(*del.where, &scope);
    if (del.where && HasOuterMark(*del.where)) Unsupported("(+) em DELETE", del.target.at);
    // UsesRownum does not enter subqueries, so ID IN (SELECT ... WHERE ROWNUM <= 5) is still
    // accepted.
    if (del.where && UsesRownum(*del.where)) Unsupported("ROWNUM em DELETE", del.target.at);
  }

  // A parameter (or variable) whose type is still open takes the type it meets.
  void Expect(Expr& e, ValueType type) {
    if (type == ValueType::Unknown) return;
    if (e.kind == ExprKind::Param && e.param_index >= 0) {
      // The list entry is shared by every use of the parameter and is set once: after DATA >= :D
      // with a date column, :D is a Date for the uses typed later, and a different type met
      // afterwards does not replace it.
      auto& t = (*cx_.parameter_types)[static_cast<std::size_t>(e.param_index)];
      if (t == ValueType::Unknown) t = type;
      if (e.type.type == ValueType::Unknown) e.type.type = type;
    }
    // TRUNC and ROUND give their argument's type: SET DATA = TRUNC(:DATA)
    // truncates a date.
    if (e.kind == ExprKind::Call && e.names.size() == 1 &&
        (e.names[0] == "TRUNC" || e.names[0] == "ROUND") && !e.args.empty() &&
        e.args[0]->type.type == ValueType::Unknown) {
      Expect(*e.args[0], type);
      // Follows the argument and not the expected type, so the call stays open when its argument
      // could not take the type.
      if (e.type.type == ValueType::Unknown) e.type.type = e.args[0]->type.type;
    }
  }

  // ---- names ----

  void ResolveName(Expr& e, const Scope* scope) {
    // A plain name is tried as a pseudo-column, a result column (in ORDER BY), a column of a
    // source from the inside out, and a variable, in that order; what is left is taken as a column
    // of unknown type. Note that n refers to e.names itself and changes when e.names is assigned.
    const auto& n = e.names;
    if (n.size() == 1 &&
        std::find(kPseudoColumns.begin(), kPseudoColumns.end(), n[0]) != kPseudoColumns.end()) {
      if (e.outer) Unsupported("(+) em " + n[0], e.at);
      e.kind = ExprKind::Pseudo;
      // Both clock names become SYSDATE, so later steps have one case to handle.
      e.text = n[0] == "SYSTIMESTAMP" ? "SYSDATE" : n[0];
      e.type = Of(e.text == "SYSDATE" ? ValueType::Date
                  : e.text == "USER"  ? ValueType::Text
                                      : ValueType::Integer);
      return;
    }
    if (n.size() == 1) {
      // ORDER BY may name a column of the select list.
      if (scope != nullptr && scope->order_by) {
        const Scope* s = scope;
        const auto& cols = s->select->columns;
        for (std::size_t i = 0; i < cols.size(); ++i) {
          if (SameName(cols[i].name, n[0])) {
            e.kind = ExprKind::Column;
            // The empty qualifier says that the column belongs to the query's result and not to a
            // table.
            e.names = {"", cols[i].name};
            e.type = cols[i];
            return;
          }
        }
        // Reached with a match when the result columns were cleared as unknown: the aliases saved
        // in the items still identify the column, but its type stays open.
        if (!s->select->compound.empty()) {
          for (const auto& item : s->select->items) {
            if (SameName(item.alias, n[0])) {
              e.kind = ExprKind::Column;
              e.names = {"", item.alias};
              return;
            }
          }
        }
      }
      // The nearest query wins, and within it the first source in FROM order that has the column.
      for (const Scope* s = scope; s != nullptr; s = s->parent) {
        for (auto* src : s->sources) {
          if (const ColumnType* c = FindColumn(*src, n[0])) {
            e.kind = ExprKind::Column;
            e.names = {EffectiveAlias(*src), c->name};
            e.type = *c;
            return;
          }
        }
      }
      // Comes after the columns, so a column hides a variable of the same name, as in Oracle.
      if (Variable(e)) return;
      // A column of a table whose columns are not known here.
      e.kind = ExprKind::Column;
      e.names = {"", n[0]};
      // With no table known for the column, there is nothing that the mark could make optional.
      if (e.outer) Unsupported("(+) em coluna sem tabela conhecida", e.at);
      return;
    }
    // Qualified: a column of a source in scope?
    std::vector<std::string> qualifier(n.begin(), n.end() - 1);
    // The first source that fits the qualifier decides. If its columns are known and the name is
    // not among them, that is an error, and outer queries are not tried.
    for (const Scope* s = scope; s != nullptr; s = s->parent) {
      for (auto* src : s->sources) {
        if (!SourceMatches(*src, qualifier)) continue;
        e.kind = ExprKind::Column;
        const ColumnType* c = FindColumn(*src, n.back());
        if (src->columns_known && c == nullptr) {
          throw TranslationError("Coluna inexistente: " + n.back() + " " + Where(e.at) +
                                 " em: " + std::string(cx_.text));
        }
        // Whatever was written, the qualifier becomes the source's effective alias: S.CLIENTE.NOME
        // turns into CLIENTE and NOME. OuterMarked compares against that alias.
        e.names = {EffectiveAlias(*src), c ? c->name : n.back()};
        if (c) e.type = *c;
        return;
      }
    }
    if (e.outer) Unsupported("(+) em " + SqliteName(n), e.at);
    if (Variable(e)) return;
    if (n.back() == "NEXTVAL" || n.back() == "CURRVAL") {
      e.kind = ExprKind::Sequence;
      // Must be read before the pop_back below, which removes it from the same vector.
      // S.SEQ.NEXTVAL leaves S and SEQ as the sequence's name.
      e.text = n.back();
      e.names.pop_back();
      if (e.names.size() > 2) Unsupported("sequência " + SqliteName(e.names), e.at);
      e.type = Of(ValueType::Integer);
      return;
    }
    // SCHEMA.PKG.ROUTINE and SCHEMA.ROUTINE written without parentheses.
    e.kind = ExprKind::Call;
  }

  // Asks the caller's lookup, which may be unset, whether the name is a variable. One that is
  // found gets a slot in the parameter list under the name the lookup returns, so it shares its
  // index with a parameter of that name.
  bool Variable(Expr& e) {
    if (!cx_.variable) return false;
    auto v = cx_.variable(e.names);
    if (!v) return false;
    if (e.outer) Unsupported("(+) em variável", e.at);
    e.kind = ExprKind::Variable;
    e.text = v->first;
    e.param_index = ParameterIndex(*cx_.parameters, *cx_.parameter_types, v->first);
    e.type = Of(v->second);
    return true;
  }

  // ---- expressions ----

  void Type(Expr& e, const Scope* scope) {
    switch (e.kind) {
      case ExprKind::Null:
        return;
      case ExprKind::Number:
        // Decided by spelling and not by value: "12" is an Integer, while "1.0" and "1E3" are
        // Float.
        e.type = Of(e.text.find_first_of(".eE") == std::string::npos ? ValueType::Integer
                                                                     : ValueType::Float);
        return;
      case ExprKind::String:
        e.type = Of(ValueType::Text);
        return;
      case ExprKind::Param:
        e.param_index = ParameterIndex(*cx_.parameters, *cx_.parameter_types, e.text);
        // May be known already, from an earlier use of the same parameter in the walk or from the
        // list the caller passed in.
        e.type = Of((*cx_.parameter_types)[static_cast<std::size_t>(e.param_index)]);
        return;
      case ExprKind::Name:
        ResolveName(e, scope);
        // ResolveName may find that a dotted name is a routine written without parentheses; it is
        // then typed as a call with no arguments.
        if (e.kind == ExprKind::Call) Call(e, scope);
        return;
      // These kinds come out of ResolveName and carry their type already.
      case ExprKind::Column:
      case ExprKind::Pseudo:
      case ExprKind::Sequence:
      case ExprKind::Variable:
        return;
      case ExprKind::Unary:
        Type(*e.args[0], scope);
        e.type = e.text == "NOT" ? Of(ValueType::Integer) : e.args[0]->type;
        return;
      case ExprKind::Binary:
        Binary(e, scope);
        return;
      case ExprKind::Concat:
        for (auto& a : e.args) Type(*a, scope);
        e.type = Of(ValueType::Text);
        return;
      case ExprKind::Call:
        Call(e, scope);
        return;
      case ExprKind::Case: {
        for (auto& a : e.args) Type(*a, scope);
        // The arguments are the operand if there is one, then WHEN and THEN in turn, then ELSE.
        // CASE X WHEN 1 THEN 'A' ELSE 'B' END holds X, 1, 'A', 'B', so its results start at index
        // 2.
        std::size_t first_result = e.has_operand ? 2 : 1;
        for (std::size_t i = first_result; i < e.args.size(); i += 2) {
          if (e.args[i]->type.type != ValueType::Unknown) {
            e.type = e.args[i]->type;
            break;
          }
        }
        if (e.has_else && e.type.type == ValueType::Unknown) e.type = e.args.back()->type;
        if (e.has_operand) {
          // ELSE sits at an odd index, where the loop expects a WHEN value. In the example above
          // the end is 3, so only index 1 is paired with the operand; without this 'B' would be
          // too.
          const std::size_t end = e.args.size() - (e.has_else ? 1 : 0);
          for (std::size_t i = 1; i < end; i += 2) {
            Expect(*e.args[i], e.args[0]->type.type);
            Expect(*e.args[0], e.args[i]->type.type);
          }
        }
        return;
      }
      case ExprKind::Subquery:
        SelectQuery(*e.query, scope);
        if (e.query->columns.size() > 1)
          Unsupported("subconsulta escalar com mais de uma coluna", e.at);
        if (!e.query->columns.empty()) e.type = e.query->columns[0];
        // The value takes the column's type but is no longer that column, so it must not pass on
        // its name.
        e.type.name.clear();
        return;
      case ExprKind::Exists:
        SelectQuery(*e.query, scope);
        e.type = Of(ValueType::Integer);
        return;
      case ExprKind::InList:
        for (auto& a : e.args) Type(*a, scope);
        // Types flow both ways as the loop goes: in :A IN (:B, 1, :C) the 1 makes :A an Integer,
        // which :C then receives, while :B has already been passed and stays open.
        for (std::size_t i = 1; i < e.args.size(); ++i) {
          Expect(*e.args[i], e.args[0]->type.type);
          Expect(*e.args[0], e.args[i]->type.type);
        }
        e.type = Of(ValueType::Integer);
        return;
      case ExprKind::InQuery:
        Type(*e.args[0], scope);
        SelectQuery(*e.query, scope);
        if (!e.query->columns.empty()) Expect(*e.args[0], e.query->columns[0].type);
        e.type = Of(ValueType::Integer);
        return;
      case ExprKind::Between:
        for (auto& a : e.args) Type(*a, scope);
        // The arguments are the value, the lower and the upper bound. Both bounds take the value's
        // type, and an open value takes that of the lower bound: :X BETWEEN 1 AND 5 makes :X an
        // Integer.
        for (std::size_t i = 1; i < 3; ++i) Expect(*e.args[i], e.args[0]->type.type);
        Expect(*e.args[0], e.args[1]->type.type);
        e.type = Of(ValueType::Integer);
        return;
      case ExprKind::Like:
        for (auto& a : e.args) Type(*a, scope);
        for (auto& a : e.args) Expect(*a, ValueType::Text);
        e.type = Of(ValueType::Integer);
        return;
      case ExprKind::IsNull:
        Type(*e.args[0], scope);
        e.type = Of(ValueType::Integer);
        return;
      case ExprKind::Extract: {
        static constexpr std::array<std::string_view, 6> kFields = {"YEAR", "MONTH",  "DAY",
                                                                    "HOUR", "MINUTE", "SECOND"};
        if (std::find(kFields.begin(), kFields.end(), e.text) == kFields.end())
          Unsupported("EXTRACT(" + e.text + ")", e.at);
        Type(*e.args[0], scope);
        e.type = Of(ValueType::Integer);
        return;
      }
      case ExprKind::Cast: {
        Type(*e.args[0], scope);
        // Rebuilds the declaration as written, such as NUMBER(10,2) from NUMBER and the names 10
        // and 2, so that ParseDeclaredType can read it.
        std::string decl = e.text;
        if (!e.names.empty()) {
          decl += "(";
          for (std::size_t i = 0; i < e.names.size(); ++i) decl += (i ? "," : "") + e.names[i];
          decl += ")";
        }
        e.type = ParseDeclaredType("", decl);
        if (e.type.type == ValueType::Unknown || e.type.type == ValueType::Blob)
          Unsupported("CAST AS " + e.text, e.at);
        return;
      }
      case ExprKind::Tuple:
        // Only the parts have types; the tuple itself is left without one.
        for (auto& a : e.args) Type(*a, scope);
        return;
    }
  }

  void Binary(Expr& e, const Scope* scope) {
    Expr& l = *e.args[0];
    Expr& r = *e.args[1];
    Type(l, scope);
    Type(r, scope);
    const std::string& op = e.text;
    // Copies taken before Expect can change the operands, so each case below is chosen by the
    // types as first found.
    ValueType lt = l.type.type, rt = r.type.type;
    if (op == "AND" || op == "OR") {
      e.type = Of(ValueType::Integer);
      return;
    }
    // Inequality is known here only as <>; a node that held != would reach the refusal at the end.
    if (op == "=" || op == "<>" || op == "<" || op == "<=" || op == ">" || op == ">=") {
      Expect(l, rt);
      Expect(r, lt);
      e.type = Of(ValueType::Integer);
      return;
    }
    if (op == "+" || op == "-") {
      // Two dates give the days between them, which may have a fraction.
      if (lt == ValueType::Date && rt == ValueType::Date && op == "-") {
        e.type = Of(ValueType::Float);
      } else if (lt == ValueType::Date) {
        // Next to a date, an open operand is taken as a number of days: in SYSDATE - :N, :N
        // becomes Float, since part of a day is allowed, and the result is a Date.
        Expect(r, ValueType::Float);
        e.type = Of(ValueType::Date);
      } else if (rt == ValueType::Date && op == "+") {
        Expect(l, ValueType::Float);
        e.type = Of(ValueType::Date);
      } else if (rt == ValueType::Date && lt == ValueType::Unknown) {
        // Only a date can have a date taken from it.
        Expect(l, ValueType::Date);
        e.type = Of(ValueType::Float);
      } else if (rt == ValueType::Date) {
        Unsupported("número menos data", e.at);
      } else if (lt == ValueType::Unknown || rt == ValueType::Unknown) {
        // Dates or numbers: decided by the values when the statement runs.
        e.type = Of(ValueType::Unknown);
      } else {
        e.type = Of(lt == ValueType::Integer && rt == ValueType::Integer ? ValueType::Integer
                                                                         : ValueType::Float);
      }
      return;
    }
    if (op == "*") {
      e.type = Of(lt == ValueType::Integer && rt == ValueType::Integer ? ValueType::Integer
                                                                       : ValueType::Float);
      return;
    }
    if (op == "/") {
      // Oracle's division keeps the fraction, 1/2 being 0.5, so two integers do not give an
      // Integer.
      e.type = Of(ValueType::Float);
      return;
    }
    Unsupported("operador " + op, e.at);
  }

  // Types the arguments first, since the result often follows from them. Names of several parts
  // are routines and skip the function table; a single name must be in it, with a fitting number
  // of arguments and a role that suits OVER and DISTINCT.
  void Call(Expr& e, const Scope* scope) {
    for (auto& a : e.args) Type(*a, scope);
    if (e.over) {
      for (auto& p : e.over->partition_by) Type(*p, scope);
      for (auto& o : e.over->order_by) Type(*o.expr, scope);
    }
    if (e.names.size() > 1) {
      // A routine of the ERP registered on the connection.
      cx_.calls_routines = true;
      if (e.names.size() > 3) Unsupported("nome de rotina " + SqliteName(e.names), e.at);
      if (e.over || e.distinct || e.star) Unsupported("rotina com OVER/DISTINCT/*", e.at);
      // Nothing here describes what a routine returns, so its type stays open.
      return;
    }
    const FunctionInfo* f = FindFunction(e.names[0]);
    if (f == nullptr) Unsupported("função " + e.names[0], e.at);
    int n = static_cast<int>(e.args.size());
    if (e.star && e.names[0] != "COUNT") Unsupported(e.names[0] + "(*)", e.at);
    // COUNT(*) has no argument in the tree but counts as one, to pass the check of the table's
    // limits.
    if (e.star) n = 1;
    if (n < f->min_args || n > f->max_args) {
      throw TranslationError("Número de argumentos inválido para " + e.names[0] + " " +
                             Where(e.at) + " em: " + std::string(cx_.text));
    }
    if (f->role == Role::WindowOnly && !e.over) Unsupported(e.names[0] + " sem OVER", e.at);
    if (f->role == Role::Scalar && (e.over || e.distinct))
      Unsupported(e.names[0] + " com OVER/DISTINCT", e.at);
    // With OVER the same function works on a window and does not group rows: SUM(X) is an
    // aggregate, SUM(X) OVER () is not.
    e.aggregate = f->role == Role::Aggregate && !e.over;
    switch (f->result) {
      case Result::Arg0:
        e.type = e.args.empty() ? Of(ValueType::Unknown) : Of(e.args[0]->type.type);
        break;
      case Result::FirstKnown: {
        // Skips arguments that are only tested: the first of NVL2, and the value and first search
        // of DECODE.
        std::size_t from = (e.names[0] == "DECODE") ? 2 : (e.names[0] == "NVL2") ? 1 : 0;
        for (std::size_t i = from; i < e.args.size(); ++i) {
          // In DECODE(X, S1, R1, S2, R2, D) the results are at 2 and 4. Index 3 is a search value
          // and is skipped; 5 is odd as well but is the last argument, the default, and so is
          // allowed to give the type.
          if (e.names[0] == "DECODE" && i + 1 < e.args.size() && (i - 2) % 2 == 1) continue;
          if (e.args[i]->type.type != ValueType::Unknown) {
            e.type = Of(e.args[i]->type.type);
            break;
          }
        }
        break;
      }
      case Result::Text:
        e.type = Of(ValueType::Text);
        break;
      case Result::Integer:
        e.type = Of(ValueType::Integer);
        break;
      case Result::Float:
        e.type = Of(ValueType::Float);
        break;
      case Result::Date:
        e.type = Of(ValueType::Date);
        break;
    }
    const std::string& name = e.names[0];
    if (name == "SUM" && e.type.type == ValueType::Integer) e.type = Of(ValueType::Integer);
    // Without a number of places both give a whole number: TRUNC(2.7) is 2. With a second argument
    // the result stays Float, and a Date is left as it is.
    if ((name == "TRUNC" || name == "ROUND") && e.type.type == ValueType::Float &&
        e.args.size() == 1) {
      e.type = Of(ValueType::Integer);
    }
    if (name == "DECODE") {
      // Search values sit at the odd indexes. The bound leaves out a final default, which is a
      // result and not compared with the first argument.
      for (std::size_t i = 1; i + 1 < e.args.size(); i += 2)
        Expect(*e.args[i], e.args[0]->type.type);
    }
    if (name == "NVL" || name == "NVL2" || name == "COALESCE") {
      // In NVL(:X, 0) the 0 made the call an Integer, and :X now takes that type.
      for (auto& a : e.args) Expect(*a, e.type.type);
    }
    if (name == "TO_DATE" || name == "TO_NUMBER" || name == "UPPER" || name == "LOWER") {
      Expect(*e.args[0], ValueType::Text);
    }
    if ((name == "TO_CHAR" || name == "TO_DATE" || name == "TO_NUMBER") && e.args.size() == 3 &&
        e.args[2]->kind == ExprKind::String) {
      // The NLS argument as written: what it asks that is not supported is refused here.
      try {
        // Called only for the error it may throw; the parsed settings are not kept. An argument
        // that is not a literal is not checked at this point.
        ParseNls(e.args[2]->text);
      } catch (const FormatError& error) {
        Unsupported(std::string(error.what()) + " (argumento NLS de " + name + ")", e.args[2]->at);
      }
    }
    // Unlike the other results, this keeps the argument's whole type and drops only its name. The
    // comma holds both assignments under the one if.
    if (name == "MAX" || name == "MIN") e.type = e.args[0]->type, e.type.name.clear();
  }

  // Looks through the arguments only. A subquery's marks belong to its own WHERE, which Core
  // handles when it types that query.
  static bool HasOuterMark(const Expr& e) {
    if (e.outer) return true;
    for (const auto& a : e.args) {
      if (a && HasOuterMark(*a)) return true;
    }
    return false;
  }

  // Splits a condition at its top-level ANDs, left to right: A AND (B OR C) AND D gives three
  // parts, the OR staying whole. The results point at the slots inside the tree, so they hold only
  // while its nodes stay in place.
  static void Conjuncts(ExprPtr& e, std::vector<ExprPtr*>& out) {
    if (e->kind == ExprKind::Binary && e->text == "AND") {
      Conjuncts(e->args[0], out);
      Conjuncts(e->args[1], out);
    } else {
      out.push_back(&e);
    }
  }

  // Sources referenced by the columns of an expression (subqueries excluded).
  static void Referenced(const Expr& e, const Select& s, std::vector<Source*>& out) {
    if (e.kind == ExprKind::Column && !e.names[0].empty()) {
      for (const auto& src : s.from) {
        if (SameName(EffectiveAlias(*src), e.names[0]) &&
            std::find(out.begin(), out.end(), src.get()) == out.end()) {
          out.push_back(src.get());
        }
      }
    }
    for (const auto& a : e.args) {
      if (a) Referenced(*a, s, out);
    }
  }

  // Collects each marked source once, so the length of the list tells how many tables are marked:
  // one for A.ID = B.ID(+), two when both sides carry the mark.
  static void OuterMarked(const Expr& e, const Select& s, std::vector<Source*>& out) {
    if (e.kind == ExprKind::Column && e.outer) {
      for (const auto& src : s.from) {
        if (SameName(EffectiveAlias(*src), e.names[0]) &&
            std::find(out.begin(), out.end(), src.get()) == out.end()) {
          out.push_back(src.get());
        }
      }
    }
    for (const auto& a : e.args) {
      if (a) OuterMarked(*a, s, out);
    }
  }

  // Oracle's (+) marks the optional side of a comma join: each marked
  // condition moves to the ON clause of a LEFT JOIN of that table.
  void OuterJoins(Select& s) {
    // Needs a WHERE that is present and already typed. A condition without a mark is left alone
    // and goes on filtering as before.
    if (!HasOuterMark(*s.where)) return;
    for (const auto& src : s.from) {
      if (!src->join.empty()) Unsupported("(+) junto com JOIN", src->at);
    }
    std::vector<ExprPtr*> conjuncts;
    Conjuncts(s.where, conjuncts);
    for (ExprPtr* c : conjuncts) {
      if (!HasOuterMark(**c)) continue;
      std::vector<Source*> marked;
      OuterMarked(**c, s, marked);
      // Also refuses an empty list, which arises when the marked column belongs to an enclosing
      // query and not to this FROM.
      if (marked.size() != 1) Unsupported("(+) em mais de uma tabela na mesma condição", (*c)->at);
      if ((*c)->kind == ExprKind::Binary && (*c)->text == "OR")
        Unsupported("(+) dentro de OR", (*c)->at);
      marked[0]->optional = true;
      // A plain pointer: the condition still sits in the WHERE tree, which owns it and must keep
      // it alive.
      marked[0]->outer_conditions.push_back(c->get());
    }
    // The same column unmarked elsewhere would turn the outer join into an inner one in Oracle too;
    // nothing to do.
  }

  // ROWNUM limits in WHERE are lifted out (they become LIMIT).
  void Rownum(Select& s) {
    std::vector<ExprPtr*> conjuncts;
    Conjuncts(s.where, conjuncts);
    for (ExprPtr* c : conjuncts) {
      Expr& e = **c;
      if (!UsesRownum(e)) continue;
      // Only limits that stand alone between ANDs, with ROWNUM on the left and a literal number on
      // the right, can become a row count. ROWNUM <= 10 and ROWNUM = 1 pass; ROWNUM = 2, 10 >=
      // ROWNUM and ROWNUM <= :N are refused.
      bool simple = e.kind == ExprKind::Binary && e.args[0]->kind == ExprKind::Pseudo &&
                    e.args[0]->text == "ROWNUM" && e.args[1]->kind == ExprKind::Number &&
                    (e.text == "<" || e.text == "<=" || (e.text == "=" && e.args[1]->text == "1"));
      if (!simple) Unsupported("uso de ROWNUM na condição", e.at);
      s.where_rownum.push_back(&e);
    }
  }

  // Sees ROWNUM only after typing, and does not enter subqueries, whose limits are lifted out when
  // they are typed themselves.
  static bool UsesRownum(const Expr& e) {
    if (e.kind == ExprKind::Pseudo && e.text == "ROWNUM") return true;
    for (const auto& a : e.args) {
      if (a && UsesRownum(*a)) return true;
    }
    return false;
  }

  TypingContext& cx_;
};

}  // namespace

// Joins the parts with two underscores in upper case: zumar and cliente give ZUMAR__CLIENTE, and a
// single part gets no prefix. Catalogue lookups use this form.
std::string SqliteName(const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += "__";
    for (char ch : parts[i])
      out += (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
  }
  return out;
}

// Finds or adds a parameter, ignoring case, so :id and :ID share one slot under the spelling met
// first. The two lists must have the same length on entry and grow together. Entries are only
// appended, so indexes already stored in the tree stay valid.
int ParameterIndex(std::vector<std::string>& parameters, std::vector<ValueType>& types,
                   const std::string& name) {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (SameName(parameters[i], name)) return static_cast<int>(i);
  }
  parameters.push_back(name);
  types.push_back(ValueType::Unknown);
  return static_cast<int>(parameters.size() - 1);
}

// The context must point at both parameter lists, which are used without a null test; the tree and
// the context hold the results.
void TypeStatement(Statement& statement, TypingContext& context) {
  Typer(context).Statement(statement);
}

// For an expression outside any statement; it adds to the same parameter lists as TypeStatement
// when given the same context.
void TypeLooseExpr(Expr& expr, TypingContext& context) {
  Typer(context).Loose(expr);
}

}  // namespace zumar::oracle
