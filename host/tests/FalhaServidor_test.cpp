// Failures of the server before the first window, told in the system's
// words with the server's own on a second line; sessions named for the
// administrator's list.

#include "host/FalhaServidor.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <string>

#include "host/ServerConnection.h"
#include "platform/db/tests/PgCluster.h"

namespace zumar::host {
namespace {

TEST(FalhaServidor, EachFailureInTheSystemsWordsThenTheServers) {
  const struct {
    const char* nome;
    const char* tecnica;
    const char* texto;
  } casos[] = {
      {"statement timeout", "canceling statement due to statement timeout (SQLSTATE 57014)",
       "A operação demorou além do limite do servidor e foi cancelada. Nada foi gravado.\n"
       "Servidor: canceling statement due to statement timeout (SQLSTATE 57014)"},
      {"administrator's shutdown",
       "FATAL:  terminating connection due to administrator command\nserver closed the "
       "connection unexpectedly\n\tThis probably means the server terminated abnormally",
       "O servidor do banco de dados encerrou a conexão. Nada foi gravado: abra a tela novamente "
       "e refaça a alteração.\nServidor: FATAL: terminating connection due to administrator "
       "command server closed the connection unexpectedly This probably means the server "
       "terminated abnormally"},
      {"no connection", "no connection to the server (SQLSTATE 08006)",
       "A conexão com o servidor do banco de dados foi perdida. Nada foi gravado: abra a tela "
       "novamente e refaça a alteração.\nServidor: no connection to the server (SQLSTATE 08006)"},
      {"server down",
       "Não foi possível conectar ao servidor do banco de dados: connection to server on socket "
       "\"/tmp/.s.PGSQL.5432\" failed: No such file or directory\n\tIs the server running "
       "locally and accepting connections on that socket?",
       "Não foi possível conectar ao servidor do banco de dados.\nServidor: connection to server "
       "on socket \"/tmp/.s.PGSQL.5432\" failed: No such file or directory Is the server running "
       "locally and accepting connections on that socket?"},
      {"server starting", "the database system is starting up (SQLSTATE 57P03)",
       "O servidor do banco de dados está sendo iniciado ou encerrado. Tente novamente em alguns "
       "minutos.\nServidor: the database system is starting up (SQLSTATE 57P03)"},
      {"anything else", "Banco de dados não encontrado: x.db",
       "Banco de dados não encontrado: x.db"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(DescreveFalha(c.tecnica), c.texto);
  }
}

TEST(FalhaServidor, TheSessionCarriesTheHostTheLibraryAndTheWorkstation) {
  auto* cluster = zumar::testing::PgCluster::Get();
  if (cluster == nullptr) GTEST_SKIP() << zumar::testing::PgCluster::Reason();
  const ServerConnection conexao(cluster->ConnectionString("postgres"));
  NomeiaSessao(conexao.handle(), "finpatch");
  PGresult* nome = PQexec(conexao.handle(),
                          "SELECT application_name FROM pg_stat_activity "
                          "WHERE pid = pg_backend_pid()");
  const std::string lido = PQntuples(nome) == 1 ? PQgetvalue(nome, 0, 0) : "";
  PQclear(nome);
  EXPECT_EQ(lido.rfind("zumar-host finpatch ", 0), 0u) << lido;
}

}  // namespace
}  // namespace zumar::host
