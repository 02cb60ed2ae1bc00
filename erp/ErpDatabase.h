#pragma once

// The ERP database the host owns, on SQLite or on a PostgreSQL server: the
// schema of every table, view and sequence the libraries touch, the ERP's
// packages and functions as routines, and a coherent demo company set.
//
// On SQLite tables are named SCHEMA__TABLE with Oracle column types and the
// routines are registered on the connection. On the server the same tables
// (made from the SQLite catalogue, erp/ServerSchema.h) live in schemas of
// their own, and the routines are server functions (erp/pg/packages/),
// installed by init-db and upgrade-db. Opening a database checks that it
// holds this program's schema version (erp/SchemaVersion.h) and routines,
// and writes nothing to its schema.
//
// Errors: every function throws ErpError (erp/ErpError.h) with the engine's
// text when a statement fails; CreateSchema, LoadDemoData and CreateOnServer
// then leave nothing of their own behind (they run in one transaction). A
// connection string is never part of a message.
//
// Threads: a connection is used by one thread at a time.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "erp/ErpError.h"
#include "platform/db/DBTypes.h"
#include "zumar/connection.h"

struct sqlite3;

namespace zumar::db {
class Engine;
}

namespace zumar::erp {

// The Oracle names of the sequences the schema creates ("ZUMAR_FIN.SQ_TITULO_PAGAR").
std::span<const std::string_view> SequenceNames();

// Registers the Oracle layer, the ERP session and every routine on the
// connection. Idempotent. Every connection that reads the schema needs it
// (the views that filter by user call a routine).
void RegisterRoutines(sqlite3* db);

// Creates every table, view and sequence on an empty database. Registers the
// routines first when needed.
void CreateSchema(sqlite3* db);

// The day the demo rows are written for: dated as of this day they carry
// exactly the dates the demo script writes.
inline constexpr std::chrono::year_month_day kDemoDay{std::chrono::year{2026},
                                                      std::chrono::December, std::chrono::day{17}};

// Fills a freshly created schema with the demo company set and makes the
// connection's session company 1. The demo rows are dated as if made on
// `as_of` (every date moved by the days from kDemoDay to it), by default on
// the server's today, so that lists of "the last 30 days" keep finding them.
void LoadDemoData(sqlite3* db, std::optional<std::chrono::year_month_day> as_of = std::nullopt);

// Makes the database stamp every new row of a table that keeps its creation
// date and user (DATA_CRIACAO, USUARIO_CRIACAO) with its clock and the session
// user, wherever the insert leaves them null, also when it names them. Added
// after the demo rows, which keep the stamps the script gives them.
void AddCreationStamps(sqlite3* db);

// An open ERP database on either engine: the connection with the routines
// registered (SQLite) or installed (server). Closes the connection on
// destruction. Move-only.
class ErpDatabase {
 public:
  // Opens an existing database file; throws ErpError when it is missing, is
  // not an ERP database or holds a code the screens do not know
  // (erp/CodigosGravados.h).
  static ErpDatabase Open(const std::filesystem::path& path);
  // Creates a database file with the schema (and the demo data when asked,
  // dated as LoadDemoData dates it); refuses to overwrite an existing file,
  // and removes the file when it fails.
  static ErpDatabase Create(const std::filesystem::path& path, bool with_demo_data = true,
                            std::optional<std::chrono::year_month_day> as_of = std::nullopt);
  // A fresh in-memory database with the schema (and the demo data when asked).
  static ErpDatabase InMemory(bool with_demo_data = false,
                              std::optional<std::chrono::year_month_day> as_of = std::nullopt);

  // The ERP on a PostgreSQL server, reached by a libpq connection string the
  // host gives (or libpq's environment when empty). CreateOnServer refuses a
  // database that already holds the ERP; it builds the schema (and the demo
  // rows, dated as LoadDemoData dates them, as of the server's today when no
  // day is given) and makes the session's company 1 when it loads them.
  // OpenOnServer refuses a database without the ERP, at another schema
  // version, with other routines than this program's, or holding a code the
  // screens do not know. Open refuses the same on a file.
  static ErpDatabase CreateOnServer(
      const std::string& connection_string, bool with_demo_data = true,
      std::optional<std::chrono::year_month_day> as_of = std::nullopt);
  static ErpDatabase OpenOnServer(const std::string& connection_string);

  ErpDatabase(ErpDatabase&& other) noexcept;
  ErpDatabase& operator=(ErpDatabase&& other) noexcept;
  ErpDatabase(const ErpDatabase&) = delete;
  ErpDatabase& operator=(const ErpDatabase&) = delete;
  ~ErpDatabase();

  // The SQLite connection; null on the server and once closed.
  sqlite3* handle() const { return db_; }
  // Throws ErpError, in words the user can act on, when the file opened
  // only for reading (the user may not write it): the screens and the prints
  // write the session's rows as they start.
  void RefuseReadOnly() const;
  bool OnServer() const;
  // The connection as the host hands it to DBSync (engine and native handle).
  ZumarConnection Descriptor() const;

  // Statements in Oracle's dialect on either engine, translated by the
  // connection's engine; values bind in the statement's parameter order.
  db::Engine& Engine();
  std::int64_t Execute(std::string_view oracle_sql, const std::vector<db::SqlValue>& values = {});
  std::vector<std::vector<db::SqlValue>> Rows(std::string_view oracle_sql,
                                              const std::vector<db::SqlValue>& values = {});
  // The session's company (ZUMAR.PKG_ZUMAR.GET_EMPRESA); nullopt unsets it.
  void SetEmpresa(std::optional<std::int64_t> empresa);

  // Closes the connection now (the handle becomes null).
  void Close();

 private:
  explicit ErpDatabase(sqlite3* db);
  explicit ErpDatabase(std::unique_ptr<db::Engine> server);
  sqlite3* db_ = nullptr;
  std::unique_ptr<db::Engine> engine_;  // the server's, or bound to db_ on first use
};

}  // namespace zumar::erp
