#pragma once
// The server engine: a PostgreSQL connection through libpq, with the
// dialect's functions installed on the server. The libpq header stays in the
// engine's own source; callers see the connection only by its pointer.
//
// Errors: EDatabaseError with the server's message.

#include <memory>
#include <string>

#include "platform/db/Engine.h"

typedef struct pg_conn PGconn;

namespace zumar::db {

// The host's connection; never closed here.
std::unique_ptr<Engine> BindPostgres(PGconn* connection);
// A connection this layer opens from a libpq connection string (which the
// host gives; it is never written to a log or a message) and closes.
std::unique_ptr<Engine> OpenPostgres(const std::string& connection_string);

// The PostgreSQL type of a column declared with an Oracle type
// ("NUMBER(15,2)" → "numeric(15,2)", "DATE" → "timestamp(0)"), for the
// tables the system creates on the server.
std::string PostgresType(const std::string& oracle_declared);

}  // namespace zumar::db
