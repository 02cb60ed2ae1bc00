// Every window the screens' scripted runs open is checked for what a person
// would miss in it: `open … --check-windows` over each script, no problem
// allowed but the ones listed in LayoutKnownProblems.txt.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "host/testing/ScriptedRun.h"
#include "host/tests/Janelas.h"

namespace zumar::host {
namespace {

// Problem line -> the issue that removes it.
std::map<std::string, int> Conhecidos() {
  std::map<std::string, int> conhecidos;
  std::ifstream arquivo(ZUMAR_LAYOUT_KNOWN);
  std::string linha;
  while (std::getline(arquivo, linha)) {
    if (linha.empty() || linha[0] == '#') continue;
    const auto espaco = linha.find(' ');
    conhecidos[linha.substr(espaco + 1)] = std::stoi(linha.substr(0, espaco));
  }
  return conhecidos;
}

TEST(ConfereJanelas, EveryWindowOfTheScriptedRunsIsLaidOutForAPerson) {
  // The list may be empty once every window is mended; it must still be there.
  ASSERT_TRUE(std::ifstream(ZUMAR_LAYOUT_KNOWN).good()) << ZUMAR_LAYOUT_KNOWN;
  const auto conhecidos = Conhecidos();
  std::set<std::string> vistos;
  for (const auto& roteiro : janelas::Roteiros()) {
    SCOPED_TRACE(roteiro.nome);
    auto argumentos = roteiro.argumentos;
    argumentos.push_back("--check-windows");
    const auto r = RunScript(argumentos, roteiro.texto);
    EXPECT_EQ(r.code, 0) << r.err;
    std::istringstream saida(r.out);
    std::string linha;
    bool contou = false;
    while (std::getline(saida, linha)) {
      if (linha.rfind("layout: ", 0) == 0) contou = true;
      if (linha.rfind("layout ", 0) != 0) continue;
      if (conhecidos.count(linha) != 0)
        vistos.insert(linha);
      else
        ADD_FAILURE() << "a new layout problem: " << linha;
    }
    EXPECT_TRUE(contou) << r.out;
  }
  for (const auto& [problema, issue] : conhecidos)
    if (vistos.count(problema) == 0)
      ADD_FAILURE() << "gone (remove it from LayoutKnownProblems.txt, issue " << issue
                    << "): " << problema;
}

}  // namespace
}  // namespace zumar::host
