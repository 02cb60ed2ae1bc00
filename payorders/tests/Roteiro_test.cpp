// The payment orders as a person meets them in the reference host: certpatch
// loaded as the host loads it, on a fresh demo database of either engine,
// driven by a script.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/testing/BothEngines.h"

namespace zumar {
namespace {

class RoteiroOrdemPagamento : public host::ScriptedOnBothEngines {
 protected:
  host::ScriptedRun Roda(const std::string& roteiro,
                         std::vector<std::string> argumentos = {"certpatch"}) const {
    return Run(std::move(argumentos), roteiro);
  }
};

INSTANTIATE_TEST_SUITE_P(Both, RoteiroOrdemPagamento, host::kBothEngines,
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

// Dollar receivables 905 and 906 of invoice 804 are settled by a 10.500,00
// item on order 1003 (14/12) after a negative amount is refused; a 1.000,00
// item of invoice 802 settles receivable 902 in reais at 5,35 after more than
// the order's value is refused. A new order dated 10/12 settles nothing of
// what 1003 settled, and deleting its item leaves 1003's settlement dates. A
// half cent rounds alike in an order's value and in its item.
TEST_P(RoteiroOrdemPagamento, ItemsSettleEachReceivableOnceInItsOwnCurrencyOnTheDemo) {
  const std::string receber =
      "sql INSERT INTO ZUMAR_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, "
      "ID_INVOICE, ID_ORDEM_VENDA, CODIGO_INDICE, VALOR, DATA_VENCIMENTO) VALUES ";
  const std::string liquidacoes =
      "sql SELECT L.ID_ORDEM_PAGAMENTO_ITEM, L.SEQUENCIAL_TITULO_RECEBER, L.VALOR, "
      "TO_CHAR(R.DATA_BAIXA, 'DD/MM/YYYY') FROM ZUMAR_FIN.LIQUIDACAO_TITULO_RECEBER L, "
      "ZUMAR_FIN.TITULO_RECEBER R WHERE R.SEQUENCIAL_TITULO_RECEBER = "
      "L.SEQUENCIAL_TITULO_RECEBER ORDER BY 1, 2";
  const std::vector<std::string> linhas = {
      receber + "(905, 1, 804, 404, 2, 500, TO_DATE('20/12/2026', 'DD/MM/YYYY'))",
      receber + "(906, 1, 804, 404, 2, 10000, TO_DATE('20/01/2027', 'DD/MM/YYYY'))",
      "select cxGridPrincipal 1",
      "click B_Altera",
      "click B_Adiciona",
      "type edtOrdemVenda 404",
      "key Tab",
      "retype edtValorVinculado -5000",
      "click B_Grava",
      "expect Atenção! O Valor Vinculado deve ser maior que zero. Por favor verifique",
      "retype edtValorVinculado 10500",
      "click B_Grava",
      "click B_Adiciona",
      "type edtOrdemVenda 402",
      "key Tab",
      "type edtInvoice 802",
      "key Tab",
      "retype edtValorVinculado 30000",
      "click B_Grava",
      "expect Operação não permitida! A Soma Total dos valores vinculados não poderá ser maior "
      "que o Valor da Ordem de Pagamento. Por favor verifique",
      "retype edtValorVinculado 1000",
      "click B_Grava",
      "show",
      "expect TDBText txtSaldo: 13.500,00",
      "answer No",
      "close",
      "click B_Novo",
      "type edtBancoRecebedor 41",
      "type edtContaCorente 350001",
      "type edtMoeda 2",
      "retype edtData 10/12/2026",
      "retype edtValor 5000",
      "click B_Adiciona",
      "type edtOrdemVenda 404",
      "key Tab",
      "retype edtValorVinculado 5000",
      "click B_Grava",
      liquidacoes,
      "expect 3\t905\t500\t14/12/2026\\n3\t906\t10000\t14/12/2026\\n4\t902\t5350\t\\n",
      "expect-not 5\t90",
      "answer Yes",
      "click B_Exclui",
      "answer No",
      "close",
      liquidacoes,
      "expect 3\t905\t500\t14/12/2026\\n3\t906\t10000\t14/12/2026\\n4\t902\t5350\t\\n",
      "sql SELECT TO_CHAR(DATA, 'DD/MM/YYYY'), (SELECT COUNT(*) FROM "
      "ZUMAR_FIN.ORDEM_PAGAMENTO_ITEM I WHERE I.ID_ORDEM_PAGAMENTO = O.ID_ORDEM_PAGAMENTO) FROM "
      "ZUMAR_FIN.ORDEM_PAGAMENTO O WHERE NUMERO_ORDEM_PAGAMENTO = 4",
      "expect 10/12/2026\t0",
      "click B_Novo",
      "type edtBancoRecebedor 41",
      "type edtContaCorente 350001",
      "type edtMoeda 2",
      "retype edtValor 100,125",
      "key Tab",
      "show",
      "expect TDBEdit edtValor: 100,13",
      "click B_Adiciona",
      "type edtOrdemVenda 404",
      "key Tab",
      "retype edtValorVinculado 100,125",
      "click B_Grava",
      "answer No",
      "close",
      "expect-not Soma Total",
      "sql SELECT O.VALOR, I.VALOR_VINCULADO FROM ZUMAR_FIN.ORDEM_PAGAMENTO O, "
      "ZUMAR_FIN.ORDEM_PAGAMENTO_ITEM I WHERE I.ID_ORDEM_PAGAMENTO = O.ID_ORDEM_PAGAMENTO AND "
      "O.NUMERO_ORDEM_PAGAMENTO = 5",
      "expect 100,13\t100,13",
  };
  std::string roteiro;
  for (const auto& linha : linhas) roteiro += linha + "\n";
  // The dates the script types are the demo's own.
  const auto r = Roda(roteiro, {"certpatch", "--as-of", "17/12/2026"});
  EXPECT_EQ(r.code, 0) << r.err << r.out;
  EXPECT_EQ(r.err, "");
}

// A day that does not exist typed in a new order's date is refused on leaving
// the field and once more on closing, and the closing goes on to the question
// about the unsaved order instead of keeping the person in the window. An item
// of 1.000,00 saved on order 1003 shows in the list's row once its detail
// closes, though its header was not saved.
TEST_P(RoteiroOrdemPagamento, ARefusedDateLetsTheOrderCloseAndTheListShowsTheNewItem) {
  const std::vector<std::string> linhas = {
      "click B_Novo",
      "retype edtData 31/02/2026",
      "key edtData Tab",
      "expect '31/02/2026' não é uma data válida.",
      "answer No",
      "click B_Sair",
      "expect Dados alterados. Deseja gravar o registro?",
      "show",
      "expect | 1003 | 41 | BANCO DO ESTADO DO RIO GRANDE DO SUL S.A. | US$ - DÓLAR AMERICANO | "
      "25.000,00 | 0,00 | 25.000,00",
      "select cxGridPrincipal 1",
      "click B_Altera",
      "click B_Adiciona",
      "type edtOrdemVenda 404",
      "key Tab",
      "retype edtValorVinculado 1000",
      "click B_Grava",
      "answer No",
      "close",
      "show",
      "expect | 1003 | 41 | BANCO DO ESTADO DO RIO GRANDE DO SUL S.A. | US$ - DÓLAR AMERICANO | "
      "25.000,00 | 1.000,00 | 24.000,00",
      "click B_Sair",
  };
  std::string roteiro;
  for (const auto& linha : linhas) roteiro += linha + "\n";
  const auto r = Roda(roteiro);
  EXPECT_EQ(r.code, 0) << r.err << r.out;
  EXPECT_EQ(r.err, "");
  // The refusal shows on leaving the field and once on closing, no more.
  std::size_t vezes = 0;
  for (auto at = r.out.find("não é uma data válida"); at != std::string::npos;
       at = r.out.find("não é uma data válida", at + 1))
    ++vezes;
  EXPECT_EQ(vezes, 2u);
}

}  // namespace
}  // namespace zumar
