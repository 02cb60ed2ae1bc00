#include "platform/db/oracle/Emitter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/db/oracle/FunctionTable.h"
#include "platform/db/oracle/Typer.h"

namespace zumar::oracle {
namespace {

std::string Quote(std::string_view name) {
  std::string out = "\"";
  for (char ch : name) {
    out += ch;
    if (ch == '"') out += '"';
  }
  return out + "\"";
}

std::string Literal(std::string_view text) {
  std::string out = "'";
  for (char ch : text) {
    out += ch;
    if (ch == '\'') out += '\'';
  }
  return out + "'";
}

bool PlainName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
  });
}

bool IsNumeric(ValueType t) {
  return t == ValueType::Integer || t == ValueType::Float;
}

std::size_t Utf8Length(std::string_view s) {
  std::size_t n = 0;
  for (char ch : s) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  return n;
}

// Oracle compares blank-padded (trailing blanks do not count) only when both
// sides are text literals, CHAR values or USER; a VARCHAR2 side compares as is.
bool BlankPadded(const Expr& e) {
  return e.kind == ExprKind::String || (e.kind == ExprKind::Pseudo && e.text == "USER") ||
         (e.type.type == ValueType::Text && e.type.fixed);
}

// A CHAR(n) column of more than one character: its values are kept padded to n.
int PaddedSize(const ColumnType& c) {
  return c.type == ValueType::Text && c.fixed && c.size > 1 ? c.size : 0;
}

// The catalogue as Oracle's ALL_TAB_COLUMNS shows it: one row per column of
// every SCHEMA__TABLE.
constexpr std::string_view kAllTabColumns =
    "(SELECT substr(m.name, 1, instr(m.name, '__') - 1) AS \"OWNER\", "
    "substr(m.name, instr(m.name, '__') + 2) AS \"TABLE_NAME\", upper(p.name) AS \"COLUMN_NAME\", "
    "upper(trim(CASE WHEN instr(p.type, '(') > 0 THEN substr(p.type, 1, instr(p.type, '(') - 1) "
    "ELSE p.type END)) "
    "AS \"DATA_TYPE\", NULL AS \"DATA_LENGTH\", NULL AS \"DATA_PRECISION\", NULL AS "
    "\"DATA_SCALE\", "
    "CASE p.\"notnull\" WHEN 0 THEN 'Y' ELSE 'N' END AS \"NULLABLE\", p.cid + 1 AS \"COLUMN_ID\" "
    "FROM sqlite_master AS m, pragma_table_info(m.name) AS p "
    "WHERE m.type IN ('table', 'view') AND instr(m.name, '__') > 1)";

// ALL_TAB_COLUMNS on PostgreSQL: the columns of the system's schemas, with
// the server's types named as Oracle names them.
constexpr std::string_view kPgAllTabColumns =
    "(SELECT c.table_schema::text AS \"OWNER\", c.table_name::text AS \"TABLE_NAME\", "
    "c.column_name::text AS \"COLUMN_NAME\", CASE c.data_type WHEN 'numeric' THEN 'NUMBER' "
    "WHEN 'character varying' THEN 'VARCHAR2' WHEN 'character' THEN 'CHAR' "
    "WHEN 'timestamp without time zone' THEN 'DATE' WHEN 'bytea' THEN 'BLOB' "
    "WHEN 'bigint' THEN 'INTEGER' WHEN 'smallint' THEN 'INTEGER' "
    "WHEN 'text' THEN 'CLOB' ELSE upper(c.data_type::text) END AS \"DATA_TYPE\", "
    "c.character_maximum_length::numeric AS \"DATA_LENGTH\", "
    "c.numeric_precision::numeric AS \"DATA_PRECISION\", c.numeric_scale::numeric AS "
    "\"DATA_SCALE\", CASE c.is_nullable WHEN 'YES' THEN 'Y' ELSE 'N' END AS \"NULLABLE\", "
    "c.ordinal_position::numeric AS \"COLUMN_ID\" FROM information_schema.columns AS c "
    "WHERE c.table_schema NOT IN ('pg_catalog', 'information_schema'))";

// Functions whose Oracle meaning PostgreSQL's own function of that name has.
constexpr std::pair<std::string_view, std::string_view> kPgNative[] = {
    {"ORA_UPPER", "upper"}, {"ORA_LOWER", "lower"}, {"ORA_INITCAP", "initcap"},
    {"UNICODE", "ascii"},   {"ORA_FLOOR", "floor"}, {"ORA_CEIL", "ceil"},
    {"ORA_POWER", "power"}, {"ORA_SQRT", "sqrt"},   {"ORA_CHR", "chr"},
    {"MAX", "greatest"},    {"MIN", "least"},
};

// Date masks of digits only, which the server's own to_char writes as Oracle
// does whatever the session's language: a TO_CHAR of a date with one of them
// written in the statement is the server's to_char, a native call, instead of
// the dialect's function (the same list, which that function takes the same
// way). A list's statement formats dates on every row.
constexpr std::string_view kPgDigitDateMasks[] = {"DD/MM/YYYY",
                                                  "DD/MM/YYYY HH24:MI:SS",
                                                  "DD/MM/YYYY HH24:MI",
                                                  "HH24:MI",
                                                  "HH24:MI:SS",
                                                  "YYYY-MM-DD",
                                                  "DD-MM-YYYY",
                                                  "MM/YYYY",
                                                  "YYYY",
                                                  "MM",
                                                  "DD"};

class Emitter {
 public:
  Emitter(std::string_view text, Target target) : text_(text), pg_(target == Target::PostgreSQL) {}

  [[noreturn]] void Unsupported(const std::string& construct, const Token& at) const {
    throw TranslationError("Construção não suportada: " + construct + " " + oracle::Where(at) +
                           " em: " + std::string(text_));
  }

  std::string Statement(const oracle::Statement& st) {
    switch (st.kind) {
      case StatementKind::Select:
        return Query(*st.select);
      case StatementKind::Insert:
        return InsertStatement(*st.insert);
      case StatementKind::Update:
        return UpdateStatement(*st.update);
      case StatementKind::Delete:
        return DeleteStatement(*st.del);
      case StatementKind::Block:
      case StatementKind::NoOp:
      case StatementKind::Other:
        return {};
    }
    return {};
  }

