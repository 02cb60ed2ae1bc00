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
  connection_ = PQconnectdb(conninfo.c_str());
  if (connection_ == nullptr)
    throw std::runtime_error("sem memória para a conexão ao servidor PostgreSQL");
  if (PQstatus(connection_) != CONNECTION_OK) {
    std::string motivo = PQerrorMessage(connection_);
    while (!motivo.empty() && (motivo.back() == '\n' || motivo.back() == ' ')) motivo.pop_back();
    PQfinish(connection_);
    throw std::runtime_error("não foi possível conectar ao servidor PostgreSQL: " + motivo);
  }
}

ServerConnection::~ServerConnection() {
  PQfinish(connection_);
}

}  // namespace zumar::host
