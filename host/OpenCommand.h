#pragma once
// `zumar-host open finpatch|certpatch [--modal|--modeless] [--language N]
//  [--db PATH | --pg CONNINFO] [--user NAME] [--script FILE|-] [--as-of DD/MM/YYYY]
//  [--windows] [--screenshot DIR] [--check-windows]`:
// runs a library's screen entry point the way the host ERP does, without a
// screen. It opens the ERP database (PATH, created with the demo data when it
// does not exist; with --pg the database a libpq connection string names on
// a PostgreSQL server, made by `init-db --pg`; without either a fresh
// in-memory demo database; the demo rows dated as if made today, or on the
// --as-of day, on which the server's clock then runs as well), writes the
// hand-over rows of the connection parameters, loads the library, calls
// DBSync, the entry point and LibExit, and unloads it. --user runs as another
// user of the ERP (one with a permitted company in the data), with that
// user's rights.
//
// Without --script the library's console prints what each window and message
// box shows and closes it. With it (FILE, or `-` for standard input) every
// window is driven by the script's actions instead and every message box
// takes the script's answers (platform/ui/UserScript.h for the language);
// `sql` lines run on the host's connection. --windows draws the windows on
// the screen (a person drives them unless a script does; without a display
// the command stops with 2); --screenshot draws them offscreen and writes
// DIR/NNN-<form name>.png when each window first shows and after each
// scripted `show`. --check-windows checks the layout of each window as it
// first shows and after each scripted `show`, without drawing it (no display
// needed): a line per problem, and "layout: N windows, M problems" at the
// end. All three reach the library through its console. A script that scans runs as
// workstation ROTEIRO, whose bar-code reader is a pseudo-terminal of the
// host's (host/ReaderTerminal.h). LibExit runs on every path once the
// library is loaded.
//
// Errors: returns 2 for a bad command line, a script that cannot be read, a
// script line that is no action or an unknown user; 1 when a step fails or
// the script's run stops (the reason, with the script line, is printed on the
// error stream); 0 otherwise.

#include <cstdio>
#include <istream>
#include <string>
#include <vector>

namespace zumar::host {

class HostConnection;

// The hand-over rows the host writes before DBSync: the connection
// parameters (server name, user name, language, default company) under the
// "*BDE*" prefix, numbered in order. Values are bound, never pasted.
void GravaParametrosSessao(HostConnection& conexao, const std::string& servidor, int idioma);

int ComandoAbre(const std::vector<std::string>& argumentos, std::FILE* saida, std::FILE* erros,
                std::istream& entrada);

}  // namespace zumar::host
