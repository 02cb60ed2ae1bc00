/*
 * Runs Oracle-dialect statements on a SQLite connection. Translate turns the text into a
 * Translated, which Execute runs through the dialect layer's own translation and a Cursor reads
 * row by row through a prepared SQLite statement. A Cursor takes that statement from the
 * connection's kept ones, binds the values in its constructor and gives it back when destroyed; in
 * between, Step must return true before a column's value is read. SQLite's and the dialect's
 * errors leave as EDatabaseError.
 */
#include "platform/db/Engine.h"

#include <sqlite3.h>

#include "platform/db/EDatabaseError.h"
#include "platform/db/RowStore.h"
#include "platform/db/TField.h"
#include "platform/db/TParams.h"
#include "platform/db/oracle/Oracle.h"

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
    // Listed instead of a default label, so a compiler that checks switches over enums can point
    // out a newly added type.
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

// The case numbers are the positions of SqlValue's alternatives: null, integer, real, text, bytes.
// Reordering the variant without this switch makes std::get throw. index counts from 1, as SQLite
// numbers its parameters.
void Bind(sqlite3* db, sqlite3_stmt* stmt, int index, const SqlValue& value, std::string_view sql) {
  int rc = SQLITE_OK;
  switch (value.index()) {
    case 0:
      rc = sqlite3_bind_null(stmt, index);
      break;
    case 1:
      rc = sqlite3_bind_int64(stmt, index, std::get<std::int64_t>(value));
      break;
    case 2:
      rc = sqlite3_bind_double(stmt, index, std::get<double>(value));
      break;
    case 3: {
      // Oracle keeps no empty texts: '' is NULL.
      const auto& text = std::get<std::string>(value);
      if (text.empty()) {
        rc = sqlite3_bind_null(stmt, index);
        break;
      }
      // SQLITE_TRANSIENT has SQLite copy the bytes during the call, so the caller's values may be
      // gone by the time the cursor steps. The length is passed, so a text need not end at its
      // first NUL.
      rc = sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT);
      break;
    }
    default: {
      const auto& bytes = std::get<Blob>(value);
      rc = sqlite3_bind_blob(stmt, index, bytes.data(), static_cast<int>(bytes.size()),
                             SQLITE_TRANSIENT);
      break;
    }
  }
  if (rc != SQLITE_OK) ThrowEngineError(db, rc, sql);
}

}  // namespace

// Reads the error the connection recorded last, so it must run before another SQLite call on db
// replaces it. The extended code is finer than the result code: a broken UNIQUE constraint gives
// 2067 where the plain code is 19. Without a connection, code itself supplies both number and
// message.
void ThrowEngineError(sqlite3* db, int code, std::string_view sql) {
  const int extended = db ? sqlite3_extended_errcode(db) : code;
  const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  throw EDatabaseError(message ? message : "erro do banco de dados", extended, std::string(sql));
}

std::shared_ptr<const Translated> Translate(sqlite3* db, std::string_view oracle_sql) {
  std::shared_ptr<const oracle::Translation> native;
  try {
    native = oracle::Translate(db, oracle_sql);
  } catch (const oracle::TranslationError& e) {
    // Code 0 marks a statement the dialect could not translate; a database error below keeps its
    // own code.
    throw EDatabaseError(e.what(), 0, std::string(oracle_sql));
  } catch (const oracle::DatabaseError& e) {
    throw EDatabaseError(e.what(), e.code(), std::string(oracle_sql));
  }
  auto out = std::make_shared<Translated>();
  out->kind = KindOf(native->kind);
  out->sqlite_sql = native->sqlite_sql;
  out->parameters = native->parameters;
  out->columns.reserve(native->columns.size());
  for (const auto& column : native->columns)
    out->columns.push_back(ColumnInfo{column.name, FieldTypeOf(column.type), column.size,
                                      column.precision, column.scale});
  // Execute runs from this object, so it has to live as long as the Translated does.
  out->native = native;
  return out;
}

void InstallDialect(sqlite3* db) {
  try {
    oracle::Install(db);
  } catch (const oracle::DatabaseError& e) {
    throw EDatabaseError(e.what(), e.code());
  }
}

