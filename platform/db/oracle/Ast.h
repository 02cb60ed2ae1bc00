#pragma once
// The neutral syntax tree the parser builds, the typer annotates and the
// emitter walks. Nodes own their children; the tree is built once per
// statement text and is immutable after typing.

#include <memory>
#include <string>
#include <vector>

#include "platform/db/oracle/Oracle.h"
#include "platform/db/oracle/Tokenizer.h"

namespace zumar::oracle {

struct Expr;
struct Select;
using ExprPtr = std::unique_ptr<Expr>;
using SelectPtr = std::unique_ptr<Select>;

enum class ExprKind {
  Null,      // NULL or ''
  Number,    // text
  String,    // text
  Param,     // text = bind name
  Name,      // names = dotted parts; resolved by the typer into one of the next kinds
  Column,    // names = [qualifier, column] after resolution (qualifier may be empty)
  Pseudo,    // text = SYSDATE, USER, UID, ROWNUM
  Sequence,  // names = sequence parts, text = NEXTVAL or CURRVAL
  Variable,  // a PL/SQL variable or record field (names), bound by the interpreter
  Unary,     // text = "-", "+", "NOT"; args[0]
  Binary,    // text = operator (+ - * / = <> < <= > >= AND OR); args[0], args[1]
  Concat,    // args = operands of a chain of ||
  Call,      // names = function name parts; args; distinct; star (COUNT(*)); over
  Case,      // args = [operand?], (when, then)…, [else]; has_operand, has_else
  Subquery,  // query, a scalar subquery
  Exists,    // query; negated
  InList,    // args[0] IN (args[1..]); negated
  InQuery,   // args[0] (or a tuple in args) IN (query); negated
  Between,   // args[0] BETWEEN args[1] AND args[2]; negated
  Like,      // args[0] LIKE args[1] [ESCAPE args[2]]; negated
  IsNull,    // args[0] IS [NOT] NULL; negated
  Extract,   // text = field (YEAR, MONTH, DAY…); args[0]
  Cast,      // args[0]; text = Oracle type name; size/scale in names
  Tuple,     // (a, b) on the left of IN
};

struct OrderItem {
  ExprPtr expr;
  bool descending = false;
  int nulls = 0;  // 0 as Oracle's default, 1 NULLS FIRST, 2 NULLS LAST
};

struct Window {
  std::vector<ExprPtr> partition_by;
  std::vector<OrderItem> order_by;
  std::string frame;  // ROWS/RANGE clause as written (upper case tokens)
};

struct Expr {
  ExprKind kind = ExprKind::Null;
  Token at;  // where it was written, for messages
  std::string text;
  std::vector<std::string> names;
  std::vector<ExprPtr> args;
  SelectPtr query;
  std::unique_ptr<Window> over;
  bool negated = false;
  bool distinct = false;
  bool star = false;
  bool outer = false;  // a column marked (+)
  bool has_operand = false;
  bool has_else = false;
  std::string
      spelling;  // the expression as written, upper case and without blanks: Oracle's column name
  // Filled by the typer.
  ColumnType type;
  int param_index = -1;    // Param: index into Translation::parameters
  bool aggregate = false;  // Call: an aggregate function (not windowed)
};

enum class SourceKind { Table, Subquery, Dual, Catalog };

struct Source {
  SourceKind kind = SourceKind::Table;
  Token at;
  std::vector<std::string> names;  // table name parts as written (folded)
  std::string alias;
  SelectPtr query;
  // ANSI joins: how this source joins the ones before it ("" for a comma).
  std::string join;  // "", "JOIN", "LEFT JOIN", "RIGHT JOIN", "FULL JOIN", "CROSS JOIN"
  ExprPtr on;
  // Filled by the typer: the SQLite table name and the columns when known.
  std::string sqlite_name;
  std::vector<ColumnType> columns;
  bool columns_known = false;
  // Filled by the typer for comma joins with (+): conditions moved to ON.
  bool optional = false;
  std::vector<Expr*> outer_conditions;
};

struct SelectItem {
  ExprPtr expr;  // null for a star
  bool star = false;
  std::string star_qualifier;  // T in T.*, empty for *
  std::string alias;           // as Oracle names the column
};

struct Select {
  Token at;
  std::vector<std::string> comments;  // block comments right after SELECT (program tags)
  bool distinct = false;
  std::vector<SelectItem> items;
  std::vector<std::unique_ptr<Source>> from;
  ExprPtr where;
  std::vector<ExprPtr> group_by;
  ExprPtr having;
  // UNION, UNION ALL, MINUS, INTERSECT with the following arms.
  std::vector<std::pair<std::string, SelectPtr>> compound;
  std::vector<OrderItem> order_by;  // of the whole (compound) query
  std::vector<ExprPtr> into;        // PL/SQL SELECT … INTO targets
  bool for_update = false;
  // FOR UPDATE OF: the qualifiers of the columns named (their tables are locked).
  std::vector<std::string> lock_of;
  bool lock_nowait = false;
  // Filled by the typer.
  std::vector<ColumnType> columns;
  std::vector<Expr*> where_rownum;  // conjuncts on ROWNUM lifted out of WHERE
  bool uses_rownum = false;
};

struct Assignment {
  std::vector<std::string> columns;  // one, or several for SET (a, b) = (SELECT …)
  ExprPtr value;
  Token at;
};

struct DmlTarget {
  Token at;
  std::vector<std::string>
      comments;  // block comments right after the statement keyword (program tags)
  std::vector<std::string> names;
  std::string alias;
  std::string sqlite_name;  // typer
  std::vector<ColumnType> columns;
  bool columns_known = false;
};

struct Insert {
  DmlTarget target;
  std::vector<std::string> columns;
  std::vector<ExprPtr> values;
  SelectPtr query;
};

struct Update {
  DmlTarget target;
  std::vector<Assignment> sets;
  ExprPtr where;
};

struct Delete {
  DmlTarget target;
  ExprPtr where;
};

struct Statement {
  StatementKind kind = StatementKind::Other;
  std::vector<std::string> comments;
  SelectPtr select;
  std::unique_ptr<Insert> insert;
  std::unique_ptr<Update> update;
  std::unique_ptr<Delete> del;
};

// What each result column of a typed SELECT shows of a stored column through
// a reformatting expression (see ColumnSource); empty when it cannot be told.
std::vector<ColumnSource> ColumnSources(const Select& select);

}  // namespace zumar::oracle
