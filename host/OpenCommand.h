#pragma once
// `zumar-host open finpatch|certpatch [--modal|--modeless] [--language N] [--db PATH]`:
// runs a library's screen entry point the way the host ERP does, without a
// screen. It opens the ERP database (PATH, created with the demo data when it
// does not exist; without --db a fresh in-memory demo database), writes the
// hand-over rows of the connection parameters, loads the library, calls
// DBSync, the entry point and LibExit, and unloads it. The library's console
// prints what each window and message box shows and closes it.
//
// Errors: returns 2 for a bad command line; 1 when a step fails (the failure
// is printed on the error stream); 0 otherwise.

#include <cstdio>
#include <string>
#include <vector>

struct sqlite3;

namespace zumar::host {

// The hand-over rows the host writes before DBSync: the connection
// parameters (server name, user name, language, default company) under the
// "*BDE*" prefix, numbered in order. Values are bound, never pasted.
void GravaParametrosSessao(sqlite3* db, const std::string& servidor, int idioma);

int ComandoAbre(const std::vector<std::string>& argumentos, std::FILE* saida, std::FILE* erros);

}  // namespace zumar::host