// original_sql serves the error report alone; what runs is the translation held in native, whose
// type the cast takes on trust from Translate.
std::int64_t Execute(sqlite3* db, const Translated& statement, const std::vector<SqlValue>& values,
                     std::string_view original_sql) {
  const auto& native = *std::static_pointer_cast<const oracle::Translation>(statement.native);
  try {
    return oracle::Execute(db, native, values);
  } catch (const oracle::TranslationError& e) {
    throw EDatabaseError(e.what(), 0, std::string(original_sql));
  } catch (const oracle::DatabaseError& e) {
    throw EDatabaseError(e.what(), e.code(), std::string(original_sql));
  }
}

Cursor::Cursor(sqlite3* db, const Translated& statement, const std::vector<SqlValue>& values,
               std::string_view original_sql)
    : db_(db), sql_(original_sql) {
  // A query opened again (a screen's lookup, a setting read per printed row)
  // takes the statement the connection kept from its last opening.
  try {
    stmt_ = oracle::TakeStatement(db, statement.sqlite_sql);
  } catch (const oracle::DatabaseError& error) {
    // Nothing was taken here, so there is no statement to give back.
    ThrowEngineError(db, error.code(), sql_);
  }
  try {
    // Binding goes by position: values[0] goes to parameter 1, so the values must follow the order
    // of statement.parameters.
    for (size_t i = 0; i < values.size(); ++i)
      Bind(db_, stmt_, static_cast<int>(i + 1), values[i], sql_);
  } catch (...) {
    // No destructor runs for a cursor that was never made.
    oracle::GiveStatement(db_, stmt_);
    // The exception already holds its own copy of the message, so giving the statement back first
    // does not alter what the caller sees.
    throw;
  }
}

Cursor::~Cursor() {
  oracle::GiveStatement(db_, stmt_);
}

// A true result makes the new row current and ends the life of text and blob pointers taken from
// the previous one.
bool Cursor::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // This call throws on every path, so the function needs no return after it.
  ThrowEngineError(db_, rc, sql_);
}

int Cursor::ColumnCount() const {
  return sqlite3_column_count(stmt_);
}

std::string Cursor::ColumnName(int column) const {
  const char* name = sqlite3_column_name(stmt_, column);
  // SQLite can answer null, for instance when memory runs out, and a std::string must not be built
  // from a null pointer.
  return name ? name : "";
}

// An expression has no declared type, so SQLite answers null and the result is ftUnknown;
// StoredType can still judge by the value once a row is there.
TFieldType Cursor::DeclaredType(int column) const {
  const char* declared = sqlite3_column_decltype(stmt_, column);
  return declared ? TField::ParseFieldType(declared) : ftUnknown;
}

// Describes one value, not the column: a NULL gives ftUnknown, and a date kept as ISO text gives
// ftString. The next row may answer differently.
TFieldType Cursor::StoredType(int column) const {
  switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
      return ftFloat;
    case SQLITE_BLOB:
      return ftBlob;
    case SQLITE_TEXT:
      return ftString;
    default:
      return ftUnknown;
  }
}

void Cursor::Read(int column, SqlValue& into) const {
  switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
      into = static_cast<std::int64_t>(sqlite3_column_int64(stmt_, column));
      break;
    case SQLITE_FLOAT:
      into = sqlite3_column_double(stmt_, column);
      break;
    case SQLITE_TEXT: {
      // The text is fetched before its length, because fetching may convert it to UTF-8 and the
      // byte count must be that of the converted form.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
      into.emplace<std::string>(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
      break;
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, column));
      const int size = sqlite3_column_bytes(stmt_, column);
      // For a zero-length blob SQLite returns a null pointer with size 0, which makes an empty
      // range and so an empty Blob, distinct from NULL.
      into.emplace<Blob>(bytes, bytes + size);
      break;
    }
    default:
      into = std::monostate{};
      break;
  }
}

// Same choice by stored type as Read, but the value goes straight to the packer with no SqlValue
// built in between. Text and blob pointers belong to SQLite and hold only until the statement
// moves on.
void Cursor::Pack(int column, RowPacker& packer) const {
  switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
      packer.Integer(sqlite3_column_int64(stmt_, column));
      break;
    case SQLITE_FLOAT:
      packer.Real(sqlite3_column_double(stmt_, column));
      break;
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
      packer.Text(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
      break;
    }
    case SQLITE_BLOB: {
      const void* bytes = sqlite3_column_blob(stmt_, column);
      packer.Bytes(bytes, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
      break;
    }
    default:
      packer.Null();
      break;
  }
}

}  // namespace zumar::db
