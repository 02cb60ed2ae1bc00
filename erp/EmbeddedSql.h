#pragma once
// A SQL file embedded at build time: its name and its text.

namespace zumar::erp::sql {

struct EmbeddedSql {
  const char* name;  // "ZUMAR_FIN.PKG_TITULO_PAGAR.sql"
  const char* text;
};

// The server's schema pieces that are not tables (erp/pg/schema/) and the
// ERP's routines as server functions (erp/pg/packages/), each in name order,
// ended by an entry whose name is null.
extern const EmbeddedSql k_pg_schema[];
extern const EmbeddedSql k_pg_packages[];
// The upgrade steps of the schema (erp/upgrades/), one file per step and
// engine, in the order they run.
extern const EmbeddedSql k_upgrades_sqlite[];
extern const EmbeddedSql k_upgrades_pg[];

}  // namespace zumar::erp::sql
