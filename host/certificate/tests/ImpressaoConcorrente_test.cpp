// Two print stations on one PostgreSQL server, each a `zumar-host print
// --pg` of its own, printing overlapping orders at the same time: every lot
// ends with the document of one print that listed its order, and each
// station's pages show only its own orders.

#include <gtest/gtest.h>

#include <libpq-fe.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "erp/ErpDatabase.h"
#include "erp/testing/ErpDb.h"
#include "host/certificate/tests/ImpressaoPeloHost.h"

namespace zumar::host {
namespace {

// A connection of the test itself, in the server's own SQL.
class Sessao {
 public:
  explicit Sessao(const std::string& conexao) : conexao_(PQconnectdb(conexao.c_str())) {}
  ~Sessao() { PQfinish(conexao_); }
  Sessao(const Sessao&) = delete;
  Sessao& operator=(const Sessao&) = delete;

  bool Executa(const std::string& sql) {
    PGresult* r = PQexec(conexao_, sql.c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    PQclear(r);
    return ok;
  }
  std::string Valor(const std::string& sql) {
    PGresult* r = PQexec(conexao_, sql.c_str());
    std::string valor = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0
                            ? PQgetvalue(r, 0, 0)
                            : std::string("<erro>");
    PQclear(r);
    return valor;
  }
  // Waits until `sessoes` other sessions of the database wait for a lock.
  bool EsperaBloqueadas(int sessoes) {
    const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const std::string sql =
        "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
        "AND wait_event_type = 'Lock'";
    while (std::chrono::steady_clock::now() < fim) {
      if (Valor(sql) == std::to_string(sessoes)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

 private:
  PGconn* conexao_;
};

// A `zumar-host print --pg` started now and read when it ends.
class Estacao {
 public:
  Estacao(const std::string& conexao, const std::string& exportacao, const std::string& pedidos)
      : saida_((std::filesystem::temp_directory_path() /
                ("zumar_estacao_" + std::to_string(::getpid()) + "_" + exportacao))
                   .string()) {
    const std::string comando = std::string(ZUMAR_BIN_DIR) + "/zumar-host print " + exportacao +
                                " --orders " + pedidos + " --pg '" + conexao + "' --out '" +
                                saida_ + "' 2>&1";
    processo_ = ::popen(comando.c_str(), "r");
  }
  ~Estacao() {
    if (processo_ != nullptr) ::pclose(processo_);
    std::filesystem::remove(saida_ + ".txt");
    std::filesystem::remove(saida_ + ".pdf");
  }
  Estacao(const Estacao&) = delete;
  Estacao& operator=(const Estacao&) = delete;

  teste::ImpressaoPeloHost Termina() {
    teste::ImpressaoPeloHost resultado;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, processo_) != nullptr) resultado.mensagens += buffer;
    const int status = ::pclose(processo_);
    processo_ = nullptr;
    resultado.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    resultado.paginas = teste::LeArquivo(saida_ + ".txt");
    return resultado;
  }

 private:
  std::string saida_;
  FILE* processo_ = nullptr;
};

constexpr const char* kLotes =
    "SELECT string_agg(\"ID_LOTE_ENTRADA\" || ':' || coalesce(\"TIPO_DOCUMENTO\", '-') || "
    "coalesce(\"NUMERO_DOCUMENTO\"::text, ''), ' ' ORDER BY \"ID_LOTE_ENTRADA\") "
    "FROM \"ZUMAR_PCP\".\"LOTE_ENTRADA\" WHERE \"ID_LOTE_ENTRADA\" <= 4";

// A demo database on the server whose lot 3 is held by a session of the test,
// as by another workstation in the middle of its print; both stations' tests
// start from it.
class DuasEstacoes : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string motivo;
    if (!erp::testing::ErpDb::Available(zumar::testing::EngineKind::PostgreSQL, motivo))
      GTEST_SKIP() << motivo;
    servidor.emplace(zumar::testing::EngineKind::PostgreSQL);
    conexao = servidor->ConnectionString();
    bloqueio.emplace(conexao);
    ASSERT_TRUE(bloqueio->Executa("BEGIN"));
    ASSERT_TRUE(bloqueio->Executa(
        "SELECT 1 FROM \"ZUMAR_PCP\".\"LOTE_ENTRADA\" WHERE \"ID_LOTE_ENTRADA\" = 3 FOR UPDATE"));
  }

