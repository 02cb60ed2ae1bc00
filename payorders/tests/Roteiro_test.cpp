// The payment orders as a person meets them in the reference host: certpatch
// loaded as the host loads it, on a fresh demo database of either engine,
// driven by a script.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "erp/testing/ErpDb.h"
#include "host/testing/ScriptedRun.h"

namespace zumar {
namespace {

using erp::testing::EngineKind;

class RoteiroOrdemPagamento : public ::testing::TestWithParam<EngineKind> {
 protected:
  void SetUp() override {
    std::string motivo;
    if (!erp::testing::ErpDb::Available(GetParam(), motivo)) GTEST_SKIP() << motivo;
    if (GetParam() == EngineKind::PostgreSQL)
      demo_ = std::make_unique<erp::testing::ErpDb>(GetParam());
  }
  host::ScriptedRun Roda(const std::string& roteiro) const {
    return host::RunScript({"certpatch"}, roteiro, demo_ ? demo_->ConnectionString() : "");
  }

 private:
  std::unique_ptr<erp::testing::ErpDb> demo_;
};

INSTANTIATE_TEST_SUITE_P(Both, RoteiroOrdemPagamento,
                         ::testing::Values(EngineKind::SQLite, EngineKind::PostgreSQL),
                         erp::testing::EngineNamer());

// The fully linked order in the list, its header read-only because it has
// items, and a new order typed, saved and listed.
TEST_P(RoteiroOrdemPagamento, AnOrderIsSeenOpenedAndANewOneCreatedOnTheDemo) {
  const std::string banco =
      " | 41 | BANCO DO ESTADO DO RIO GRANDE DO SUL S.A. | US$ - DÓLAR AMERICANO | ";
  const std::vector<std::string> linhas = {
      "expect | 1001" + banco + "100.000,00 | 100.000,00 | 0,00",
      "select cxGridPrincipal 2",
      "click B_Altera",
      "show",
      "expect TDBEdit edtNumero (somente leitura, cor clBtnFace): 1001",
      "show",
      "expect TDBEdit edtValor (somente leitura, cor clBtnFace): 100.000,00",
      "show",
      "expect TSpeedButton btnMoeda (desabilitado)",
      "close",
      "click B_Novo",
      "type edtBancoRecebedor 41",
      "type edtContaCorente 350001",
      "type edtMoeda 2",
      "retype edtValor 10",
      "click B_Grava",
      "show",
      "expect | 4" + banco + "10,00 | 0,00 | 10,00",
      "sql SELECT CODIGO_EMPRESA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, CODIGO_INDICE, VALOR "
      "FROM ZUMAR_FIN.ORDEM_PAGAMENTO WHERE NUMERO_ORDEM_PAGAMENTO = 4",
      "expect 1\t41\t5\t2\t10",
      "click B_Sair",
  };
  std::string roteiro;
  for (const auto& linha : linhas) roteiro += linha + "\n";
  const auto r = Roda(roteiro);
  EXPECT_EQ(r.code, 0) << r.err << r.out;
  EXPECT_EQ(r.err, "");
}

// Order 1003 gets an item on the new dollar sales order after the refusals of
// a euro sales order and of more than the order's value, then a movement
// whose credit shows in the totals.
TEST_P(RoteiroOrdemPagamento, AnItemIsLinkedAndAMovementAddedOnTheDemo) {
  const std::vector<std::string> linhas = {
      "select cxGridPrincipal 1",
      "click B_Altera",
      "click B_Adiciona",
      "type edtOrdemVenda 403",
      "key Tab",
      "expect Operação não permitida! A Moeda da Ordem de Pagamento(US$ - DÓLAR AMERICANO) é "
      "diferente da Moeda da Ordem de Venda(€-EURO). Por favor verifique!",
      "retype edtOrdemVenda 404",
      "key Tab",
      "retype edtValorVinculado 25000,01",
      "click B_Grava",
      "expect Operação não permitida! A Soma Total dos valores vinculados não poderá ser maior "
      "que o Valor da Ordem de Pagamento. Por favor verifique",
      "retype edtValorVinculado 1000",
      "click B_Grava",
      "show",
      "expect TDBText txtSaldo: 24.000,00",
      "show",
      "expect > 404 |  | 1.000,00 | Adiantamento",
      "page pgItensOrdemPagamento tabDespesasFinanceiras",
      "click B_Adiciona_Despesa",
      "type edtOrdemVenda 404",
      "key Tab",
      "type DBEdit2 10",
      "key Tab",
      "retype DBEdit5 500",
      "click B_Grava",
      "show",
      "expect TDBEdit edtTotalCreditos (somente leitura, cor clBtnFace): 500,00",
      "show",
      "expect > 404 |  | 500,00 | CRE |  |  | 10 | DEPÓSITO",
      "answer No",
      "close",
      "sql SELECT ID_ORDEM_VENDA, VALOR_VINCULADO, TIPO FROM ZUMAR_FIN.ORDEM_PAGAMENTO_ITEM "
      "WHERE ID_ORDEM_PAGAMENTO = 3",
      "expect 404\t1000\tA",
  };
  std::string roteiro;
  for (const auto& linha : linhas) roteiro += linha + "\n";
  const auto r = Roda(roteiro);
  EXPECT_EQ(r.code, 0) << r.err << r.out;
  EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace zumar
