#pragma once
// `zumar-host init-db [PATH | --pg CONNINFO] [--as-of DD/MM/YYYY]`: creates
// the demo ERP database, in the file PATH (default zumar.db, the database
// the host opens when none is named; an existing file is refused) or in the
// PostgreSQL database a libpq connection string names (libpq's environment
// fills what it leaves out; a database that holds the ERP already is
// refused), its rows dated as if made today or on the --as-of day. Prints
// the file, or the database's name on the server (never the connection
// string).
//
// Errors: returns 2 for a bad command line, 1 when the database cannot be
// made (the reason on the error stream), 0 otherwise.

#include <cstdio>
#include <string>
#include <vector>

namespace zumar::host {

int ComandoCriaBanco(const std::vector<std::string>& argumentos, std::FILE* saida,
                     std::FILE* erros);

}  // namespace zumar::host
