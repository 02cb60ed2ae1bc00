#include "host/FalhaServidor.h"

#include <string_view>

namespace zumar::host {
namespace {

// The marks the dataset layer and libpq put in a failure's text, the most
// particular first, with the system's words for each.
struct Falha {
  std::string_view marca;
  std::string_view texto;
};

constexpr std::string_view kEncerrada =
    "O servidor do banco de dados encerrou a conexão. Nada foi gravado: abra a tela novamente e "
    "refaça a alteração.";
constexpr std::string_view kPerdida =
    "A conexão com o servidor do banco de dados foi perdida. Nada foi gravado: abra a tela "
    "novamente e refaça a alteração.";

constexpr Falha kFalhas[] = {
    {"Não foi possível conectar ao servidor do banco de dados",
     "Não foi possível conectar ao servidor do banco de dados."},
    {"SQLSTATE 57014",
     "A operação demorou além do limite do servidor e foi cancelada. Nada foi gravado."},
    {"SQLSTATE 57P01", kEncerrada},
    {"SQLSTATE 57P02", kEncerrada},
    {"terminating connection due to administrator command", kEncerrada},
    {"SQLSTATE 57P03",
     "O servidor do banco de dados está sendo iniciado ou encerrado. Tente novamente em alguns "
     "minutos."},
    {"SQLSTATE 53300",
     "O servidor do banco de dados atingiu o limite de conexões. Tente novamente em alguns "
     "minutos."},
    {"SQLSTATE 53100",
     "O servidor do banco de dados está sem espaço em disco. Nada foi gravado: avise o "
     "responsável pelo servidor."},
    {"SQLSTATE 08006 durante a gravação",
     "A conexão com o servidor do banco de dados foi perdida durante a gravação. Não é possível "
     "saber se ela foi concluída: abra a tela novamente e confira o registro."},
    {"SQLSTATE 08006 depois da gravação",
     "A conexão com o servidor do banco de dados foi perdida depois da gravação. A gravação foi "
     "concluída: abra a tela novamente."},
    {"SQLSTATE 08006", kPerdida},
    {"server closed the connection unexpectedly", kPerdida},
    {"no connection to the server", kPerdida},
};

// libpq's text spans lines and tabs: one line for the administrator.
std::string UmaLinha(std::string_view texto) {
  std::string linha;
  for (char c : texto) {
    const bool espaco = c == '\n' || c == '\t' || c == '\r' || c == ' ';
    if (espaco && (linha.empty() || linha.back() == ' ')) continue;
    linha += espaco ? ' ' : c;
  }
  while (!linha.empty() && linha.back() == ' ') linha.pop_back();
  return linha;
}

}  // namespace

std::string DescreveFalha(const std::string& tecnica) {
  for (const Falha& falha : kFalhas) {
    if (tecnica.find(falha.marca) == std::string::npos) continue;
    std::string_view servidor = tecnica;
    // The host's own words before the server's are said once, on the first line.
    if (const auto dois_pontos = tecnica.find(": ");
        falha.marca == kFalhas[0].marca && dois_pontos != std::string::npos)
      servidor.remove_prefix(dois_pontos + 2);
    return std::string(falha.texto) + "\nServidor: " + UmaLinha(servidor);
  }
  return tecnica;
}

}  // namespace zumar::host
