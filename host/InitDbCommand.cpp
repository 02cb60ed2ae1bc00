#include "host/InitDbCommand.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <optional>

#include "erp/ErpDatabase.h"
#include "host/DiaDemo.h"
#include "host/ServerConnection.h"
#include "zumar/connection.h"

namespace zumar::host {
namespace {

// The ERP database the host works on when none is named.
constexpr const char* kBancoPadrao = "zumar.db";

int Uso(std::FILE* erros) {
  std::fprintf(erros, "usage: zumar-host init-db [PATH | --pg CONNINFO] [--as-of DD/MM/YYYY]\n");
  return 2;
}

}  // namespace

int ComandoCriaBanco(const std::vector<std::string>& argumentos, std::FILE* saida,
                     std::FILE* erros) {
  std::optional<std::filesystem::path> arquivo;
  std::optional<std::string> servidor;  // a libpq connection string, never shown
  std::optional<std::chrono::year_month_day> dia;
  for (std::size_t i = 0; i < argumentos.size(); ++i) {
    const auto& a = argumentos[i];
    const bool tem_valor = i + 1 < argumentos.size();
    if (a == "--as-of" && tem_valor) {
      dia = LeDiaDemo(argumentos[++i]);
      if (!dia) {
        std::fprintf(erros, "zumar-host: data inválida em --as-of: \"%s\" (use DD/MM/AAAA)\n",
                     argumentos[i].c_str());
        return 2;
      }
    } else if (a == "--pg" && tem_valor && !arquivo && !servidor) {
      servidor = argumentos[++i];
    } else if (!arquivo && !servidor && a.rfind("--", 0) != 0) {
      arquivo = a;
    } else {
      return Uso(erros);
    }
  }
  try {
    if (servidor) {
      ConfereConexao(*servidor);
      const auto banco = erp::ErpDatabase::CreateOnServer(*servidor, true, dia);
      std::fprintf(saida, "%s\n",
                   NomeDoBanco(static_cast<PGconn*>(banco.Descriptor().handle)).c_str());
      return 0;
    }
    if (!arquivo) arquivo = kBancoPadrao;
    erp::ErpDatabase::Create(*arquivo, true, dia);
    std::fprintf(saida, "%s\n", arquivo->c_str());
  } catch (const std::exception& erro) {
    std::fprintf(erros, "zumar-host: %s\n", erro.what());
    return 1;
  }
  return 0;
}

}  // namespace zumar::host
