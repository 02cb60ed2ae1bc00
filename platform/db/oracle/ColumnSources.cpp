// The stored column a result column of a read shows through an expression
// that only gives it another form: a default for NULL (NVL, COALESCE), blanks
// trimmed, capitals, a number or date as text and back, a code shown as
// another (DECODE over literals). A screen edits such a field and saves it
// into that column, so the save compares the column read through the same
// expression. A column of a subquery in FROM is followed into it.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/db/oracle/Ast.h"
#include "platform/db/oracle/Oracle.h"

namespace zumar::oracle {
namespace {

constexpr std::array<std::string_view, 9> kReformats = {
    "NVL", "COALESCE", "TRIM", "LTRIM", "RTRIM", "UPPER", "TO_CHAR", "TO_NUMBER", "DECODE"};

bool Reformats(const Expr& e) {
  return e.kind == ExprKind::Call && e.names.size() == 1 && !e.distinct && !e.star && !e.over &&
         std::find(kReformats.begin(), kReformats.end(), e.names[0]) != kReformats.end();
}

std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char ch : text) {
    out += ch;
    if (ch == '\'') out += '\'';
  }
  return out + "'";
}

// The expression written over its one column, unqualified; false when it
// reads anything but literals and one column.
bool Rewrite(const Expr& e, const Expr*& column, std::string& out) {
  switch (e.kind) {
    case ExprKind::Null:
      out += "NULL";
      return true;
    case ExprKind::Number:
      out += e.text;
      return true;
    case ExprKind::String:
      out += Quoted(e.text);
      return true;
    case ExprKind::Column:
      if (e.names.size() != 2) return false;
      if (column != nullptr && column->names != e.names) return false;
      column = &e;
      out += e.names[1];
      return true;
    case ExprKind::Call: {
      if (!Reformats(e)) return false;
      out += e.names[0] + "(";
      for (std::size_t i = 0; i < e.args.size(); ++i) {
        if (i > 0) out += ", ";
        if (!Rewrite(*e.args[i], column, out)) return false;
      }
      out += ")";
      return true;
    }
    default:
      return false;
  }
}

std::string EffectiveAlias(const Source& s) {
  return s.alias.empty() && !s.names.empty() ? s.names.back() : s.alias;
}

const Source* SourceNamed(const Select& select, const std::string& alias) {
  const Source* found = nullptr;
  for (const auto& src : select.from) {
    if (EffectiveAlias(*src) != alias) continue;
    if (found != nullptr) return nullptr;
    found = src.get();
  }
  return found;
}

std::string TableName(const Source& table) {
  std::string name;
  for (const std::string& part : table.names) name += (name.empty() ? "" : ".") + part;
  return name;
}

// A column of a subquery in FROM: what that subquery's column shows.
ColumnSource ThroughSubquery(const Source& src, const std::string& column) {
  if (src.kind != SourceKind::Subquery || !src.query) return {};
  const Select& inner = *src.query;
  const std::vector<ColumnSource> sources = ColumnSources(inner);
  for (std::size_t i = 0; i < sources.size() && i < inner.columns.size(); ++i)
    if (inner.columns[i].name == column) return sources[i];
  return {};
}

ColumnSource SourceOf(const Select& select, const Expr& e) {
  if (e.kind == ExprKind::Column && e.names.size() == 2) {
    const Source* src = SourceNamed(select, e.names[0]);
    return src != nullptr ? ThroughSubquery(*src, e.names[1]) : ColumnSource{};
  }
  if (!Reformats(e)) return {};
  const Expr* column = nullptr;
  std::string expression;
  if (!Rewrite(e, column, expression) || column == nullptr) return {};
  const Source* table = SourceNamed(select, column->names[0]);
  if (table == nullptr || table->kind != SourceKind::Table) return {};
  return {TableName(*table), column->names[1], expression};
}

}  // namespace

std::vector<ColumnSource> ColumnSources(const Select& select) {
  std::vector<ColumnSource> sources;
  if (!select.compound.empty() || select.columns.empty()) return {};
  for (const SelectItem& item : select.items) {
    if (!item.star) {
      sources.push_back(SourceOf(select, *item.expr));
      continue;
    }
    // A star stands for its sources' columns: a table's as stored, a
    // subquery's as that subquery shows them.
    for (const auto& src : select.from) {
      if (!item.star_qualifier.empty() && EffectiveAlias(*src) != item.star_qualifier) continue;
      if (!src->columns_known) return {};
      std::vector<ColumnSource> inner;
      if (src->kind == SourceKind::Subquery && src->query) inner = ColumnSources(*src->query);
      inner.resize(src->columns.size());
      sources.insert(sources.end(), inner.begin(), inner.end());
    }
  }
  if (sources.size() != select.columns.size()) return {};
  return sources;
}

}  // namespace zumar::oracle
