// `zumar-host init-db --pg`: the demo ERP made in a database of the private
// PostgreSQL cluster.

#include "host/InitDbCommand.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "erp/testing/ErpDb.h"
#include "host/SqlCommand.h"
#include "host/testing/ScriptedRun.h"
#include "platform/db/tests/PgCluster.h"

namespace zumar::host {
namespace {

using zumar::testing::PgCluster;

// A template, so that ComandoCriaBanco and RunSql, which are called with the same arguments, go
// through one capture of exit code, output and errors.
template <typename Comando>
ScriptedRun Executa(Comando comando, const std::vector<std::string>& argumentos) {
  return CaptureRun(
      [&](std::FILE* saida, std::FILE* erros) { return comando(argumentos, saida, erros); });
}

class InitDbNoServidor : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp keeps the test body from running, so the bodies may use PgCluster::Get()
    // without a null check.
    if (PgCluster::Get() == nullptr) GTEST_SKIP() << PgCluster::Reason();
  }
};

TEST_F(InitDbNoServidor, MakesTheDemoAndNamesTheDatabaseNotTheConnection) {
  const std::string conexao = PgCluster::Get()->NewDatabase();
  const auto r = Executa(ComandoCriaBanco, {"--pg", conexao, "--as-of", "17/12/2026"});
  EXPECT_EQ(r.code, 0) << r.err;
  // The whole output is compared, so a connection string printed beside the name would fail the
  // test.
  EXPECT_EQ(r.out, "Banco de demonstração do ERP criado no servidor: " +
                       PgCluster::DatabaseName(conexao) + "\n");
  // A second command reads the row back, so the demo has to be in the database and not merely
  // reported as made.
  const auto contratos = Executa(RunSql, {"--pg", conexao,
                                          "SELECT NUMERO_CONTRATO, DATA_CONTRATO FROM "
                                          "ZUMAR_FIN.CONTRATO_CAMBIO WHERE NUMERO_CONTRATO = "
                                          "20260005"});
  EXPECT_EQ(contratos.out, "NUMERO_CONTRATO\tDATA_CONTRATO\n20260005\t14/12/2026 00:00:00\n")
      << contratos.err;
}

TEST_F(InitDbNoServidor, ADatabaseThatHoldsTheErpAlreadyIsRefusedWithoutShowingTheConnection) {
  erp::testing::ErpDb demo(erp::testing::EngineKind::PostgreSQL);
  // ErpDb brings a database that holds the ERP already, which the command has to notice before it
  // writes its message about a new one.
  const auto r = Executa(ComandoCriaBanco, {"--pg", demo.ConnectionString()});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "zumar-host: O banco de dados do servidor já contém o ERP.\n");
}

}  // namespace
}  // namespace zumar::host
