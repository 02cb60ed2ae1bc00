// zumar-host: the reference host of the plug-in libraries.
//
//   zumar-host exports [finpatch|certpatch|PATH …]
//       loads each library, resolves its exports and lists them.
//
//   zumar-host sql [--db FILE | --pg CONNINFO] "STATEMENT"
//       runs one statement in the Oracle dialect and prints its rows; with
//       --pg on the PostgreSQL database a libpq connection string names
//       (README: "On a PostgreSQL server").
//
//   zumar-host init-db [PATH | --pg CONNINFO] [--as-of DD/MM/YYYY]
//       creates the demo ERP database at PATH (default: zumar.db, the
//       database the host opens when none is named), or in the PostgreSQL
//       database a libpq connection string names (refusing one that holds
//       the ERP already), its rows dated as if made today or on the day given.
//
//   zumar-host upgrade-db (--db FILE | --pg CONNINFO)
//       brings an ERP database made by an earlier program to this program's
//       schema version, running the steps it lacks in one transaction.
//
//   zumar-host codigo TEXT [--banco N] [--modalidade CODE]
//       checks a typed line or bar code and prints what it carries.
//
//   zumar-host soap-dump [finpatch|certpatch|PATH …] [--methods|--fields]
//       loads each library and prints what it registered with its SOAP
//       registries: calls per contract unit, totals, interfaces, type entries;
//       with --methods, each interface's operations instead, with their SOAP
//       actions, parameters and result elements; with --fields, every message
//       type and enumeration of each contract unit, field by field.
//
//   zumar-host print EXPORT [--orders N,…] [--set NAME=VALUE …] --out FILE
//                    [--db PATH | --pg CONNINFO]
//       runs one certpatch print entry point on the orders (by default the
//       demo orders of the export's plant), with the form's fields set as
//       named (Memo1, edObsGeral, edit_consignatario, CheckBox2, edVias, …),
//       and writes FILE.txt and FILE.pdf.
//
//   zumar-host open finpatch|certpatch [--modal|--modeless] [--language N]
//                  [--db PATH | --pg CONNINFO] [--user NAME] [--script FILE|-] [--as-of DD/MM/YYYY]
//       hands the database to the library and opens its screen entry point,
//       printing what each window and message box shows; with a script, its
//       actions drive the windows (README: "Trying a screen").

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/CodigoCommand.h"
#include "host/FalhaServidor.h"
#include "host/InitDbCommand.h"
#include "host/LocalSymbol.h"
#include "host/OpenCommand.h"
#include "host/PluginLibrary.h"
#include "host/SqlCommand.h"
#include "host/UpgradeDbCommand.h"
#include "host/Uso.h"
#include "host/certificate/PrintCommand.h"

namespace {

using zumar::host::PluginLibrary;

int Usage() {
  std::fputs(zumar::host::UsoGeral().c_str(), stderr);
  return 2;
}

// "finpatch" and "certpatch" name the libraries beside the host; anything else
// is a path whose file name tells which contract it follows.
std::string LibraryKind(const std::string& argument) {
  if (argument == "finpatch" || argument == "certpatch") return argument;
  auto name = std::filesystem::path(argument).filename().string();
  if (name.find("certpatch") != std::string::npos) return "certpatch";
  return "finpatch";
}

std::filesystem::path LibraryPath(const std::string& argument) {
  if (argument == "finpatch" || argument == "certpatch") {
    return zumar::host::PluginBesideExecutable(argument);
  }
  return argument;
}

// Prints what each library registered with its SOAP registries at load: the
// calls per contract unit, the totals, the interfaces and one line per type
// entry; with --methods, the operations of each interface instead, and with
// --fields every message type and enumeration of each contract unit. The
// library keeps the dump functions to itself; they are found in the library
// file's symbol table.
int DumpSoapRegistries(std::vector<std::string> arguments) {
  const char* symbol = "zumar_soap_registry_dump";
  for (const auto& [option, dump] : {std::pair{"--methods", "zumar_soap_method_dump"},
                                     std::pair{"--fields", "zumar_soap_field_dump"}}) {
    const auto found = std::find(arguments.begin(), arguments.end(), option);
    if (found == arguments.end()) continue;
    symbol = dump;
    arguments.erase(found);
  }
  std::vector<std::string> libraries = std::move(arguments);
  if (libraries.empty()) libraries = {"finpatch", "certpatch"};
  using DumpFn = void (*)(void (*)(const char*, void*), void*);
  int failures = 0;
  for (const auto& argument : libraries) {
    PluginLibrary library(LibraryPath(argument));
    std::printf("%s\n", library.path().filename().c_str());
    auto dump = reinterpret_cast<DumpFn>(zumar::host::FindLocalSymbol(library.path(), symbol));
    if (dump == nullptr) {
      std::fprintf(stderr,
                   "zumar-host: %s: a biblioteca não tem o texto dos registros SOAP (sem tabela de "
                   "símbolos?)\n",
                   library.path().filename().c_str());
      ++failures;
      continue;
    }
    dump([](const char* line, void*) { std::printf("  %s\n", line); }, nullptr);
  }
  return failures == 0 ? 0 : 1;
}

int ListExports(std::vector<std::string> libraries) {
  if (libraries.empty()) libraries = {"finpatch", "certpatch"};
  int missing = 0;
  for (const auto& argument : libraries) {
    PluginLibrary library(LibraryPath(argument));
    std::printf("%s\n", library.path().filename().c_str());
    for (const auto& name : zumar::host::ExpectedExports(LibraryKind(argument))) {
      if (library.Find(name) != nullptr) {
        std::printf("  %s\n", name.c_str());
      } else {
        std::fprintf(stderr, "zumar-host: %s: falta a exportação %s\n",
                     library.path().filename().c_str(), name.c_str());
        ++missing;
      }
    }
  }
  return missing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string_view command = argv[1];
  if (command == "--help" || command == "-h" || command == "help") {
    std::fputs(zumar::host::Ajuda().c_str(), stdout);
    return 0;
  }
  std::vector<std::string> rest(argv + 2, argv + argc);
  try {
    if (command == "exports") return ListExports(rest);
    if (command == "soap-dump") return DumpSoapRegistries(rest);
    if (command == "sql") return zumar::host::RunSql(rest, stdout, stderr);
    if (command == "init-db") return zumar::host::ComandoCriaBanco(rest, stdout, stderr);
    if (command == "upgrade-db") return zumar::host::ComandoAtualizaBanco(rest, stdout, stderr);
    if (command == "codigo") return zumar::host::RunCodigo(rest);
    if (command == "print") return zumar::host::ComandoImprime(rest);
    if (command == "open") return zumar::host::ComandoAbre(rest, stdout, stderr, std::cin);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zumar-host: %s\n", zumar::host::DescreveFalha(error.what()).c_str());
    return 1;
  }
  std::fprintf(stderr, "zumar-host: comando desconhecido: \"%.*s\"\n",
               static_cast<int>(command.size()), command.data());
  return Usage();
}