  std::optional<erp::testing::ErpDb> servidor;
  std::string conexao;
  std::optional<Sessao> bloqueio;
};

// The guide station prints orders 601 and 602 (lots 1, 2 and 3); the
// certificate station prints only 602 (lot 3). Both start while another
// session holds lot 3, so both are inside their print when it is let go: the
// guide station first, the certificate station after it.
TEST_F(DuasEstacoes, EachLotKeepsTheDocumentOfAPrintThatListedIt) {
  Sessao observador(conexao);

  Estacao guia(conexao, "ex_ImpressaoGuiaTransitoKelvana", "601,602");
  ASSERT_TRUE(observador.EsperaBloqueadas(1));
  Estacao certificado(conexao, "ex_impressao_certificado_sanitario_halcorde", "602");
  ASSERT_TRUE(observador.EsperaBloqueadas(2));
  ASSERT_TRUE(bloqueio->Executa("COMMIT"));

  const auto impressa_guia = guia.Termina();
  const auto impressa_certificado = certificado.Termina();
  EXPECT_EQ(impressa_guia.status, 0) << impressa_guia.mensagens;
  EXPECT_EQ(impressa_certificado.status, 0) << impressa_certificado.mensagens;
  EXPECT_EQ(observador.Valor(kLotes), "1:G1 2:G1 3:C1 4:-");
  // Order 601's first product is on the guide only.
  EXPECT_NE(impressa_guia.paginas.find("ALCATRA"), std::string::npos) << impressa_guia.paginas;
  EXPECT_EQ(impressa_certificado.paginas.find("ALCATRA"), std::string::npos)
      << impressa_certificado.paginas;
}

// A station that cannot have the lots of its orders within the server's wait
// is refused: the print is undone whole, nothing is written and the user
// reads the refusal.
TEST_F(DuasEstacoes, AStationKeptWaitingIsRefusedAndWritesNothing) {
  // The station waits a short time instead of the engine's own.
  ::setenv("PGOPTIONS", "-c lock_timeout=300", 1);
  Estacao certificado(conexao, "ex_impressao_certificado_sanitario_halcorde", "601,602");
  ::unsetenv("PGOPTIONS");
  const auto impressa = certificado.Termina();
  ASSERT_TRUE(bloqueio->Executa("COMMIT"));

  EXPECT_EQ(impressa.status, 1) << impressa.mensagens;
  EXPECT_NE(impressa.mensagens.find("Registro em uso por outro usuário. Tente novamente."),
            std::string::npos)
      << impressa.mensagens;
  EXPECT_NE(impressa.mensagens.find("55P03"), std::string::npos) << impressa.mensagens;
  EXPECT_TRUE(impressa.paginas.empty());
  Sessao observador(conexao);
  EXPECT_EQ(observador.Valor(kLotes), "1:- 2:- 3:- 4:-");
  EXPECT_EQ(observador.Valor("SELECT count(*) FROM public.\"CLAUSULA_IN_SESSAO\""), "0");
}

// The IN-list is the session's own on the server: another workstation's
// values, committed or deleted, never reach this session's list.
TEST(ListaDaSessao, AnotherSessionsValuesNeverReachThisSessionsList) {
  std::string motivo;
  if (!erp::testing::ErpDb::Available(zumar::testing::EngineKind::PostgreSQL, motivo))
    GTEST_SKIP() << motivo;
  erp::testing::ErpDb servidor(zumar::testing::EngineKind::PostgreSQL);
  auto outra = erp::ErpDatabase::OpenOnServer(servidor.ConnectionString());
  const std::string lista = "SELECT NUMERO FROM ZUMAR.CLAUSULA_IN WHERE CHAVE = 0 ORDER BY 1";
  servidor.Exec("INSERT INTO ZUMAR.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 601)");
  outra.Execute("INSERT INTO ZUMAR.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 602)");
  EXPECT_EQ(servidor.Rows(lista), std::vector<std::string>{"601"});
  outra.Execute("DELETE ZUMAR.CLAUSULA_IN WHERE CHAVE = 0");
  EXPECT_EQ(servidor.Rows(lista), std::vector<std::string>{"601"});
  EXPECT_TRUE(outra.Rows(lista).empty());
}

}  // namespace
}  // namespace zumar::host
