#pragma once
// How the host's commands are used, in the system's language: one table of
// the commands with their options and a line each on what they do, for the
// global usage, --help and a command's own usage after a refusal.
//
// A refusal of the command line names what was wrong (the option, the
// library, the value), then shows the command's usage, and ends with exit
// code 2. Nothing here throws but std::bad_alloc.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zumar::host {

// A command line the host cannot run, with the reason in Portuguese.
class ErroDeUso : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The usage line of one command ("zumar-host open finpatch|certpatch …"),
// empty for an unknown command.
std::string UsoDoComando(std::string_view comando);

// Every command with its options.
std::string UsoGeral();

// Every command with a line on what it does, for --help.
std::string Ajuda();

// Writes "zumar-host: MOTIVO" and the command's usage to `erros`; returns 2.
int RecusaUso(std::FILE* erros, std::string_view comando, std::string_view motivo);

// The refusal of an option the command does not know, or that lacks its value.
std::string OpcaoDesconhecida(std::string_view opcao);
std::string FaltaValor(std::string_view opcao);

// The database a command works on, as its command line names it: a file
// (--db ARQUIVO) or a server's (--pg CONEXÃO, never shown), at most one.
struct BancoNomeado {
  std::optional<std::filesystem::path> arquivo;
  std::optional<std::string> servidor;

  // Takes argumentos[i] when it is --db or --pg, with its value (i then
  // stands on the value); false for any other argument. Throws ErroDeUso for
  // a missing value or a second database.
  bool Le(const std::vector<std::string>& argumentos, std::size_t& i);
};

// The refusal of a database file that does not exist, pointing at init-db.
std::string BancoNaoEncontrado(const std::filesystem::path& caminho);

}  // namespace zumar::host
