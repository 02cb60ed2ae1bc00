#pragma once
// A connection of the host to a PostgreSQL server, from a libpq connection
// string (`--pg CONNINFO`; what it leaves out libpq takes from PGHOST,
// PGDATABASE, PGUSER, PGPASSWORD and ~/.pgpass). The string is never written
// to a message: a failure says only what the server answered.
//
// Ownership: closes the connection when it goes. Errors: the constructor
// throws std::runtime_error.

#include <string>

typedef struct pg_conn PGconn;

namespace zumar::host {

// Refuses (std::runtime_error) a string libpq cannot read, before anything
// would quote it.
void ConfereConexao(const std::string& conninfo);

// Refuses (std::runtime_error) a connection on which what a session sets
// does not stay from one transaction to the next, as behind a pooler in
// transaction or statement mode: the workstations' settings (user, clock,
// company, lock wait, date style) would reach one another.
void ConfereSessaoMantida(PGconn* connection);

// Names the session in the server's list of sessions (pg_stat_activity):
// "zumar-host", what it runs (the library, the command) and the workstation,
// unless the connection string or PGAPPNAME named it already.
void NomeiaSessao(PGconn* connection, const std::string& programa);

// The name of the connection's database on the server.
std::string NomeDoBanco(PGconn* connection);

class ServerConnection {
 public:
  explicit ServerConnection(const std::string& conninfo);
  ~ServerConnection();
  ServerConnection(const ServerConnection&) = delete;
  ServerConnection& operator=(const ServerConnection&) = delete;

  PGconn* handle() const { return connection_; }

 private:
  PGconn* connection_ = nullptr;
};

}  // namespace zumar::host
