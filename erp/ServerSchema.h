#pragma once
// The ERP schema on a PostgreSQL server, made from the same source as
// SQLite's: an ERP database built on SQLite (erp/sql/schema.sql, and the demo
// rows of erp/sql/demo.sql when asked) is read through its catalogue, and the
// server gets the same tables in schemas of their own, with the same columns,
// keys, indexes and sequences; then the views (erp/sql/views.sql, translated
// for the server), the server's own schema pieces (erp/pg/schema/) and the
// ERP's routines as server functions (erp/pg/packages/). Internal to the ERP
// layer.
//
// Errors: EDatabaseError with the server's message, ErpError for what the
// source holds that the server cannot take.

#include <functional>

#include "erp/SchemaVersion.h"

struct sqlite3;

namespace zumar::db {
class Engine;
}

namespace zumar::erp {

// Creates everything on a server database without the ERP, copying every row
// of `source` and its sequences' positions, in one transaction.
void CreateServerSchema(db::Engine& server, sqlite3* source);

// Whether the server database holds the ERP's tables.
bool ServerHoldsErp(db::Engine& server);

// Whether the server holds the ERP's routines as this program has them
// (the set is remembered by its fingerprint).
bool ServerRoutinesAreCurrent(db::Engine& server);

// Refuses (ErpError) a server whose dialect functions (platform/db/Postgres.h)
// are not the ones this program calls: older ones with the command that
// upgrades the database, newer ones with the program's version.
void CheckServerDialect(db::Engine& server);

// Creates or replaces the ERP's routines on the server when the database
// holds a set other than the one built in; true when it ran them.
bool InstallServerRoutines(db::Engine& server);

// Brings the server's ERP to this program's schema (SchemaVersion.h,
// UpgradeDatabase): the missing steps, the dialect's functions, the views,
// the routines and the version, in one transaction under an advisory lock; refused on a standby.
UpgradeOutcome UpgradeServerSchema(db::Engine& server, const std::function<void()>& waiting);

}  // namespace zumar::erp
