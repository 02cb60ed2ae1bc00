#pragma once
// The server engine: a PostgreSQL connection through libpq, calling the
// dialect's functions installed on the server. The libpq header stays in the
// engine's own source; callers see the connection only by its pointer.
//
// A connection lost under an action (the server restarted, the session
// ended by an administrator) fails that action; the next one makes the
// connection again (PQreset: the host's connection stays the same pointer)
// and gives the new session what the old one kept: the engine's own
// settings, the user, clock and company, the hand-over rows and the
// session's name, as last read by any engine of the connection. A
// transaction lost with it is refused whole until the caller rolls it back.
//
// Errors: EDatabaseError with the server's message.

#include <memory>
#include <string>

#include "platform/db/Engine.h"

typedef struct pg_conn PGconn;

namespace zumar::db {

// A workstation's session is started on its connection by the connection's
// first engine (StartPostgres, or OpenPostgres for a connection this layer
// makes); every other engine bound to it (BindPostgres: the host's, each
// library's) works in that session. Behind a pooler in transaction mode a
// bound engine never takes a server process another workstation holds; on
// a connection straight to the server any engine may start the session.

// The host's connection, whose session its first engine started; never
// closed here.
std::unique_ptr<Engine> BindPostgres(PGconn* connection);
// The first engine on a connection its maker just made; never closed here.
std::unique_ptr<Engine> StartPostgres(PGconn* connection);
// A connection this layer opens from a libpq connection string (which the
// host gives; it is never written to a log or a message) and closes.
std::unique_ptr<Engine> OpenPostgres(const std::string& connection_string);

// The dialect's functions on the server (in its public schema), which the
// statements this layer translates call: the version this program calls, the
// version the engine's database holds (0 when it holds none), and their
// installation, creating or replacing the whole set inside the open
// transaction or in one of its own. Only the commands that make or upgrade a
// database install them; a connection never writes them.
int PostgresDialectVersion();
int InstalledPostgresDialect(Engine& server);
void InstallPostgresDialect(Engine& server);

// The PostgreSQL type of a column declared with an Oracle type
// ("NUMBER(15,2)" → "numeric(15,2)", "DATE" → "timestamp(0)"), for the
// tables the system creates on the server.
std::string PostgresType(const std::string& oracle_declared);

}  // namespace zumar::db
