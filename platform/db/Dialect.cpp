/*
 * Turns the dialect layer's translation into the Translated record that engines work with, and
 * gets from that record back to the translation. FromDialect copies out the kind, text, parameters
 * and columns and keeps the translation itself in native; DialectOf later casts native back, so
 * both must agree on the type behind it.
 */
#include "platform/db/Dialect.h"

namespace zumar::db {
namespace {

TFieldType FieldTypeOf(oracle::ValueType type) {
  switch (type) {
    case oracle::ValueType::Integer:
    case oracle::ValueType::Float:
      return ftFloat;
    case oracle::ValueType::Text:
      return ftString;
    case oracle::ValueType::Date:
      return ftDateTime;
    case oracle::ValueType::Blob:
      return ftBlob;
    case oracle::ValueType::Unknown:
      break;
  }
  return ftUnknown;
}

StatementKind KindOf(oracle::StatementKind kind) {
  switch (kind) {
    case oracle::StatementKind::Select:
      return StatementKind::Select;
    case oracle::StatementKind::Insert:
      return StatementKind::Insert;
    case oracle::StatementKind::Update:
      return StatementKind::Update;
    case oracle::StatementKind::Delete:
      return StatementKind::Delete;
    case oracle::StatementKind::Block:
      return StatementKind::Block;
    case oracle::StatementKind::NoOp:
      return StatementKind::NoOp;
    case oracle::StatementKind::Other:
      break;
  }
  return StatementKind::Other;
}

}  // namespace

std::shared_ptr<const Translated> FromDialect(std::shared_ptr<const oracle::Translation> native) {
  auto out = std::make_shared<Translated>();
  out->kind = KindOf(native->kind);
  out->sql = native->sqlite_sql;
  out->parameters = native->parameters;
  out->columns.reserve(native->columns.size());
  for (std::size_t i = 0; i < native->columns.size(); ++i) {
    const auto& column = native->columns[i];
    ColumnInfo info{column.name, FieldTypeOf(column.type), column.size, column.precision,
                    column.scale};
    // sources may be shorter than columns or hold an entry with no table; either way info.source
    // stays empty. With 3 columns and 2 sources, the column at index 2 fails the bounds test.
    if (i < native->sources.size() && !native->sources[i].table.empty())
      info.source = {native->sources[i].table, native->sources[i].column,
                     native->sources[i].expression};
    out->columns.push_back(std::move(info));
  }
  // Moved last, since the loop above still reads through native.
  out->native = std::move(native);
  return out;
}

// The cast is unchecked, so native must hold an oracle::Translation; the reference lasts while
// statement.native or another owner keeps it.
const oracle::Translation& DialectOf(const Translated& statement) {
  return *std::static_pointer_cast<const oracle::Translation>(statement.native);
}

}  // namespace zumar::db
