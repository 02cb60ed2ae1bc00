/*
 * Compares the schema version a database holds with the program's own, which is derived from the
 * number of embedded upgrade steps, and runs the steps that close the gap. On a file, one
 * connection takes the write lock before it reads the stored version, so no other upgrade can slip
 * in between. Steps, reference check, rebuilt views and stamps, and the new version then commit
 * together or roll back together. Server databases are checked here too, but their upgrade is
 * handed to UpgradeServerSchema.
 */
#include "erp/SchemaVersion.h"

#include <sqlite3.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>

#include "erp/EmbeddedSql.h"
#include "erp/ErpDatabase.h"
#include "erp/ErpError.h"
#include "erp/ServerRows.h"
#include "erp/ServerSchema.h"
#include "erp/Views.h"
#include "erp/routines/Sql.h"
#include "platform/db/EDatabaseError.h"
#include "platform/db/Engine.h"
#include "platform/db/Postgres.h"
#include "platform/db/oracle/Oracle.h"

namespace zumar::erp {

namespace {

constexpr const char* kUpgradeCommand = "zumar-host upgrade-db";

// The array ends with an entry whose name is null; without it the count would run past the end.
int CountSteps(const sql::EmbeddedSql* steps) {
  int count = 0;
  while (steps[count].name != nullptr) ++count;
  return count;
}

// Matches any schema object of that name in any letter case. A database that cannot be read throws
// instead of giving false.
bool HasTable(sqlite3* db, const char* name) {
  return sql::QueryReal(db, "SELECT 1 FROM sqlite_schema WHERE upper(name) = upper(?)",
                        {std::string(name)})
      .has_value();
}

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

// BEGIN IMMEDIATE takes the file's writer's lock: another upgrade (or a
// save) holding it is waited for, after telling the caller once.
void BeginWriting(sqlite3* db, const std::function<void()>& waiting) {
  // With no timeout the first attempt fails at once if the lock is held, which leaves the chance
  // to call waiting before blocking.
  sqlite3_busy_timeout(db, 0);
  int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  // Extended result codes are on, so the low byte is compared: 517 (SQLITE_BUSY_SNAPSHOT) & 0xff
  // is 5, SQLITE_BUSY.
  if ((rc & 0xff) == SQLITE_BUSY) {
    if (waiting) waiting();
    sqlite3_busy_timeout(db, INT_MAX);
    rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  }
  if (rc != SQLITE_OK)
    throw ErpError(std::string("Não foi possível atualizar o banco de dados: ") +
                   sqlite3_errmsg(db));
  // Committing waits for the workstations reading the file, but not for ever.
  sqlite3_busy_timeout(db, 60000);
}

// A reference a step declares must hold for the rows already there.
void RefuseDanglingReferences(sqlite3* db) {
  sql::Statement check(db, "PRAGMA foreign_key_check", false);
  std::string rows;
  // Names at most five offending rows, each as child table, rowid and the table it refers to.
  for (int n = 0; n < 5 && check.Step(); ++n)
    rows += (rows.empty() ? "" : "; ") + check.Text(0) + " (linha " + check.Text(1) + ") -> " +
            check.Text(2);
  if (!rows.empty())
    throw ErpError("O banco de dados tem registros que apontam para registros inexistentes: " +
                   rows);
}

// Views and creation stamps follow the schema's files: made again after the steps.
void RemakeDerived(sqlite3* db) {
  for (const ViewDef& view : ErpViews())
    sql::Exec(db, "DROP VIEW IF EXISTS " + view.schema + "__" + view.name);
  // Names are collected first and the query is closed with its block, so no cursor is open on
  // sqlite_schema while triggers are dropped.
  std::vector<std::string> stamps;
  {
    // An underscore is a wildcard in LIKE; the escapes make it match only itself.
    sql::Statement list(db,
                        "SELECT name FROM sqlite_schema WHERE type = 'trigger' AND name LIKE "
                        "'%\\_\\_CARIMBO\\_CRIACAO' ESCAPE '\\'",
                        false);
    while (list.Step()) stamps.push_back(list.Text(0));
  }
  for (const std::string& stamp : stamps) sql::Exec(db, "DROP TRIGGER \"" + stamp + "\"");
  for (const ViewDef& view : ErpViews()) {
    const auto select = oracle::Translate(db, view.select);
    sql::Exec(db, "CREATE VIEW " + view.schema + "__" + view.name + " AS " + select->sqlite_sql);
  }
  AddCreationStamps(db);
}

UpgradeOutcome UpgradeFile(const std::filesystem::path& path,
                           const std::function<void()>& waiting) {
  if (!std::filesystem::exists(path))
    throw ErpError("Banco de dados não encontrado: " + path.string());
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  // Owned before rc is looked at, because a failed open can still return a handle that must be
  // closed.
  const std::unique_ptr<sqlite3, CloseDb> db(raw);
  if (rc != SQLITE_OK)
    throw ErpError("Não foi possível abrir o banco de dados \"" + path.string() +
                   "\": " + (raw != nullptr ? sqlite3_errmsg(raw) : "sem memória"));
  sqlite3_extended_result_codes(db.get(), 1);
  RegisterRoutines(db.get());
  BeginWriting(db.get(), waiting);
  UpgradeOutcome outcome;
  try {
    bool erp = false;
    // A failed lookup counts as "not the ERP", so the person gets the same refusal either way.
    try {
      erp = HasTable(db.get(), "ZUMAR_FIN__TITULO_PAGAR");
    } catch (const std::exception&) {
    }
    if (!erp) throw ErpError("O arquivo não é um banco de dados do ERP: " + path.string());
    outcome.from = StoredSchemaVersion(db.get());
    // Only a newer database is passed on, and that call throws; an older one is what the loop
    // below is for.
    if (outcome.from > SchemaVersion()) CheckSchemaVersion(outcome.from);
    for (int version = outcome.from + 1; version <= SchemaVersion(); ++version) {
      // Entry 0 leads from version 1 to 2, hence the offset: a file at 2 with a program at 4 runs
      // entries 1 and 2.
      const sql::EmbeddedSql& step = sql::k_upgrades_sqlite[version - 2];
      try {
        sql::ExecScript(db.get(), step.text);
      } catch (const std::exception& e) {
        throw ErpError(std::string("Passo ") + step.name + " da atualização: " + e.what());
      }
    }
    if (outcome.from != SchemaVersion()) {
      // A step may replace a table's declaration in place: every connection,
      // this one first, reads the schema again.
      const auto cookie = sql::QueryReal(db.get(), "PRAGMA schema_version");
      // Connections compare this number with the one they cached, so raising it, say from 41 to
      // 42, makes them reload the schema.
      sql::ExecScript(db.get(), ("PRAGMA schema_version = " +
                                 std::to_string(static_cast<std::int64_t>(cookie.value_or(0)) + 1))
                                    .c_str());
      RefuseDanglingReferences(db.get());
      RemakeDerived(db.get());
      // The table must exist by now, so for a version 1 file one of the steps has to create it.
      // Old rows go so that a single version remains.
      sql::Exec(db.get(), "DELETE FROM ZUMAR__VERSAO_ESQUEMA");
      RecordSchemaVersion(db.get());
    }
    outcome.to = SchemaVersion();
    // Inside the try, so a commit that fails, for example on a reader that outlasts the timeout,
    // is rolled back as well.
    sql::ExecScript(db.get(), "COMMIT");
  } catch (...) {
    // The result is ignored: the exception being rethrown is the one worth reporting.
    sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  return outcome;
}

}  // namespace

// Version 1 has no step, so three steps make version 4. Both engines must have equally many, or
// one number could not describe both. The result is computed once; after a throw the next call
// tries again.
int SchemaVersion() {
  static const int version = [] {
    const int steps = CountSteps(sql::k_upgrades_sqlite);
    if (steps != CountSteps(sql::k_upgrades_pg))
      throw ErpError("Os passos de atualização do esquema diferem entre os bancos.");
    return steps + 1;
  }();
  return version;
}

int StoredSchemaVersion(sqlite3* db) {
  if (!HasTable(db, "ZUMAR__VERSAO_ESQUEMA")) return 1;
  // MAX over an empty table is NULL, so a version table without rows is refused rather than taken
  // for version 1.
  const auto version = sql::QueryReal(db, "SELECT MAX(VERSAO) FROM ZUMAR__VERSAO_ESQUEMA");
  if (!version) throw ErpError("O banco de dados não registra a versão do seu esquema.");
  return static_cast<int>(*version);
}

int StoredSchemaVersion(db::Engine& server) {
  // to_regclass gives NULL for a missing table where naming it directly would raise an error. The
  // inner quotes keep the upper case.
  if (ServerRows(server, "SELECT 1 WHERE to_regclass('\"ZUMAR\".\"VERSAO_ESQUEMA\"') IS NOT NULL")
          .empty())
    return 1;
  const auto rows =
      ServerRows(server, "SELECT max(\"VERSAO\")::integer FROM \"ZUMAR\".\"VERSAO_ESQUEMA\"");
  // An empty table still yields one row holding NULL, which is not an int64 and so ends in the
  // refusal below.
  const auto* version = rows.empty() ? nullptr : std::get_if<std::int64_t>(&rows[0][0]);
  if (version == nullptr) throw ErpError("O banco de dados não registra a versão do seu esquema.");
  return static_cast<int>(*version);
}

void CheckSchemaVersion(int stored) {
  const std::string program = std::to_string(SchemaVersion());
  if (stored < SchemaVersion())
    throw ErpError("O banco de dados está na versão " + std::to_string(stored) +
                   " do esquema e este programa usa a versão " + program + ": atualize-o com \"" +
                   kUpgradeCommand + "\" antes de abri-lo.");
  if (stored > SchemaVersion())
    throw ErpError("O banco de dados está na versão " + std::to_string(stored) +
                   " do esquema, mais nova que a deste programa (versão " + program +
                   "): use o programa da versão do banco ou mais novo.");
}

void CheckErpSchema(sqlite3* db) {
  bool erp = false;
  try {
    erp = HasTable(db, "ZUMAR_FIN__TITULO_PAGAR");
  } catch (const ErpError&) {
    return;  // no database at all: the statement is refused with the engine's words
  }
  if (erp) CheckSchemaVersion(StoredSchemaVersion(db));
}

// The schema version is checked first, so an outdated schema is reported before any difference in
// the dialect functions.
void CheckErpSchema(db::Engine& server) {
  if (!ServerHoldsErp(server)) return;
  CheckSchemaVersion(StoredSchemaVersion(server));
  CheckServerDialect(server);
}

void RecordSchemaVersion(sqlite3* db) {
  sql::Exec(db, "INSERT INTO ZUMAR__VERSAO_ESQUEMA (VERSAO) VALUES (?)",
            {static_cast<std::int64_t>(SchemaVersion())});
}

// A non-empty server string wins over the file. Engine errors become ErpError, and those raised
// during the upgrade keep their error code; for a file, the outcome's routines flag stays false.
UpgradeOutcome UpgradeDatabase(const UpgradeTarget& target, const std::function<void()>& waiting) {
  if (target.server.empty()) return UpgradeFile(target.file, waiting);
  std::unique_ptr<db::Engine> server;
  try {
    server = db::OpenPostgres(target.server);
  } catch (const EDatabaseError& e) {
    throw ErpError(std::string("Não foi possível conectar ao servidor do banco de dados: ") +
                   e.what());
  }
  try {
    return UpgradeServerSchema(*server, waiting);
  } catch (const EDatabaseError& e) {
    throw ErpError(e.what(), e.ErrorCode);
  }
}

}  // namespace zumar::erp