  std::string Expression(const Expr& e) {
    switch (e.kind) {
      case ExprKind::Null:
        return "NULL";
      case ExprKind::Number:
        return e.text;
      case ExprKind::String:
        // Oracle keeps no empty text: '' is NULL (SQLite's functions treat it so).
        if (pg_ && e.text.empty()) return "CAST(NULL AS text)";
        return Literal(e.text);
      case ExprKind::Param:
      case ExprKind::Variable:
        return Bind(e);
      case ExprKind::Name:
        Unsupported("nome não resolvido", e.at);
      case ExprKind::Column: {
        const std::string column =
            e.names[0].empty() ? Quote(e.names[1]) : Quote(e.names[0]) + "." + Quote(e.names[1]);
        // The server's character(n) drops its padding wherever its value is
        // used as text; Oracle's CHAR(n) keeps it.
        if (pg_ && PaddedSize(e.type) > 0)
          return "rpad(" + column + ", " + std::to_string(PaddedSize(e.type)) + ")";
        return column;
      }
      case ExprKind::Pseudo:
        return Pseudo(e);
      case ExprKind::Sequence:
        if (pg_) {
          return std::string(e.text == "NEXTVAL" ? "nextval(" : "currval(") +
                 Literal(PgName(e.names)) + "::regclass)";
        }
        return std::string(e.text == "NEXTVAL" ? "ORA_NEXTVAL(" : "ORA_CURRVAL(") +
               Literal(JoinDots(e.names)) + ")";
      case ExprKind::Unary:
        if (e.text == "NOT") return "NOT (" + Expression(*e.args[0]) + ")";
        return e.text + "(" + Expression(*e.args[0]) + ")";
      case ExprKind::Binary:
        return Binary(e);
      case ExprKind::Concat:
        return Concat(e);
      case ExprKind::Call:
        return Call(e);
      case ExprKind::Case:
        return Case(e);
      case ExprKind::Subquery:
        return "(" + Query(*e.query) + ")";
      case ExprKind::Exists:
        return std::string(e.negated ? "NOT " : "") + "EXISTS (" + Query(*e.query) + ")";
      case ExprKind::InList:
        return InList(e);
      case ExprKind::InQuery:
        return InQuery(e);
      case ExprKind::Between:
        return Between(e);
      case ExprKind::Like: {
        std::string out = "(" + Expression(*e.args[0]) + (e.negated ? " NOT LIKE " : " LIKE ") +
                          Expression(*e.args[1]);
        if (e.args.size() > 2) out += " ESCAPE " + Expression(*e.args[2]);
        return out + ")";
      }
      case ExprKind::IsNull:
        return "(" + Expression(*e.args[0]) + (e.negated ? " IS NOT NULL)" : " IS NULL)");
      case ExprKind::Extract:
        return Extract(e);
      case ExprKind::Cast:
        return Cast(e);
      case ExprKind::Tuple: {
        std::string out = "(";
        for (std::size_t i = 0; i < e.args.size(); ++i)
          out += (i ? ", " : "") + Expression(*e.args[i]);
        return out + ")";
      }
    }
    Unsupported("expressão", e.at);
  }

