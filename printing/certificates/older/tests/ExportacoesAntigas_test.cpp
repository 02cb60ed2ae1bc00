// Each export of this group printed by `zumar-host print` on the demo
// database, through the built certpatch, as a user runs it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct Execucao {
  int status = -1;
  std::string saida;
};

Execucao Executa(const std::string& argumentos) {
  const std::string comando =
      std::string(ZUMAR_BIN_DIR) + "/zumar-host print " + argumentos + " 2>&1";
  Execucao e;
  FILE* p = ::popen(comando.c_str(), "r");
  if (p == nullptr) return e;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, p) != nullptr) e.saida += buffer;
  const int status = ::pclose(p);
  e.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return e;
}

std::string Le(const std::filesystem::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

TEST(ExportacoesAntigas, PrintThroughTheHostOnTheDemoDatabase) {
  struct Caso {
    const char* name;
    const char* exportacao;
    const char* esperado;  // a text of the printed pages
  };
  const Caso casos[] = {
      {"Ostravin", "ex_impressao_certificado_sanitario_ostravin", "GULF FOOD IMPORTS LLC"},
      {"Calvora", "ex_impressao_certificado_sanitario_calvora", "Obs:HALAL.XXX"},
      {"Zembra", "ex_impressao_certificado_sanitario_zembra", "Temp.: 0 GRAUS"},
      {"Zembra Para", "ex_impressao_certificado_sanitario_zembra_para", "Temp.: 0 GRAUS"},
      {"Pradeval", "ex_impressao_certificado_sanitario_pradeval", "PRADEVALE - SIF 1234"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    const auto saida = std::filesystem::temp_directory_path() /
                       ("zumar_older_" + std::to_string(::getpid()) + "_" + c.exportacao);
    const auto e = Executa(std::string(c.exportacao) + " --out " + saida.string());
    EXPECT_EQ(e.status, 0) << e.saida;
    const auto texto = Le(saida.string() + ".txt");
    EXPECT_NE(texto.find("CARNE BOVINA"), std::string::npos) << texto;
    EXPECT_NE(texto.find(c.esperado), std::string::npos) << texto;
    EXPECT_TRUE(std::filesystem::exists(saida.string() + ".pdf"));
    std::filesystem::remove(saida.string() + ".txt");
    std::filesystem::remove(saida.string() + ".pdf");
  }
}

}  // namespace
