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

}  // namespace zumar::erp::sql