 private:
  static std::string JoinDots(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) out += (i ? "." : "") + names[i];
    return out;
  }

  // A bind: ?N on SQLite; $N on PostgreSQL, cast to the type the statement
  // gives it so that the server need not guess it from the value.
  std::string Bind(const Expr& e) const {
    const std::string n = std::to_string(e.param_index + 1);
    if (!pg_) return "?" + n;
    switch (e.type.type) {
      case ValueType::Integer:
      case ValueType::Float:
        return "$" + n + "::numeric";
      case ValueType::Text:
        return "$" + n + "::text";
      case ValueType::Date:
        return "$" + n + "::timestamp(0)";
      case ValueType::Blob:
        return "$" + n + "::bytea";
      case ValueType::Unknown:
        break;
    }
    return "$" + n;
  }

  // An object's name on PostgreSQL: its Oracle schema is a schema there.
  static std::string PgName(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) out += (i ? "." : "") + Quote(names[i]);
    return out;
  }

  std::string Pseudo(const Expr& e) {
    if (e.text == "SYSDATE") return "ORA_SYSDATE()";
    if (e.text == "USER") return "ORA_USER()";
    if (e.text == "UID") return "ORA_UID()";
    // ROWNUM in the select list: numbered as rows come, before any ORDER BY.
    return "row_number() OVER ()";
  }

  static bool IsBind(const Expr& e) { return e.kind == ExprKind::Param; }
  static bool UntypedCall(const Expr& e) {
    return e.kind == ExprKind::Call && e.type.type == ValueType::Unknown;
  }

  // Whether a text meets a number, so that Oracle reads the text as a number
  // ('09876' = 9876 holds; 'A1' = 1 fails with "número inválido").
  static bool TextMeetsNumber(const Expr& e, const Expr& other) {
    return e.type.type == ValueType::Text && IsNumeric(other.type.type);
  }

  // A text compared with a bind whose value decides at run time: a number
  // bound there reads the text as a number, a text compares as text.
  static bool TextMeetsBind(const Expr& e, const Expr& other) {
    return e.type.type == ValueType::Text && !IsBind(e) && IsBind(other) &&
           (other.type.type == ValueType::Text || other.type.type == ValueType::Unknown);
  }

  // One side of a comparison, converted as Oracle converts it to meet the
  // other: a text literal meeting a date is read with the session's date
  // format, a text meeting a number becomes that number.
  std::string Compared(const Expr& e, const Expr& other) {
    if (other.type.type == ValueType::Date && e.kind == ExprKind::String)
      return "ORA_TO_DATE(" + Literal(e.text) + ")";
    if (TextMeetsNumber(e, other)) return "ORA_TO_NUMBER(" + Expression(e) + ")";
    // On the server that bind goes without a type of the statement's, so
    // that it takes its value's: the function's overload then picks the same.
    if (TextMeetsBind(e, other))
      return "ORA_TEXT_TO_MEET(" + Expression(e) + ", " + Compared(other, e) + ")";
    if (pg_ && TextMeetsBind(other, e)) return "$" + std::to_string(e.param_index + 1);
    return Expression(e);
  }

  // An operand converted to the type Oracle gives it before a comparison
  // whose type another operand sets (DECODE's first search value, the first
  // argument of GREATEST and LEAST): numbers and dates become text as TO_CHAR
  // writes them, text becomes a number or is read as a date.
  std::string ConvertedTo(const Expr& e, ValueType kind) {
    const ValueType t = e.type.type;
    if (IsNumeric(kind) && t == ValueType::Text) return "ORA_TO_NUMBER(" + Expression(e) + ")";
    if (kind == ValueType::Text && IsNumeric(t)) return "ORA_TO_CHAR_NUMBER(" + Expression(e) + ")";
    if (kind == ValueType::Text && t == ValueType::Date)
      return "ORA_TO_CHAR_DATE(" + Expression(e) + ")";
    if (kind == ValueType::Date && t == ValueType::Text)
      return "ORA_TO_DATE(" + Expression(e) + ")";
    return Expression(e);
  }

  bool Converted(const Expr& e, const Expr& other) {
    return TextMeetsNumber(e, other) || TextMeetsBind(e, other);
  }

  // IN and BETWEEN keep their form while the tested value meets every other
  // operand alike; otherwise each pair is compared on its own terms, as
  // Oracle converts them pair by pair.
  bool MixedConversions(const Expr& e, std::size_t from) {
    const Expr& subject = *e.args[0];
    bool any = false, all = true;
    for (std::size_t i = from; i < e.args.size(); ++i) {
      const bool c = Converted(subject, *e.args[i]);
      any = any || c;
      all = all && c;
    }
    return any && !all;
  }

  // A text literal meeting a CHAR(n) column, padded to n as the column's values
  // are, so that the comparison stays plain and the column's index serves.
  std::optional<std::string> PaddedLiteral(const Expr& literal, const Expr& column) const {
    if (literal.kind != ExprKind::String || column.kind != ExprKind::Column ||
        column.type.type != ValueType::Text || !column.type.fixed || column.type.size < 1)
      return std::nullopt;
    std::string text = literal.text;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    const auto size = static_cast<std::size_t>(column.type.size);
    if (Utf8Length(text) > size) return std::nullopt;
    text.append(size - Utf8Length(text), ' ');
    return Literal(text);
  }

  // Two blank-padded sides: trailing blanks do not count (ORA_PAD compares
  // the shorter side as if filled with blanks).
  std::string PaddedComparison(const Expr& l, std::string_view op, const Expr& r) {
    const std::string o(op);
    if (auto literal = PaddedLiteral(r, l))
      return "(" + Expression(l) + " " + o + " " + *literal + ")";
    if (auto literal = PaddedLiteral(l, r))
      return "(" + *literal + " " + o + " " + Expression(r) + ")";
    if (pg_) return "(rtrim(" + Expression(l) + ") " + o + " rtrim(" + Expression(r) + "))";
    return "((" + Expression(l) + ") COLLATE ORA_PAD " + o + " " + Expression(r) + ")";
  }

  // The tested value of IN, BETWEEN or a simple CASE against operands that
  // are all blank-padded: plain when every operand is a literal padded to a
  // CHAR column's size, else under ORA_PAD; nothing when padding does not apply.
  std::optional<std::string> PaddedSubject(const Expr& subject,
                                           const std::vector<const Expr*>& operands) const {
    if (!BlankPadded(subject)) return std::nullopt;
    bool literals = true;
    for (const Expr* o : operands) {
      if (!BlankPadded(*o)) return std::nullopt;
      literals = literals && PaddedLiteral(*o, subject).has_value();
    }
    return literals ? std::string() : std::string(" COLLATE ORA_PAD");
  }

  std::string Operand(const Expr& e, const Expr& subject) {
    if (auto literal = PaddedLiteral(e, subject)) return *literal;
    return Expression(e);
  }

  // The tested value of IN, BETWEEN or a simple CASE and its operands under
  // blank padding: under ORA_PAD on SQLite; on the server, whose collations
  // cannot pad, each side without its trailing blanks.
  std::string PaddedTested(const Expr& subject, const std::string& collate) {
    if (pg_ && !collate.empty()) return "rtrim(" + Expression(subject) + ")";
    return "(" + Expression(subject) + ")" + collate;
  }
  std::string PaddedOperand(const Expr& e, const Expr& subject, const std::string& collate) {
    if (pg_ && !collate.empty()) return "rtrim(" + Expression(e) + ")";
    return Operand(e, subject);
  }

  std::string Comparison(const Expr& l, std::string_view op, const Expr& r) {
    if (BlankPadded(l) && BlankPadded(r)) return PaddedComparison(l, op, r);
    return "(" + Compared(l, r) + " " + std::string(op) + " " + Compared(r, l) + ")";
  }

  std::string InList(const Expr& e) {
    const Expr& subject = *e.args[0];
    if (auto collate = PaddedSubject(subject, Operands(e, 1))) {
      std::string out = PaddedTested(subject, *collate) + (e.negated ? " NOT IN (" : " IN (");
      for (std::size_t i = 1; i < e.args.size(); ++i)
        out += (i > 1 ? ", " : "") + PaddedOperand(*e.args[i], subject, *collate);
      return out + ")";
    }
    if (MixedConversions(e, 1)) {
      std::string out;
      for (std::size_t i = 1; i < e.args.size(); ++i)
        out += (i > 1 ? " OR " : "") + Comparison(subject, "=", *e.args[i]);
      return e.negated ? "NOT (" + out + ")" : "(" + out + ")";
    }
    std::string out = Compared(subject, *e.args[1]) + (e.negated ? " NOT IN (" : " IN (");
    for (std::size_t i = 1; i < e.args.size(); ++i)
      out += (i > 1 ? ", " : "") + Compared(*e.args[i], subject);
    return out + ")";
  }

  static std::vector<const Expr*> Operands(const Expr& e, std::size_t from) {
    std::vector<const Expr*> out;
    for (std::size_t i = from; i < e.args.size(); ++i) out.push_back(e.args[i].get());
    return out;
  }

  std::string Between(const Expr& e) {
    const Expr& subject = *e.args[0];
    if (auto collate = PaddedSubject(subject, Operands(e, 1))) {
      return "(" + PaddedTested(subject, *collate) + (e.negated ? " NOT BETWEEN " : " BETWEEN ") +
             PaddedOperand(*e.args[1], subject, *collate) + " AND " +
             PaddedOperand(*e.args[2], subject, *collate) + ")";
    }
    if (MixedConversions(e, 1)) {
      const std::string both =
          Comparison(subject, ">=", *e.args[1]) + " AND " + Comparison(subject, "<=", *e.args[2]);
      return e.negated ? "(NOT (" + both + "))" : "(" + both + ")";
    }
    return "(" + Compared(subject, *e.args[1]) + (e.negated ? " NOT BETWEEN " : " BETWEEN ") +
           Compared(*e.args[1], subject) + " AND " + Compared(*e.args[2], subject) + ")";
  }

  std::string InQuery(const Expr& e) {
    const Expr& subject = *e.args[0];
    const bool numbers = !e.query->columns.empty() && subject.type.type == ValueType::Text &&
                         IsNumeric(e.query->columns[0].type);
    const std::string tested =
        numbers ? "ORA_TO_NUMBER(" + Expression(subject) + ")" : Expression(subject);
    return tested + (e.negated ? " NOT IN (" : " IN (") + Query(*e.query) + ")";
  }

  std::string Binary(const Expr& e) {
    const Expr& l = *e.args[0];
    const Expr& r = *e.args[1];
    const std::string& op = e.text;
    if (op == "AND" || op == "OR") return Junction(e);
    if (op == "=" || op == "<>" || op == "<" || op == "<=" || op == ">" || op == ">=")
      return Comparison(l, op, r);
    ValueType lt = l.type.type, rt = r.type.type;
    // A call the statement does not type (an ERP routine, TRUNC of a bind),
    // or on the server a bind it does not type, tells at run time whether it
    // is a date: on the server its own type picks the
    // function's overload, and a date minus such a side is days or a date.
    const bool open_side = UntypedCall(l) || UntypedCall(r) ||
                           (pg_ && ((IsBind(l) && lt == ValueType::Unknown) ||
                                    (IsBind(r) && rt == ValueType::Unknown)));
    if ((op == "+" || op == "-") && open_side && (pg_ || (op == "-" && lt == ValueType::Date))) {
      return std::string(op == "+" ? "ORA_ADD(" : "ORA_SUB(") + ArithmeticOperand(l) + ", " +
             ArithmeticOperand(r) + ")";
    }
    if (op == "-" && lt == ValueType::Date && rt == ValueType::Date) {
      if (pg_)
        return "(EXTRACT(EPOCH FROM (" + Expression(l) + ") - (" + Expression(r) +
               "))::float8 / 86400)";
      return "(julianday(" + Expression(l) + ") - julianday(" + Expression(r) + "))";
    }
    if (lt == ValueType::Date && (op == "+" || op == "-")) {
      if (pg_)
        return "CAST(" + Expression(l) + " " + op + " (" + Expression(r) +
               ") * INTERVAL '1 day' AS timestamp(0))";
      return "datetime(julianday(" + Expression(l) + ") " + op + " (" + Expression(r) + "))";
    }
    if (rt == ValueType::Date && op == "+") {
      if (pg_)
        return "CAST(" + Expression(r) + " + (" + Expression(l) +
               ") * INTERVAL '1 day' AS timestamp(0))";
      return "datetime(julianday(" + Expression(r) + ") + (" + Expression(l) + "))";
    }
    if ((op == "+" || op == "-") && (lt == ValueType::Unknown || rt == ValueType::Unknown) &&
        lt != ValueType::Date && rt != ValueType::Date && !pg_) {
      return std::string(op == "+" ? "ORA_ADD(" : "ORA_SUB(") + Expression(l) + ", " +
             Expression(r) + ")";
    }
    if (op == "-" && rt == ValueType::Date && !pg_)
      return "ORA_SUB(" + Expression(l) + ", " + Expression(r) + ")";
    if (op == "/") {
      // Oracle divides numbers, never integers, and refuses a zero divisor.
      if (r.kind == ExprKind::Number && r.text.find_first_not_of("0.") != std::string::npos) {
        // The server divides decimals, as Oracle does, so ROUND and the
        // ERP's functions over numbers take the quotient.
        if (pg_) return "trim_scale(CAST(" + Expression(l) + " AS numeric) / " + r.text + ")";
        return "(CAST(" + Expression(l) + " AS REAL) / " + r.text + ")";
      }
      return "ORA_DIV(" + Expression(l) + ", " + Expression(r) + ")";
    }
    std::string left = Expression(l);
    // A chain of + and - (or of *) is written flat, as Junction writes one.
    if (PlainArithmetic(l) && (l.text == "*") == (op == "*"))
      left = left.substr(1, left.size() - 2);
    return "(" + left + " " + op + " " + Expression(r) + ")";
  }

  // An operand of ORA_ADD or ORA_SUB: on the server a number the statement
  // types goes as numeric, so that its overloads take it whatever its kind.
  std::string ArithmeticOperand(const Expr& e) {
    if (pg_ && IsNumeric(e.type.type)) return "CAST(" + Expression(e) + " AS numeric)";
    return Expression(e);
  }

  // Whether Binary writes an operation as "(left op right)".
  static bool PlainArithmetic(const Expr& e) {
    if (e.kind != ExprKind::Binary) return false;
    if (e.text == "*") return true;
    if (e.text != "+" && e.text != "-") return false;
    for (const auto& a : e.args) {
      if (a->type.type == ValueType::Date || a->type.type == ValueType::Unknown) return false;
    }
    return true;
  }

  // A chain of one AND (or OR) is written flat: SQLite's parser holds each
  // open parenthesis, and a long generated condition would exhaust it.
  std::string Junction(const Expr& e) {
    std::vector<const Expr*> operands;
    const Expr* left = &e;
    for (; left->kind == ExprKind::Binary && left->text == e.text; left = left->args[0].get())
      operands.push_back(left->args[1].get());
    std::string out = "(" + Expression(*left);
    for (auto it = operands.rbegin(); it != operands.rend(); ++it)
      out += " " + e.text + " " + Expression(**it);
    return out + ")";
  }

  // || skips NULLs, and a result with nothing in it is NULL again.
  std::string Concat(const Expr& e) {
    std::string out;
    for (const auto& a : e.args) {
      if (a->kind == ExprKind::Null) continue;
      std::string part;
      if (a->kind == ExprKind::String) {
        part = Literal(a->text);
      } else if (a->type.type == ValueType::Text) {
        part = "COALESCE(" + Expression(*a) + ", '')";
      } else {
        part = "COALESCE(" + ToChar(*a) + ", '')";
      }
      out += (out.empty() ? "" : " || ") + part;
    }
    if (out.empty()) return "NULL";
    return "NULLIF(" + out + ", '')";
  }

  // A value as TO_CHAR writes it without a mask. PostgreSQL chooses a
  // function by its argument's type, which the statement tells here.
  std::string ToChar(const Expr& e) {
    if (!pg_) return "ORA_TO_CHAR(" + Expression(e) + ")";
    const ValueType t = e.type.type;
    if (t == ValueType::Date) return "ORA_TO_CHAR_DATE(" + Expression(e) + ")";
    if (IsNumeric(t)) return "ORA_TO_CHAR_NUMBER(" + Expression(e) + ")";
    return "CAST(" + Expression(e) + " AS text)";
  }

  // A function of the SQLite target under its PostgreSQL name.
  std::string FunctionName(std::string_view name) const {
    if (pg_) {
      for (auto [sqlite, postgres] : kPgNative) {
        if (sqlite == name) return std::string(postgres);
      }
    }
    return std::string(name);
  }

  // An ERP routine on the server is a function of the schema that owns it;
  // a package's routine joins the package and its own name with "__".
  static std::string RoutineName(const std::vector<std::string>& names) {
    std::string routine;
    for (std::size_t i = 1; i < names.size(); ++i) routine += (i > 1 ? "__" : "") + names[i];
    return Quote(SqliteName({names[0]})) + "." + Quote(SqliteName({routine}));
  }

  // A result of NVL, COALESCE, NVL2 or DECODE in the type of the call, as
  // Oracle converts it; the server takes no mixed types there.
  std::string Result(const Expr& arg, const Expr& call) {
    const ValueType kind = call.type.type;
    if (!pg_ || kind == ValueType::Unknown || arg.kind == ExprKind::Null ||
        arg.type.type == ValueType::Unknown)
      return Expression(arg);
    return ConvertedTo(arg, kind);
  }

  std::string Args(const Expr& e, std::size_t from = 0) {
    std::string out;
    for (std::size_t i = from; i < e.args.size(); ++i)
      out += (i > from ? ", " : "") + Expression(*e.args[i]);
    return out;
  }

  std::string Call(const Expr& e) {
    if (pg_ && e.names.size() > 1) return RoutineName(e.names) + "(" + Args(e) + ")";
    if (e.names.size() > 1 || FindFunction(e.names[0]) == nullptr) {
      std::string name = SqliteName(e.names);
      return (PlainName(name) ? name : Quote(name)) + "(" + Args(e) + ")";
    }
    const FunctionInfo& f = *FindFunction(e.names[0]);
    if (pg_ && (e.names[0] == "NVL" || e.names[0] == "COALESCE")) {
      std::string out = "COALESCE(";
      for (std::size_t i = 0; i < e.args.size(); ++i)
        out += (i ? ", " : "") + Result(*e.args[i], e);
      return out + ")";
    }
    std::string body;
    switch (f.emit) {
      case Emit::Rename: {
        std::string args = e.star ? "*" : Args(e);
        // Oracle sums a text column's numbers; the server sums no text.
        if (pg_ && (e.names[0] == "SUM" || e.names[0] == "AVG") && e.args.size() == 1 &&
            e.args[0]->type.type == ValueType::Text)
          args = "ORA_TO_NUMBER(" + args + ")";
        body =
            (e.over || f.role == Role::Aggregate ? std::string(f.sqlite) : FunctionName(f.sqlite)) +
            "(" + (e.distinct ? "DISTINCT " : "") + args + ")";
        break;
      }
      case Emit::TextFn:
        body = "NULLIF(" + FunctionName(f.sqlite) + "(" + Args(e) + "), '')";
        break;
      case Emit::Special:
        body = Special(e, f);
        break;
    }
    if (e.over) body += " OVER (" + Window(*e.over) + ")";
    return body;
  }

  // Equality that holds for two NULLs.
  std::string Is() const { return pg_ ? "IS NOT DISTINCT FROM" : "IS"; }

  std::string Special(const Expr& e, const FunctionInfo& f) {
    const std::string& name = e.names[0];
    if (name == "DECODE") {
      // DECODE compares with IS: a NULL search value matches a NULL. The
      // subject and every search value are converted to the type of the first
      // search value before they are compared.
      const Expr& first = *e.args[1];
      const ValueType kind =
          e.args.size() > 2 && first.kind != ExprKind::Null ? first.type.type : ValueType::Unknown;
      const Expr& subject_expr = *e.args[0];
      const std::string subject = ConvertedTo(subject_expr, kind);
      std::string out = "CASE";
      std::size_t i = 1;
      for (; i + 1 < e.args.size(); i += 2) {
        const Expr& search = *e.args[i];
        if (search.kind == ExprKind::Null) {
          out += " WHEN " + subject + " IS NULL";
        } else if (BlankPadded(subject_expr) && BlankPadded(search)) {
          out += " WHEN " + PaddedComparison(subject_expr, Is(), search);
        } else if (kind != ValueType::Unknown) {
          out += " WHEN " + subject + " " + Is() + " " + ConvertedTo(search, kind);
        } else {
          out += " WHEN " + subject + " " + Is() + " " + Compared(search, subject_expr);
        }
        out += " THEN " + Result(*e.args[i + 1], e);
      }
      if (i < e.args.size()) out += " ELSE " + Result(*e.args[i], e);
      return out + " END";
    }
    if (name == "GREATEST" || name == "LEAST") {
      // The later arguments are converted to the first one's type before they are compared.
      const ValueType kind = e.args[0]->type.type;
      std::string args;
      for (std::size_t i = 0; i < e.args.size(); ++i)
        args += (i ? ", " : "") + ConvertedTo(*e.args[i], kind);
      // A NULL argument makes the result NULL; the server's own function
      // would pass over it.
      if (pg_) {
        return "CASE WHEN num_nulls(" + args + ") > 0 THEN NULL ELSE " + FunctionName(f.sqlite) +
               "(" + args + ") END";
      }
      return FunctionName(f.sqlite) + "(" + args + ")";
    }
    if (name == "CONCAT") return Concat(e);  // NULL as ||'s
    if (name == "NVL2") {
      return "CASE WHEN " + Expression(*e.args[0]) + " IS NOT NULL THEN " + Result(*e.args[1], e) +
             " ELSE " + Result(*e.args[2], e) + " END";
    }
    if (name == "SUBSTR") {
      const Expr& pos = *e.args[1];
      bool literal_start = pos.kind == ExprKind::Number &&
                           pos.text.find_first_not_of("0123456789") == std::string::npos;
      bool literal_length = e.args.size() < 3 ||
                            (e.args[2]->kind == ExprKind::Number &&
                             e.args[2]->text.find_first_not_of("0123456789") == std::string::npos);
      if (literal_start && literal_length) {
        // Oracle takes positions and lengths as integers and refuses larger
        // ones; SQLite would wrap them around.
        for (std::size_t i = 1; i < e.args.size(); ++i) Integer(*e.args[i]);
        // Oracle reads position 0 as 1.
        std::string start = pos.text.find_first_not_of('0') == std::string::npos ? "1" : pos.text;
        std::string out = "NULLIF(substr(" + Expression(*e.args[0]) + ", " + start;
        if (e.args.size() > 2) out += ", " + e.args[2]->text;
        return out + "), '')";
      }
      return std::string(f.sqlite) + "(" + Args(e) + ")";
    }
    if (name == "TO_CHAR") {
      ValueType t = e.args[0]->type.type;
      if (pg_ && t == ValueType::Date && e.args.size() == 2 &&
          e.args[1]->kind == ExprKind::String &&
          std::find(std::begin(kPgDigitDateMasks), std::end(kPgDigitDateMasks), e.args[1]->text) !=
              std::end(kPgDigitDateMasks))
        return "to_char(CAST(" + Expression(*e.args[0]) + " AS timestamp), " +
               Expression(*e.args[1]) + ")";
      if (pg_ && t != ValueType::Date && !IsNumeric(t) && e.args.size() == 1)
        return ToChar(*e.args[0]);
      std::string fn = t == ValueType::Date ? "ORA_TO_CHAR_DATE"
                       : IsNumeric(t)       ? "ORA_TO_CHAR_NUMBER"
                                            : "ORA_TO_CHAR";
      return fn + "(" + Args(e) + ")";
    }
    if (name == "TRUNC" || name == "ROUND") {
      ValueType t = e.args[0]->type.type;
      if (t == ValueType::Date) {
        if (name == "TRUNC" && e.args.size() == 1) {
          if (pg_) return "CAST(date_trunc('day', " + Expression(*e.args[0]) + ") AS timestamp(0))";
          return "strftime('%Y-%m-%d 00:00:00', " + Expression(*e.args[0]) + ")";
        }
        return std::string(f.sqlite) + "_DATE(" + Args(e) + ")";
      }
      if (IsNumeric(t)) return std::string(f.sqlite) + "_NUMBER(" + Args(e) + ")";
      return std::string(f.sqlite) + "(" + Args(e) + ")";
    }
    Unsupported("função " + name, e.at);
  }

  void Integer(const Expr& literal) const {
    const std::string& text = literal.text;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
      throw TranslationError("Número fora do intervalo: " + text + " " + oracle::Where(literal.at) +
                             " em: " + std::string(text_));
    }
  }

  std::string Case(const Expr& e) {
    std::string out = "CASE";
    std::size_t i = 0;
    std::size_t pairs_end = e.args.size() - (e.has_else ? 1 : 0);
    std::optional<std::string> collate;
    if (e.has_operand) {
      // A simple CASE compares its operand with each WHEN value as = does.
      std::vector<const Expr*> whens;
      for (std::size_t w = 1; w < pairs_end; w += 2) whens.push_back(e.args[w].get());
      collate = PaddedSubject(*e.args[0], whens);
      out += " " + (collate ? PaddedTested(*e.args[0], *collate) : Expression(*e.args[0]));
      ++i;
    }
    for (; i < pairs_end; i += 2) {
      out += " WHEN " +
             (collate ? PaddedOperand(*e.args[i], *e.args[0], *collate) : Expression(*e.args[i])) +
             " THEN " + Expression(*e.args[i + 1]);
    }
    if (e.has_else) out += " ELSE " + Expression(*e.args.back());
    return out + " END";
  }

  std::string Extract(const Expr& e) {
    static constexpr std::pair<std::string_view, std::string_view> kFormats[] = {
        {"YEAR", "%Y"}, {"MONTH", "%m"},  {"DAY", "%d"},
        {"HOUR", "%H"}, {"MINUTE", "%M"}, {"SECOND", "%S"}};
    for (auto [field, format] : kFormats) {
      if (e.text == field && pg_)
        return "CAST(EXTRACT(" + e.text + " FROM " + Expression(*e.args[0]) + ") AS integer)";
      if (e.text == field) {
        return "CAST(strftime('" + std::string(format) + "', " + Expression(*e.args[0]) +
               ") AS INTEGER)";
      }
    }
    Unsupported("EXTRACT(" + e.text + ")", e.at);
  }

  std::string Cast(const Expr& e) {
    switch (e.type.type) {
      case ValueType::Integer:
        return "CAST(" + Expression(*e.args[0]) + " AS INTEGER)";
      case ValueType::Float:
        return "ORA_TO_NUMBER(" + Expression(*e.args[0]) + ")";
      case ValueType::Text: {
        // VARCHAR2(n) cuts to n characters; CHAR(n) also pads to n.
        std::string text = ToChar(*e.args[0]);
        if (e.type.size < 1) return text;
        return "ORA_FIT_TEXT(" + text + ", " + std::to_string(e.type.size) +
               (e.type.fixed ? ", 2)" : ", 1)");
      }
      case ValueType::Date:
        return "ORA_TO_DATE(" + Expression(*e.args[0]) + ")";
      case ValueType::Unknown:
      case ValueType::Blob:
        break;
    }
    Unsupported("CAST AS " + e.text, e.at);
  }

  std::string Window(const oracle::Window& w) {
    std::string out;
    if (!w.partition_by.empty()) {
      out += "PARTITION BY ";
      for (std::size_t i = 0; i < w.partition_by.size(); ++i)
        out += (i ? ", " : "") + Expression(*w.partition_by[i]);
    }
    if (!w.order_by.empty())
      out += std::string(out.empty() ? "" : " ") + "ORDER BY " + OrderList(w.order_by);
    if (!w.frame.empty()) out += " " + w.frame;
    return out;
  }

  // Oracle puts NULLs last going up and first going down.
  std::string OrderList(const std::vector<OrderItem>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const OrderItem& o = items[i];
      out += (i ? ", " : "") + Expression(*o.expr) + (o.descending ? " DESC" : "");
      bool nulls_first = o.nulls == 1 || (o.nulls == 0 && o.descending);
      out += nulls_first ? " NULLS FIRST" : " NULLS LAST";
    }
    return out;
  }

  // ---- queries ----

  std::string Query(const Select& s) {
    // Rows cut by ROWNUM are read inside a WITH query, and the server locks
    // only what the query naming the clause reads itself: the lock goes
    // where the rows are read.
    const std::string lock = pg_ && s.for_update ? Lock(s) : std::string();
    std::string out = Core(s, s.compound.empty() ? &s.order_by : nullptr, lock);
    if (!s.compound.empty() && !s.where_rownum.empty())
      out = "SELECT * FROM (" + out + ")" + (pg_ ? " AS " + Unnamed() : "");
    for (const auto& [op, arm] : s.compound) {
      std::string part = Core(*arm, nullptr);
      // SQLite takes LIMIT only on a compound's last arm.
      if (!arm->where_rownum.empty())
        part = "SELECT * FROM (" + part + ")" + (pg_ ? " AS " + Unnamed() : "");
      out += " " + op + " " + part;
    }
    if (!s.compound.empty()) {
      if (!s.order_by.empty()) out += " ORDER BY " + OrderList(s.order_by);
    }
    return out;
  }

  // Row locks on the server, where other sessions write too; the embedded
  // engine has a single writer and no such clause. The server locks tables,
  // not columns, and refuses to lock the optional side of an outer join, so
  // without OF the tables a row must have are named.
  std::string Lock(const Select& s) {
    std::vector<std::string> tables = s.lock_of;
    if (tables.empty()) {
      const auto required = [](const oracle::Source& src) {
        return !src.optional && src.kind == SourceKind::Table &&
               src.join.find("LEFT") == std::string::npos &&
               src.join.find("FULL") == std::string::npos;
      };
      bool plain = true;
      for (const auto& src : s.from) {
        if (!required(*src)) plain = false;
      }
      if (!plain) {
        for (const auto& src : s.from) {
          if (!required(*src)) continue;
          tables.push_back(!src->alias.empty() ? src->alias : src->names.back());
        }
        if (tables.empty()) return {};
      }
    }
    std::string out = " FOR UPDATE";
    for (std::size_t i = 0; i < tables.size(); ++i) out += (i ? ", " : " OF ") + Quote(tables[i]);
    if (s.lock_nowait) out += " NOWAIT";
    return out;
  }

  std::string Source(const oracle::Source& src) {
    std::string alias = !src.alias.empty() ? src.alias : src.names.empty() ? "" : src.names.back();
    switch (src.kind) {
      case SourceKind::Table:
        return (pg_ ? PgName(src.names) : Quote(src.sqlite_name)) + " AS " + Quote(alias);
      case SourceKind::Dual:
        return "(SELECT 'X' AS \"DUMMY\") AS " + Quote(alias);
      case SourceKind::Catalog:
        return std::string(pg_ ? kPgAllTabColumns : kAllTabColumns) + " AS " + Quote(alias);
      case SourceKind::Subquery:
        return "(" + Query(*src.query) + ")" +
               (src.alias.empty() ? (pg_ ? " AS " + Unnamed() : "") : " AS " + Quote(src.alias));
    }
    return {};
  }

  std::string From(const Select& s) {
    std::string out;
    std::vector<const oracle::Source*> pending;
    // On the server a comma binds looser than a join, so an outer join's ON
    // could not name a table listed before the last one: the required
    // tables then join as a chain.
    const bool chain = pg_ && std::any_of(s.from.begin(), s.from.end(),
                                          [](const auto& src) { return src->optional; });
    for (const auto& src : s.from) {
      if (src->optional) {
        pending.push_back(src.get());
        continue;
      }
      if (out.empty()) {
        out = Source(*src);
      } else if (src->join.empty()) {
        out += (chain ? " CROSS JOIN " : ", ") + Source(*src);
      } else {
        out += " " + src->join + " " + Source(*src);
        if (src->on) out += " ON " + Expression(*src->on);
      }
    }
    if (out.empty() && !pending.empty()) Unsupported("junção externa sem tabela obrigatória", s.at);
    // Optional sides join after every table their conditions name.
    std::vector<const oracle::Source*> placed;
    for (const auto& src : s.from) {
      if (!src->optional) placed.push_back(src.get());
    }
    while (!pending.empty()) {
      bool progress = false;
      for (auto it = pending.begin(); it != pending.end();) {
        const oracle::Source* src = *it;
        bool ready = true;
        for (const Expr* c : src->outer_conditions) {
          if (!ReferencesOnly(*c, s, placed, src)) ready = false;
        }
        if (!ready) {
          ++it;
          continue;
        }
        std::string on;
        for (const Expr* c : src->outer_conditions)
          on += (on.empty() ? "" : " AND ") + Expression(*c);
        out += " LEFT JOIN " + Source(*src) + " ON " + on;
        placed.push_back(src);
        it = pending.erase(it);
        progress = true;
      }
      if (!progress) Unsupported("junção externa circular", s.at);
    }
    return out;
  }

  static bool SameAlias(const oracle::Source& src, const std::string& alias) {
    std::string a = !src.alias.empty() ? src.alias : src.names.empty() ? "" : src.names.back();
    return a == alias;
  }

  static bool ReferencesOnly(const Expr& e, const Select& s,
                             const std::vector<const oracle::Source*>& placed,
                             const oracle::Source* self) {
    if (e.kind == ExprKind::Column && !e.names[0].empty()) {
      for (const auto& src : s.from) {
        if (!SameAlias(*src, e.names[0])) continue;
        if (src.get() != self && std::find(placed.begin(), placed.end(), src.get()) == placed.end())
          return false;
      }
    }
    for (const auto& a : e.args) {
      if (a && !ReferencesOnly(*a, s, placed, self)) return false;
    }
    return true;
  }

  bool Moved(const Select& s, const Expr* e) const {
    if (std::find(s.where_rownum.begin(), s.where_rownum.end(), e) != s.where_rownum.end())
      return true;
    for (const auto& src : s.from) {
      for (const Expr* c : src->outer_conditions) {
        if (c == e) return true;
      }
    }
    return false;
  }

  // WHERE without the conjuncts that moved to ON clauses or LIMIT, written
  // flat as Junction writes a chain.
  std::string WhereClause(const Select& s, const Expr& e) {
    std::vector<std::string> kept;
    KeptConjuncts(s, e, kept);
    if (kept.size() == 1) return kept[0];
    std::string out;
    for (const auto& c : kept) out += (out.empty() ? "(" : " AND ") + c;
    return out.empty() ? out : out + ")";
  }

  void KeptConjuncts(const Select& s, const Expr& e, std::vector<std::string>& kept) {
    if (Moved(s, &e)) return;
    if (e.kind == ExprKind::Binary && e.text == "AND") {
      KeptConjuncts(s, *e.args[0], kept);
      KeptConjuncts(s, *e.args[1], kept);
      return;
    }
    kept.push_back(Expression(e));
  }

  // An aggregate of this block (not one of a subquery inside it).
  static bool HasAggregate(const Expr& e) {
    if (e.aggregate) return true;
    for (const auto& a : e.args)
      if (a && HasAggregate(*a)) return true;
    return false;
  }

  static bool Grouped(const Select& s) {
    if (!s.group_by.empty() || s.having) return true;
    for (const auto& item : s.items)
      if (item.expr && HasAggregate(*item.expr)) return true;
    return false;
  }

  // An analytic function of this block's select list (COUNT(*) OVER ()).
  static bool HasWindow(const Expr& e) {
    if (e.over) return true;
    for (const auto& a : e.args)
      if (a && HasWindow(*a)) return true;
    return false;
  }

  static bool Windowed(const Select& s) {
    for (const auto& item : s.items)
      if (item.expr && HasWindow(*item.expr)) return true;
    return false;
  }

  // Oracle numbers the rows as they are read, before grouping and before
  // analytic functions: a ROWNUM bound on a grouped or windowed block cuts
  // the rows its one source gives, and the groups, aggregates and windows
  // are made of what is left. The source keeps its name, so the select list,
  // GROUP BY and HAVING read it as written.
  std::string CutSource(const Select& s, long long rows) {
    if (s.from.size() != 1 || s.from[0]->optional)
      Unsupported(Grouped(s) ? "ROWNUM com agregação sobre mais de uma tabela"
                             : "ROWNUM com função analítica sobre mais de uma tabela",
                  s.at);
    const oracle::Source& src = *s.from[0];
    std::string alias = !src.alias.empty() ? src.alias : src.names.empty() ? "" : src.names.back();
    std::string inner = "SELECT * FROM " + Source(src);
    if (s.where) {
      std::string where = WhereClause(s, *s.where);
      if (!where.empty()) inner += " WHERE " + where;
    }
    inner += " LIMIT " + std::to_string(rows);
    return "(" + inner + ")" +
           (!alias.empty() ? " AS " + Quote(alias)
            : pg_          ? " AS " + Unnamed()
                           : "");
  }

  std::string Core(const Select& s, const std::vector<OrderItem>* order_by,
                   const std::string& lock = {}) {
    std::optional<long long> rows;
    for (const Expr* r : s.where_rownum) {
      const auto cap = RownumCap(*r);
      if (cap && (!rows || *cap < *rows)) rows = cap;
    }
    const bool cut_source = rows && (Grouped(s) || Windowed(s));
    std::string out = "SELECT ";
    for (const auto& c : s.comments) out += c + " ";
    if (s.distinct) out += "DISTINCT ";
    for (std::size_t i = 0; i < s.items.size(); ++i) {
      const SelectItem& item = s.items[i];
      if (i) out += ", ";
      if (item.star) {
        out += item.star_qualifier.empty() ? "*" : Quote(item.star_qualifier) + ".*";
      } else {
        out += Expression(*item.expr) + " AS " + Quote(item.alias);
      }
    }
    if (cut_source) {
      out += " FROM " + CutSource(s, *rows);
      rows.reset();
    } else {
      if (!s.from.empty()) out += " FROM " + From(s);
      if (s.where) {
        std::string where = WhereClause(s, *s.where);
        if (!where.empty()) out += " WHERE " + where;
      }
    }
    if (!s.group_by.empty()) {
      out += " GROUP BY ";
      for (std::size_t i = 0; i < s.group_by.size(); ++i)
        out += (i ? ", " : "") + Expression(*s.group_by[i]);
    }
    if (s.having) out += " HAVING " + Expression(*s.having);
    std::string limit;
    if (rows) limit = " LIMIT " + std::to_string(*rows);
    bool ordered = order_by != nullptr && !order_by->empty();
    if (!limit.empty() && ordered) {
      // ROWNUM counts rows before this block's ORDER BY: cut first, then sort.
      // A materialised CTE keeps SQLite from moving the sort below the cut.
      std::string outer = "WITH \"ROWNUM__\" AS MATERIALIZED (" + out + limit + lock +
                          ") SELECT * FROM \"ROWNUM__\" ORDER BY ";
      for (std::size_t i = 0; i < order_by->size(); ++i) {
        const OrderItem& o = (*order_by)[i];
        std::string key;
        if (o.expr->kind == ExprKind::Number) {
          key = o.expr->text;
        } else if (o.expr->kind == ExprKind::Column && OutputHas(s, o.expr->names[1])) {
          key = Quote(o.expr->names[1]);
        } else {
          Unsupported("ROWNUM com ORDER BY por expressão fora da lista", o.expr->at);
        }
        bool nulls_first = o.nulls == 1 || (o.nulls == 0 && o.descending);
        outer += std::string(i ? ", " : "") + key + (o.descending ? " DESC" : "") +
                 (nulls_first ? " NULLS FIRST" : " NULLS LAST");
      }
      return outer;
    }
    if (!limit.empty())
      return "WITH \"ROWNUM__\" AS MATERIALIZED (" + out + limit + lock +
             ") SELECT * FROM \"ROWNUM__\"";
    if (ordered) out += " ORDER BY " + OrderList(*order_by);
    return out + lock;
  }

  // The rows a ROWNUM bound admits, nothing when it admits them all. Rows
  // are numbered 1, 2, …, so a fractional bound admits the whole numbers below
  // it: ROWNUM < 2.5 takes two rows, ROWNUM <= 2.5 two as well.
  static std::optional<long long> RownumCap(const Expr& r) {
    if (r.text == "=") return 1;
    const std::string& text = r.args[1]->text;
    double bound = 0;  // the parser took only literals in range
    std::from_chars(text.data(), text.data() + text.size(), bound);
    // Far past any table's size: every row passes, and no count leaves range.
    if (bound >= 1e18) return std::nullopt;
    const double admitted = r.text == "<" ? std::ceil(bound) - 1 : std::floor(bound);
    return static_cast<long long>(std::max(0.0, admitted));
  }

  static bool OutputHas(const Select& s, const std::string& name) {
    for (const auto& item : s.items) {
      if (item.star) return true;
      if (item.alias == name) return true;
    }
    return false;
  }

  std::string Target(const DmlTarget& t, bool with_alias) {
    std::string out = pg_ ? PgName(t.names) : Quote(t.sqlite_name);
    std::string alias = t.alias.empty() ? t.names.back() : t.alias;
    if (with_alias) out += " AS " + Quote(alias);
    return out;
  }

  static std::string Tags(const DmlTarget& t) {
    std::string out;
    for (const auto& c : t.comments) out += c + " ";
    return out;
  }

  static const ColumnType* TargetColumn(const DmlTarget& t, const std::string& name) {
    for (const auto& c : t.columns) {
      if (c.name.size() == name.size() &&
          std::equal(c.name.begin(), c.name.end(), name.begin(), [](char x, char y) {
            return std::toupper(static_cast<unsigned char>(x)) ==
                   std::toupper(static_cast<unsigned char>(y));
          }))
        return &c;
    }
    return nullptr;
  }

  // A value stored into a CHAR(n) column is padded to n, as Oracle keeps it.
  std::string Stored(const Expr& value, const ColumnType* column) {
    const int size = column != nullptr ? PaddedSize(*column) : 0;
    if (size == 0 || value.kind == ExprKind::Null) return Expression(value);
    return "ORA_FIT_TEXT(" + Expression(value) + ", " + std::to_string(size) + ", 0)";
  }

  // The host's hand-over to the library on a server is a setting of the
  // session (a read-only connection hands over too): its view's INSERT and
  // DELETE go to the functions that change that setting.
  static bool HandOver(const DmlTarget& t) {
    const auto same = [](const std::string& a, const char* b) {
      return std::equal(a.begin(), a.end(), b, b + std::strlen(b), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == y;
      });
    };
    return t.names.size() == 2 && same(t.names[0], "ZUMAR") && same(t.names[1], "ZUMAR_SESSION");
  }

  std::string HandOverInsert(const Insert& ins) {
    static constexpr const char* kColumns[] = {"C_VALUE", "NAME", "N_VALUE"};
    std::string values[3] = {"NULL", "NULL", "NULL"};
    for (std::size_t i = 0; i < ins.values.size(); ++i) {
      std::string column = ins.columns.empty() ? (i < 3 ? kColumns[i] : "") : ins.columns[i];
      for (char& c : column) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      for (int k = 0; k < 3; ++k)
        if (column == kColumns[k]) values[k] = "(" + Expression(*ins.values[i]) + ")";
    }
    return "SELECT public.\"ZUMAR_SESSION_INSERE\"(" + values[1] + "::text, " + values[0] +
           "::text, " + values[2] + "::numeric)";
  }

  std::string HandOverDelete(const Delete& del) {
    const std::string alias = del.target.alias.empty() ? del.target.names.back() : del.target.alias;
    std::string out = "SELECT public.\"ZUMAR_SESSION_EXCLUI\"(ARRAY(SELECT " + Quote(alias) +
                      ".\"NAME\"::text FROM " + Target(del.target, true);
    if (del.where) out += " WHERE " + Expression(*del.where);
    return out + "))";
  }

  std::string InsertStatement(const Insert& ins) {
    if (pg_ && HandOver(ins.target) && !ins.query) return HandOverInsert(ins);
    std::string out = "INSERT " + Tags(ins.target) + "INTO " + Target(ins.target, true);
    if (!ins.columns.empty()) {
      out += " (";
      for (std::size_t i = 0; i < ins.columns.size(); ++i)
        out += (i ? ", " : "") + Quote(ins.columns[i]);
      out += ")";
    }
    if (ins.query) return out + " " + Query(*ins.query);
    out += " VALUES (";
    for (std::size_t i = 0; i < ins.values.size(); ++i) {
      const ColumnType* column =
          ins.columns.empty() ? (i < ins.target.columns.size() ? &ins.target.columns[i] : nullptr)
                              : TargetColumn(ins.target, ins.columns[i]);
      out += (i ? ", " : "") + Stored(*ins.values[i], column);
    }
    return out + ")";
  }

  std::string UpdateStatement(const Update& up) {
    std::string out = "UPDATE " + Tags(up.target) + Target(up.target, true) + " SET ";
    for (std::size_t i = 0; i < up.sets.size(); ++i) {
      const Assignment& a = up.sets[i];
      if (i) out += ", ";
      if (a.columns.size() == 1) {
        out +=
            Quote(a.columns[0]) + " = " + Stored(*a.value, TargetColumn(up.target, a.columns[0]));
      } else {
        out += "(";
        for (std::size_t j = 0; j < a.columns.size(); ++j)
          out += (j ? ", " : "") + Quote(a.columns[j]);
        out += ") = " + Expression(*a.value);
      }
    }
    if (up.where) out += " WHERE " + Expression(*up.where);
    return out;
  }

  std::string DeleteStatement(const Delete& del) {
    if (pg_ && HandOver(del.target)) return HandOverDelete(del);
    std::string out = "DELETE " + Tags(del.target) + "FROM " + Target(del.target, true);
    if (del.where) out += " WHERE " + Expression(*del.where);
    return out;
  }

  // PostgreSQL wants a name for every subquery in FROM.
  std::string Unnamed() { return Quote("SUBQUERY__" + std::to_string(++unnamed_)); }

  std::string_view text_;
  bool pg_;
  int unnamed_ = 0;
};

}  // namespace

std::string EmitStatement(const Statement& statement, std::string_view text, Target target) {
  return Emitter(text, target).Statement(statement);
}

std::string EmitExpression(const Expr& expr, std::string_view text, Target target) {
  return Emitter(text, target).Expression(expr);
}

}  // namespace zumar::oracle
