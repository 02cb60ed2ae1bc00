#include "host/InitDbCommand.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <optional>

#include "erp/ErpDatabase.h"
#include "host/DiaDemo.h"
#include "host/ServerConnection.h"
#include "host/Uso.h"
#include "zumar/connection.h"

namespace zumar::host {
namespace {

// The ERP database the host works on when none is named.
constexpr const char* kBancoPadrao = "zumar.db";

}  // namespace

int ComandoCriaBanco(const std::vector<std::string>& argumentos, std::FILE* saida,
                     std::FILE* erros) {
  std::optional<std::filesystem::path> arquivo;
  std::optional<std::string> servidor;  // a libpq connection string, never shown
  std::optional<std::chrono::year_month_day> dia;
  for (std::size_t i = 0; i < argumentos.size(); ++i) {
    const auto& a = argumentos[i];
    if ((a == "--as-of" || a == "--pg") && i + 1 >= argumentos.size())
      return RecusaUso(erros, "init-db", FaltaValor(a));
    if (a == "--as-of") {
      dia = LeDiaDemo(argumentos[++i]);
      if (!dia)
        return RecusaUso(erros, "init-db",
                         "data inválida em --as-of: \"" + argumentos[i] + "\" (use DD/MM/AAAA)");
    } else if (a == "--pg" && !arquivo && !servidor) {
      servidor = argumentos[++i];
    } else if (!arquivo && !servidor && a.rfind("--", 0) != 0) {
      arquivo = a;
    } else if (a == "--pg" || (!a.starts_with("--") && (arquivo || servidor))) {
      return RecusaUso(erros, "init-db",
                       "um banco só: ARQUIVO ou --pg CONEXÃO, não os dois nem duas vezes");
    } else {
      return RecusaUso(erros, "init-db", OpcaoDesconhecida(a));
    }
  }
  try {
    if (servidor) {
      ConfereConexao(*servidor);
      const auto banco = erp::ErpDatabase::CreateOnServer(*servidor, true, dia);
      std::fprintf(saida, "Banco de demonstração do ERP criado no servidor: %s\n",
                   NomeDoBanco(static_cast<PGconn*>(banco.Descriptor().handle)).c_str());
      return 0;
    }
    if (!arquivo) arquivo = kBancoPadrao;
    erp::ErpDatabase::Create(*arquivo, true, dia);
    std::fprintf(saida, "Banco de demonstração do ERP criado: %s\n", arquivo->c_str());
  } catch (const std::exception& erro) {
    std::fprintf(erros, "zumar-host: %s\n", erro.what());
    return 1;
  }
  return 0;
}

}  // namespace zumar::host
