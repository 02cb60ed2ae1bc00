#pragma once
// zumar-host upgrade-db (--db ARQUIVO | --pg CONEXÃO): brings an ERP database
// made by an earlier program to this program's schema version
// (erp/SchemaVersion.h), telling what it did; a second run finds nothing to
// do. Exit code 0 when the database is at the program's version, 1 when it
// could not be upgraded, 2 for a command line it cannot run.

#include <cstdio>
#include <string>
#include <vector>

namespace zumar::host {

int ComandoAtualizaBanco(const std::vector<std::string>& argumentos, std::FILE* saida,
                         std::FILE* erros);

}  // namespace zumar::host
