#include "host/UpgradeDbCommand.h"

#include <exception>
#include <filesystem>

#include "erp/SchemaVersion.h"
#include "host/ServerConnection.h"
#include "host/Uso.h"

namespace zumar::host {

int ComandoAtualizaBanco(const std::vector<std::string>& argumentos, std::FILE* saida,
                         std::FILE* erros) {
  BancoNomeado banco;
  try {
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
      if (!banco.Le(argumentos, i)) throw ErroDeUso(OpcaoDesconhecida(argumentos[i]));
    }
  } catch (const ErroDeUso& erro) {
    return RecusaUso(erros, "upgrade-db", erro.what());
  }
  if (!banco.arquivo && !banco.servidor)
    return RecusaUso(erros, "upgrade-db",
                     "nenhum banco foi nomeado: use --db ARQUIVO ou --pg CONEXÃO");
  if (banco.arquivo && !std::filesystem::exists(*banco.arquivo)) {
    std::fprintf(erros, "zumar-host: %s\n", BancoNaoEncontrado(*banco.arquivo).c_str());
    return 2;
  }
  try {
    erp::UpgradeTarget alvo;
    if (banco.servidor) {
      ConfereConexao(*banco.servidor);
      alvo.server = *banco.servidor;
    } else {
      alvo.file = *banco.arquivo;
    }
    const auto feito = erp::UpgradeDatabase(alvo, [erros] {
      std::fprintf(erros, "zumar-host: aguardando outra atualização do banco de dados...\n");
      std::fflush(erros);
    });
    if (feito.from == feito.to) {
      std::fprintf(saida, "O banco de dados já está na versão %d do esquema%s.\n", feito.to,
                   feito.routines ? "; as rotinas do servidor foram instaladas de novo" : "");
    } else {
      std::fprintf(saida, "Banco de dados atualizado da versão %d para a versão %d do esquema.\n",
                   feito.from, feito.to);
    }
  } catch (const std::exception& erro) {
    std::fprintf(erros, "zumar-host: %s\n", erro.what());
    return 1;
  }
  return 0;
}

}  // namespace zumar::host
