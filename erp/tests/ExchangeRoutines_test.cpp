#include <gtest/gtest.h>

#include "erp/Fixture.h"

namespace zumar::erp {
namespace {

// Contract 1 (ACC, 500 000) and contract 2 (spot, 100 000); invoice 10 worth
// 300 000 linked by link 1 (contract 1, 200 000 on 2026-11-01) and link 2
// (contract 2, 50 000, no movement date, created 2026-11-05).
Fixture& Links(Fixture& f) {
  f.Insert("ZUMAR_FIN.CONTRATO_CAMBIO",
           {{"ID_CONTRATO_CAMBIO", 1}, {"OPERACAO", "C"}, {"VALOR_TOTAL", 500000}});
  f.Insert("ZUMAR_FIN.CONTRATO_CAMBIO",
           {{"ID_CONTRATO_CAMBIO", 2}, {"OPERACAO", "P"}, {"VALOR_TOTAL", 100000}});
  f.Insert("ZUMAR_VEN.INVOICE", {{"ID_INVOICE", 10}, {"VALOR", 300000}});
  f.Insert("ZUMAR_FIN.MOVIMENTO_CONTRATO_CAMBIO", {{"ID_MOVIMENTO_CONTRATO_CAMBIO", 1},
                                                   {"ID_CONTRATO_CAMBIO", 1},
                                                   {"ID_INVOICE", 10},
                                                   {"VALOR", 200000},
                                                   {"DATA_MOVIMENTO", "2026-11-01"},
                                                   {"DATA_CRIACAO", "2026-10-30 10:00:00"}});
  f.Insert("ZUMAR_FIN.MOVIMENTO_CONTRATO_CAMBIO", {{"ID_MOVIMENTO_CONTRATO_CAMBIO", 2},
                                                   {"ID_CONTRATO_CAMBIO", 2},
                                                   {"ID_INVOICE", 10},
                                                   {"VALOR", 50000},
                                                   {"DATA_CRIACAO", "2026-11-05 16:00:00"}});
  return f;
}

TEST(ContractBalances, OpenBalancesOfContractsAndInvoices) {
  struct Case {
    const char* name;
    const char* call;
    std::optional<double> expected;
  };
  const Case cases[] = {
      {"contract less its links", "RETORNA_SALDO_CONTRATO(NULL, 1)", 300000},
      {"contract less links other than this one", "RETORNA_SALDO_CONTRATO(1, 1)", 500000},
      {"unknown contract", "RETORNA_SALDO_CONTRATO(NULL, 9)", std::nullopt},
      {"invoice less every link", "RETORNA_SALDO_APLICACAO(10, NULL)", 50000},
      {"invoice less the other link", "RETORNA_SALDO_APLICACAO(10, 2)", 100000},
      {"invoice by date counts links up to it",
       "RETORNA_SALDO_INVOICE(NULL, 10, '2026-11-02 00:00:00', NULL)", 100000},
      {"a link without movement date counts from its creation",
       "RETORNA_SALDO_INVOICE(NULL, 10, '2026-11-05 00:00:00', NULL)", 50000},
      {"invoice by operation", "RETORNA_SALDO_INVOICE(NULL, 10, NULL, 'P')", 250000},
      {"financed balance counts every link up to the date",
       "RETORNA_SALDO_INVOICE_FINANC(NULL, 10, '2026-12-01 00:00:00')", 50000},
      {"financed balance before any link",
       "RETORNA_SALDO_INVOICE_FINANC(NULL, 10, '2026-10-31 00:00:00')", 300000},
      {"financed balance leaves the link being edited out",
       "RETORNA_SALDO_INVOICE_FINANC(1, 10, '2026-12-01 00:00:00')", 250000},
      {"unknown invoice", "RETORNA_SALDO_APLICACAO(99, NULL)", std::nullopt},
  };
  Fixture f;
  Links(f);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(f.Real(std::string("SELECT ZUMAR_FIN__PKG_MOVIMENTO_CONTRATO_CAMBIO__") + c.call),
              c.expected);
  }
}

TEST(InvoiceReceipt, AmountInTheContractCurrency) {
  Fixture f;
  f.Insert("ZUMAR_FIN.RECEBIMENTO_FATURA",
           {{"ID_RECEBIMENTO_FATURA", 1}, {"VALOR", 1060000}, {"VALOR_MOEDA", 200000}});
  EXPECT_EQ(f.Real("SELECT ZUMAR_FIN__PKG_RECEBIMENTO_FATURA__VALOR_RECEBIMENTO_MOEDA(1)"), 200000);
  EXPECT_EQ(f.Real("SELECT ZUMAR_FIN__PKG_RECEBIMENTO_FATURA__VALOR_RECEBIMENTO_MOEDA(2)"),
            std::nullopt);
}

// Receivables 1 (60, due first) and 2 (100) of invoice 10 in company 1, in
// the dollars of payment order 3.
Fixture& Receivables(Fixture& f) {
  f.Insert("ZUMAR_FIN.INDICE", {{"CODIGO_INDICE", 2}});
  f.Insert("ZUMAR_FIN.ORDEM_PAGAMENTO", {{"ID_ORDEM_PAGAMENTO", 3}, {"CODIGO_INDICE", 2}});
  f.Insert("ZUMAR_FIN.TITULO_RECEBER", {{"SEQUENCIAL_TITULO_RECEBER", 1},
                                        {"CODIGO_EMPRESA", 1},
                                        {"ID_INVOICE", 10},
                                        {"ID_ORDEM_VENDA", 5},
                                        {"CODIGO_INDICE", 2},
                                        {"VALOR", 60.0},
                                        {"DATA_VENCIMENTO", "2026-11-01"}});
  f.Insert("ZUMAR_FIN.TITULO_RECEBER", {{"SEQUENCIAL_TITULO_RECEBER", 2},
                                        {"CODIGO_EMPRESA", 1},
                                        {"ID_INVOICE", 10},
                                        {"ID_ORDEM_VENDA", 5},
                                        {"CODIGO_INDICE", 2},
                                        {"VALOR", 100.0},
                                        {"DATA_VENCIMENTO", "2026-12-01"}});
  return f;
}

constexpr const char* kOpen1 =
    "SELECT ZUMAR_FIN__PKG_TITULO_RECEBER__VALOR_ABERTO(1, '2026-12-31 00:00:00')";
constexpr const char* kOpen2 =
    "SELECT ZUMAR_FIN__PKG_TITULO_RECEBER__VALOR_ABERTO(2, '2026-12-31 00:00:00')";

TEST(PaymentOrderSettlement, SettlesOldestReceivablesFirst) {
  Fixture f;
  Receivables(f);
  f.Exec(
      "SELECT ZUMAR_FIN__PKG_ORDEM_PAGAMENTO_ITEM__GERA_LIQUIDACAO_TITULOS(7, 3, 5, 10, 1, "
      "'2026-12-10 00:00:00', 90)");
  EXPECT_EQ(f.Real(kOpen1), 0.0);
  EXPECT_EQ(f.Real(kOpen2), 70.0);
  EXPECT_EQ(
      f.Text(
          "SELECT DATA_BAIXA FROM ZUMAR_FIN__TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 1"),
      "2026-12-10 00:00:00");
  EXPECT_EQ(
      f.Text(
          "SELECT DATA_BAIXA FROM ZUMAR_FIN__TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 2"),
      std::nullopt);
  EXPECT_EQ(f.Real("SELECT ZUMAR_FIN__PKG_TITULO_RECEBER__VALOR_ABERTO(1, '2026-12-09 00:00:00')"),
            60.0);
}

TEST(PaymentOrderSettlement, RunningAgainReplacesTheItemsSettlement) {
  Fixture f;
  Receivables(f);
  const char* run =
      "SELECT ZUMAR_FIN__PKG_ORDEM_PAGAMENTO_ITEM__GERA_LIQUIDACAO_TITULOS(7, 3, 5, 0, 1, "
      "'2026-12-10 00:00:00', 90)";
  f.Exec(run).Exec(run);
  EXPECT_EQ(f.Real("SELECT SUM(VALOR) FROM ZUMAR_FIN__LIQUIDACAO_TITULO_RECEBER"), 90.0);
}

TEST(PaymentOrderSettlement, UndoingRestoresTheReceivables) {
  Fixture f;
  Receivables(f);
  f.Exec(
      "SELECT ZUMAR_FIN__PKG_ORDEM_PAGAMENTO_ITEM__GERA_LIQUIDACAO_TITULOS(7, 3, 5, 10, 1, "
      "'2026-12-10 00:00:00', 500)");
  EXPECT_EQ(f.Real(kOpen2), 0.0);
  f.Exec("SELECT ZUMAR_FIN__PKG_ORDEM_PAGAMENTO_ITEM__EXCLUI_LIQUIDACAO_TITULOS(7)");
  EXPECT_EQ(f.Real(kOpen1), 60.0);
  EXPECT_EQ(f.Real(kOpen2), 100.0);
  EXPECT_EQ(f.Real("SELECT COUNT(*) FROM ZUMAR_FIN__TITULO_RECEBER WHERE DATA_BAIXA IS NOT NULL"),
            0.0);
}

TEST(PaymentOrderSettlement, RefusesAnItemWithoutDate) {
  Fixture f;
  Receivables(f);
  EXPECT_THROW(
      f.Exec("SELECT ZUMAR_FIN__PKG_ORDEM_PAGAMENTO_ITEM__GERA_LIQUIDACAO_TITULOS(7, 3, 5, 10, "
             "1, NULL, 90)"),
      ErpError);
}

}  // namespace
}  // namespace zumar::erp
