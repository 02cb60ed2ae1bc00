// `zumar-host init-db --pg`: the demo ERP made in a database of the private
// PostgreSQL cluster.

#include "host/InitDbCommand.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "erp/testing/ErpDb.h"
#include "host/SqlCommand.h"
#include "platform/db/tests/PgCluster.h"

namespace zumar::host {
namespace {

using zumar::testing::PgCluster;

struct Saida {
  int codigo;
  std::string saida;
  std::string erros;
};

std::string Le(std::FILE* f) {
  std::rewind(f);
  std::string s;
  char buf[512];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
  std::fclose(f);
  return s;
}

template <typename Comando>
Saida Executa(Comando comando, const std::vector<std::string>& argumentos) {
  std::FILE* saida = std::tmpfile();
  std::FILE* erros = std::tmpfile();
  const int codigo = comando(argumentos, saida, erros);
  return {codigo, Le(saida), Le(erros)};
}

class InitDbNoServidor : public ::testing::Test {
 protected:
  void SetUp() override {
    if (PgCluster::Get() == nullptr) GTEST_SKIP() << PgCluster::Reason();
  }
};

TEST_F(InitDbNoServidor, MakesTheDemoAndNamesTheDatabaseNotTheConnection) {
  const std::string conexao = PgCluster::Get()->NewDatabase();
  const auto r = Executa(ComandoCriaBanco, {"--pg", conexao, "--as-of", "17/12/2026"});
  EXPECT_EQ(r.codigo, 0) << r.erros;
  EXPECT_EQ(r.saida, PgCluster::DatabaseName(conexao) + "\n");
  const auto contratos = Executa(RunSql, {"--pg", conexao,
                                          "SELECT NUMERO_CONTRATO, DATA_CONTRATO FROM "
                                          "ZUMAR_FIN.CONTRATO_CAMBIO WHERE NUMERO_CONTRATO = "
                                          "20260005"});
  EXPECT_EQ(contratos.saida, "20260005\t14/12/2026 00:00:00\n") << contratos.erros;
}

TEST_F(InitDbNoServidor, ADatabaseThatHoldsTheErpAlreadyIsRefusedWithoutShowingTheConnection) {
  erp::testing::ErpDb demo(erp::testing::EngineKind::PostgreSQL);
  const auto r = Executa(ComandoCriaBanco, {"--pg", demo.ConnectionString()});
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.saida, "");
  EXPECT_EQ(r.erros, "zumar-host: O banco de dados do servidor já contém o ERP.\n");
}

}  // namespace
}  // namespace zumar::host
