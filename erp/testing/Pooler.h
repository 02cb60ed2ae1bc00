#pragma once
// PgBouncer in front of the tests' PostgreSQL server, in transaction mode
// (or the mode given), on a socket in a private folder, with `processos`
// server processes for all its clients: what the tests of workstations
// behind a pooler connect to. Stopped (by its own process id) when it goes.
// Where pgbouncer or the user it runs as is missing, `motivo` says why and
// the test skips.

#include <sys/types.h>

#include <string>

namespace zumar::erp::testing {

class Pooler {
 public:
  Pooler(const std::string& servidor, std::string& motivo, int processos = 2,
         const char* modo = "transaction");
  ~Pooler();
  Pooler(const Pooler&) = delete;
  Pooler& operator=(const Pooler&) = delete;

  // The libpq connection string of the pooler's socket.
  std::string Conexao() const;

 private:
  std::string pasta_;
  std::string banco_;
  pid_t pid_ = -1;
};

}  // namespace zumar::erp::testing
