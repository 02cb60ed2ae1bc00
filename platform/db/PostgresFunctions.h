#pragma once
// The SQL that installs the dialect's functions on a PostgreSQL database.

namespace zumar::db {

extern const char* const kPostgresFunctions;
// TO_CHAR, TO_DATE and TO_NUMBER; installed with them.
extern const char* const kPostgresConversions;
// What ora_dialect_version() answers once these functions are installed; a
// database with another set is upgraded before this program opens it.
inline constexpr int kPostgresFunctionsVersion = 6;

}  // namespace zumar::db
