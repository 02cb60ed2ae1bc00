#pragma once
// The version of the ERP database's schema and the steps that bring an older
// database to this program's (erp/upgrades/): the database records its
// version in ZUMAR.VERSAO_ESQUEMA; one without that table holds version 1,
// the first released schema. Only init-db and UpgradeDatabase change the
// schema; opening a database checks its version and writes nothing.
//
// Errors: ErpError with the refusal the person reads (Portuguese), or the
// engine's text when a step fails; a failed upgrade leaves the database as
// it was (one transaction). A connection string is never part of a message.

#include <filesystem>
#include <functional>
#include <string>

struct sqlite3;

namespace zumar::db {
class Engine;
}

namespace zumar::erp {

// The version of the schema this program makes and opens.
int SchemaVersion();

// The version the ERP database holds (1 without the version table).
int StoredSchemaVersion(sqlite3* db);
int StoredSchemaVersion(db::Engine& server);

// Refuses a database at another version than the program's: an older one
// with the command that upgrades it, a newer one with the program's version.
void CheckSchemaVersion(int stored);

// CheckSchemaVersion on a database that holds the ERP (on a server, with
// CheckServerDialect too); any other passes (the sql command runs on any
// database).
void CheckErpSchema(sqlite3* db);
void CheckErpSchema(db::Engine& server);

// Writes this program's version into a schema just made (the table is empty).
void RecordSchemaVersion(sqlite3* db);

// What an upgrade did.
struct UpgradeOutcome {
  int from = 0;           // the version the database held
  int to = 0;             // the version it holds now
  bool routines = false;  // the server's routines were installed again
};

// Where the database is: a file, or a libpq connection string.
struct UpgradeTarget {
  std::filesystem::path file;
  std::string server;  // used when not empty
};

// Runs the steps the database lacks, in order and in one transaction, under
// the writer's lock of the file or an advisory lock on the server (on the
// primary only); another upgrade at the same time waits for it, and
// `waiting` is called once before that wait. Then makes the derived objects
// again (views, creation stamps, the server's routines) and records the
// version. A database at the program's version with its routines is left
// untouched.
UpgradeOutcome UpgradeDatabase(const UpgradeTarget& target,
                               const std::function<void()>& waiting = {});

}  // namespace zumar::erp
