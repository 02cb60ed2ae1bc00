#include "host/ServerConnection.h"

#include <libpq-fe.h>

#include <stdexcept>

namespace zumar::host {

// libpq's complaint about a malformed string quotes pieces of it (a password
// among them, maybe), so a malformed one is refused before and told plainly.
void ConfereConexao(const std::string& conninfo) {
  char* erro = nullptr;
  PQconninfoOption* opcoes = PQconninfoParse(conninfo.c_str(), &erro);
  const bool valida = opcoes != nullptr;
  PQconninfoFree(opcoes);
  PQfreemem(erro);
  if (!valida)
    throw std::runtime_error(
        "a conexão dada em --pg não é uma cadeia de conexão do PostgreSQL "
        "(palavra=valor … ou postgresql://…)");
}

std::string NomeDoBanco(PGconn* connection) {
  const char* nome = PQdb(connection);
  return nome ? nome : "";
}

ServerConnection::ServerConnection(const std::string& conninfo) {
  ConfereConexao(conninfo);
  // Worded as every other command's failure to reach the server.
  const std::string falha = "Não foi possível conectar ao servidor do banco de dados: ";
  connection_ = PQconnectdb(conninfo.c_str());
  if (connection_ == nullptr) throw std::runtime_error(falha + "sem memória");
  if (PQstatus(connection_) != CONNECTION_OK) {
    std::string motivo = PQerrorMessage(connection_);
    while (!motivo.empty() && (motivo.back() == '\n' || motivo.back() == ' ')) motivo.pop_back();
    PQfinish(connection_);
    throw std::runtime_error(falha + motivo);
  }
  // The server's notices (an identifier cut short, an object already there)
  // are no rows and no failure: libpq would print them among the output.
  PQsetNoticeProcessor(
      connection_, [](void*, const char*) {}, nullptr);
}

ServerConnection::~ServerConnection() {
  PQfinish(connection_);
}

}  // namespace zumar::host
