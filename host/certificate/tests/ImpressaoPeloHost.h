#pragma once
// `zumar-host print` run as a user runs it, for the tests of the print
// routines: the host and certpatch built side by side in one folder (the
// tests name it through ZUMAR_BIN_DIR), a fresh demo database, the pages
// written to a text file that is read back and removed.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace zumar::teste {

inline std::string LeArquivo(const std::filesystem::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

struct ImpressaoPeloHost {
  int status = -1;        // the host's exit status; -1 when it did not exit
  std::string mensagens;  // what it wrote to its output and error streams
  std::string paginas;    // the text file of the printed pages
};

// Prints one export through the host in `pasta`, with any further arguments
// (`--orders …`). The output files are named per process and export and are
// removed before returning.
inline ImpressaoPeloHost ImprimePeloHost(std::string_view pasta, std::string_view exportacao,
                                         std::string_view argumentos = {}) {
  const auto saida =
      (std::filesystem::temp_directory_path() /
       ("zumar_host_print_" + std::to_string(::getpid()) + "_" + std::string(exportacao)))
          .string();
  const std::string comando = std::string(pasta) + "/zumar-host print " +
                              std::string(exportacao) + " " + std::string(argumentos) +
                              " --out '" + saida + "' 2>&1";
  ImpressaoPeloHost resultado;
  FILE* processo = ::popen(comando.c_str(), "r");
  if (processo == nullptr) return resultado;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, processo) != nullptr) resultado.mensagens += buffer;
  const int status = ::pclose(processo);
  resultado.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  resultado.paginas = LeArquivo(saida + ".txt");
  std::filesystem::remove(saida + ".txt");
  std::filesystem::remove(saida + ".pdf");
  return resultado;
}

}  // namespace zumar::teste
