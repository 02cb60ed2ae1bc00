#include "host/ServerConnection.h"

#include <unistd.h>

#include <libpq-fe.h>

#include <chrono>
#include <stdexcept>
#include <string>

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

namespace {

// The one value a read gives; empty when it fails.
std::string Le(PGconn* connection, const char* sql, const std::string& valor = {}) {
  const char* valores[] = {valor.c_str()};
  PGresult* resultado =
      PQexecParams(connection, sql, valor.empty() ? 0 : 1, nullptr, valores, nullptr, nullptr, 0);
  std::string lido;
  if (PQresultStatus(resultado) == PGRES_TUPLES_OK && PQntuples(resultado) == 1)
    lido = PQgetvalue(resultado, 0, 0);
  PQclear(resultado);
  return lido;
}

}  // namespace

// A mark set for the session must read back, on the same server process, in
// each of the transactions that follow (each statement here is one). The
// process and the mark are read together: a read each. The mark is the
// check's own: the engines' mark of the session stays as they set it.
void ConfereSessaoMantida(PGconn* connection) {
  const std::string marca =
      "@" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
  const std::string sessao =
      Le(connection,
         "SELECT pg_backend_pid()::text || set_config('zumar.confere_sessao', $1, false)", marca);
  for (int vez = 0; vez < 3; ++vez) {
    if (sessao.empty() ||
        Le(connection,
           "SELECT pg_backend_pid()::text || current_setting('zumar.confere_sessao', true)") !=
            sessao)
      throw std::runtime_error(
          "a conexão dada em --pg não mantém as configurações da sessão de uma transação para "
          "outra (um pooler em modo transação?): as estações trocariam usuário, data e empresa; "
          "use o pooler em modo sessão ou conecte direto ao servidor");
  }
}

void NomeiaSessao(PGconn* connection, const std::string& programa) {
  char estacao[256] = {};
  if (gethostname(estacao, sizeof estacao - 1) != 0) estacao[0] = '\0';
  const std::string nome = "zumar-host " + programa + (estacao[0] ? " " : "") + estacao;
  const char* valores[] = {nome.c_str()};
  PQclear(PQexecParams(connection,
                       "SELECT set_config('application_name', $1, false) "
                       "WHERE current_setting('application_name') = ''",
                       1, nullptr, valores, nullptr, nullptr, 0));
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
