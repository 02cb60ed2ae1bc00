#pragma once
// The SQL that installs the dialect's functions on a PostgreSQL database.

namespace zumar::db {

extern const char* const kPostgresFunctions;

}  // namespace zumar::db
