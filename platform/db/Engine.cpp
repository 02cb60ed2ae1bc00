#include "platform/db/Engine.h"

#include <sqlite3.h>

#include "platform/db/EDatabaseError.h"
#include "platform/db/RowStore.h"
#include "platform/db/TField.h"
#include "platform/db/TParams.h"

namespace zumar::db {

namespace {

bool IsNameChar(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '$' || c == '#' || c >= 0x80;
}

// Until the dialect layer is linked, statements that read the same in both
// dialects run as written, with their named parameters numbered.
std::shared_ptr<const Translated> PassThrough(std::string_view sql) {
  auto out = std::make_shared<Translated>();
  std::string keyword;
  size_t i = 0;
  const size_t n = sql.size();
  std::string text;
  while (i < n) {
    const char c = sql[i];
    if (c == '\'' || c == '"') {
      size_t end = sql.find(c, i + 1);
      end = end == std::string_view::npos ? n : end + 1;
      text.append(sql.substr(i, end - i));
      i = end;
    } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
      size_t end = sql.find('\n', i);
      end = end == std::string_view::npos ? n : end;
      i = end;
    } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
      size_t end = sql.find("*/", i + 2);
      i = end == std::string_view::npos ? n : end + 2;
      text += ' ';
    } else if (c == ':' && i + 1 < n && IsNameChar(static_cast<unsigned char>(sql[i + 1]))) {
      size_t k = i + 1;
      while (k < n && IsNameChar(static_cast<unsigned char>(sql[k]))) ++k;
      const std::string name(sql.substr(i + 1, k - i - 1));
      size_t index = 0;
      while (index < out->parameters.size() && !SameName(out->parameters[index], name)) ++index;
      if (index == out->parameters.size()) out->parameters.push_back(name);
      text += "?" + std::to_string(index + 1);
      i = k;
    } else {
      if (keyword.empty() && IsNameChar(static_cast<unsigned char>(c))) {
        size_t k = i;
        while (k < n && IsNameChar(static_cast<unsigned char>(sql[k]))) ++k;
        for (char ch : sql.substr(i, k - i))
          keyword += static_cast<char>((ch >= 'a' && ch <= 'z') ? ch - 32 : ch);
        text.append(sql.substr(i, k - i));
        i = k;
        continue;
      }
      text += c;
      ++i;
    }
  }
  if (keyword == "SELECT" || keyword == "WITH")
    out->kind = StatementKind::Select;
  else if (keyword == "INSERT")
    out->kind = StatementKind::Insert;
  else if (keyword == "UPDATE")
    out->kind = StatementKind::Update;
  else if (keyword == "DELETE")
    out->kind = StatementKind::Delete;
  else if (keyword == "BEGIN" || keyword == "DECLARE")
    out->kind = StatementKind::Block;
  else if (keyword.empty())
    out->kind = StatementKind::NoOp;
  if (out->kind != StatementKind::Block && out->kind != StatementKind::NoOp) out->sqlite_sql = text;
  return out;
}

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
      const auto& text = std::get<std::string>(value);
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

void ThrowEngineError(sqlite3* db, int code, std::string_view sql) {
  const int extended = db ? sqlite3_extended_errcode(db) : code;
  const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  throw EDatabaseError(message ? message : "erro do banco de dados", extended, std::string(sql));
}

std::shared_ptr<const Translated> Translate(sqlite3* /*db*/, std::string_view oracle_sql) {
  return PassThrough(oracle_sql);
}

void InstallDialect(sqlite3* /*db*/) {}

std::int64_t Execute(sqlite3* db, const Translated& statement, const std::vector<SqlValue>& values,
                     std::string_view original_sql) {
  if (statement.kind == StatementKind::NoOp) return 0;
  if (statement.kind == StatementKind::Block)
    throw EDatabaseError("Bloco PL/SQL não suportado", 0, std::string(original_sql));
  Cursor cursor(db, statement, values, original_sql);
  while (cursor.Step()) {
  }
  return sqlite3_changes64(db);
}

Cursor::Cursor(sqlite3* db, const Translated& statement, const std::vector<SqlValue>& values,
               std::string_view original_sql)
    : db_(db), sql_(original_sql) {
  const int rc = sqlite3_prepare_v2(db, statement.sqlite_sql.c_str(),
                                    static_cast<int>(statement.sqlite_sql.size()), &stmt_, nullptr);
  if (rc != SQLITE_OK) ThrowEngineError(db, rc, sql_);
  for (size_t i = 0; i < values.size(); ++i)
    Bind(db_, stmt_, static_cast<int>(i + 1), values[i], sql_);
}

Cursor::~Cursor() {
  sqlite3_finalize(stmt_);
}

bool Cursor::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  ThrowEngineError(db_, rc, sql_);
}

int Cursor::ColumnCount() const {
  return sqlite3_column_count(stmt_);
}

std::string Cursor::ColumnName(int column) const {
  const char* name = sqlite3_column_name(stmt_, column);
  return name ? name : "";
}

TFieldType Cursor::DeclaredType(int column) const {
  const char* declared = sqlite3_column_decltype(stmt_, column);
  return declared ? TField::ParseFieldType(declared) : ftUnknown;
}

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
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
      into.emplace<std::string>(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
      break;
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, column));
      const int size = sqlite3_column_bytes(stmt_, column);
      into.emplace<Blob>(bytes, bytes + size);
      break;
    }
    default:
      into = std::monostate{};
      break;
  }
}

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
