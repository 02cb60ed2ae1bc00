// The payable, index, exchange-contract, receivable and payment-order routines
// on both engines: the same calls in the Oracle dialect, on the demo company
// set plus a few rows of their own, give the same answers on the embedded
// SQLite and on a PostgreSQL server.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "erp/ErpError.h"
#include "erp/testing/ErpDb.h"
#include "platform/db/Engine.h"
#include "platform/db/oracle/Oracle.h"

namespace zumar::erp {
namespace {

using testing::EngineKind;
using testing::ErpDb;

// Rows the cases need beyond the demo set: a payment of the dollar title 4, an
// invoice payment of title 13, two payments of title 1 (on 02/12 wholly
// reversed, on 03/12 reversed in part), payable 90 of client 201 (rebate, fixed
// interest, daily discount and a percent discount that lands on half a cent),
// the receipt's selection, dollar receivables 61 and 62 of invoice 804 beside
// 63 of the branch, and the receivables of invoice 880 in reais (64 at its
// closing rate of 5,35, 65 without one), in euros (66) and in no currency (67).
constexpr const char* kRows[] = {
    "INSERT INTO ZUMAR_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "
    "DATA_PAGAMENTO, VALOR, VALOR_LIQUIDO) VALUES (90, 4, TO_DATE('01/12/2026', 'DD/MM/YYYY'), "
    "1000, 1000)",
    "INSERT INTO ZUMAR_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, DATA, "
    "VALOR, VALOR_LIQUIDO) VALUES (90, 13, TO_DATE('05/12/2026', 'DD/MM/YYYY'), 100, 98)",
    "INSERT INTO ZUMAR_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_CLIENTE, "
    "NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, ABATIMENTO, VALOR_JUROS, "
    "DESCONTO_DIARIO, DESCONTO, TIPO_DESCONTO, DATA_DESCONTO, OBSERVACAO) VALUES (90, 1, 201, "
    "'CLI-90', TO_DATE('01/12/2026', 'DD/MM/YYYY'), TO_DATE('31/12/2026', 'DD/MM/YYYY'), 100.10, "
    "0.10, 1, 0.5, 15, 'P', TO_DATE('20/12/2026', 'DD/MM/YYYY'), 'DEVOLUÇÃO AO CLIENTE')",
    "UPDATE ZUMAR_FIN.TITULO_PAGAR SET OBSERVACAO = 'PARCELA 1 DA NOTA 502' "
    "WHERE SEQUENCIAL_TITULO_PAGAR = 8",
    "INSERT INTO ZUMAR_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "
    "DATA_PAGAMENTO, VALOR, VALOR_LIQUIDO) VALUES (91, 1, TO_DATE('02/12/2026', 'DD/MM/YYYY'), "
    "500, 500)",
    "INSERT INTO ZUMAR_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "
    "DATA_PAGAMENTO, VALOR, VALOR_LIQUIDO) VALUES (92, 1, TO_DATE('03/12/2026', 'DD/MM/YYYY'), "
    "400, 400)",
    "INSERT INTO ZUMAR_FIN.ESTORNO_PAGAMENTO (ID_ESTORNO_PAGAMENTO, DATA) "
    "VALUES (90, TO_DATE('04/12/2026', 'DD/MM/YYYY'))",
    "INSERT INTO ZUMAR_FIN.ESTORNO_PAGAMENTO_TITULO (ID_ESTORNO_PAGAMENTO_TITULO, "
    "ID_ESTORNO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_PAGAMENTO_TITULO, VALOR, "
    "VALOR_LIQUIDO) VALUES (90, 90, 1, 91, 500, 500)",
    "INSERT INTO ZUMAR_FIN.ESTORNO_PAGAMENTO_TITULO (ID_ESTORNO_PAGAMENTO_TITULO, "
    "ID_ESTORNO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_PAGAMENTO_TITULO, VALOR, "
    "VALOR_LIQUIDO) VALUES (91, 90, 1, 92, 100, 100)",
    "INSERT INTO ZUMAR.CLAUSULA_IN (CHAVE, NUMERO) SELECT 0, SEQUENCIAL_TITULO_PAGAR "
    "FROM ZUMAR_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR IN (1, 4, 8, 9, 13, 90)",
    "INSERT INTO ZUMAR_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, ID_INVOICE, "
    "ID_ORDEM_VENDA, CODIGO_INDICE, VALOR, DATA_VENCIMENTO) VALUES (61, 1, 804, 404, 2, 60, "
    "TO_DATE('20/12/2026', 'DD/MM/YYYY'))",
    "INSERT INTO ZUMAR_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, ID_INVOICE, "
    "ID_ORDEM_VENDA, CODIGO_INDICE, VALOR, DATA_VENCIMENTO) VALUES (62, 1, 804, 404, 2, 100, "
    "TO_DATE('20/01/2027', 'DD/MM/YYYY'))",
    "INSERT INTO ZUMAR_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, ID_INVOICE, "
    "ID_ORDEM_VENDA, CODIGO_INDICE, VALOR, DATA_VENCIMENTO) VALUES (63, 2, 804, 404, 2, 50, "
    "TO_DATE('01/12/2026', 'DD/MM/YYYY'))",
    "INSERT INTO ZUMAR_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, ID_INVOICE, "
    "ID_ORDEM_VENDA, CODIGO_INDICE, VALOR, VALOR_FECHAMENTO_CAMBIO, DATA_VENCIMENTO) VALUES "
    "(64, 1, 880, 480, 1, 535, 5.35, TO_DATE('01/12/2026', 'DD/MM/YYYY'))",
    "INSERT INTO ZUMAR_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, ID_INVOICE, "
    "ID_ORDEM_VENDA, CODIGO_INDICE, VALOR, DATA_VENCIMENTO) VALUES "
    "(65, 1, 880, 480, 1, 1060, TO_DATE('02/12/2026', 'DD/MM/YYYY'))",
    "INSERT INTO ZUMAR_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, ID_INVOICE, "
    "ID_ORDEM_VENDA, CODIGO_INDICE, VALOR, DATA_VENCIMENTO) VALUES "
    "(66, 1, 880, 480, 3, 100, TO_DATE('03/12/2026', 'DD/MM/YYYY'))",
    "INSERT INTO ZUMAR_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, ID_INVOICE, "
    "ID_ORDEM_VENDA, VALOR, DATA_VENCIMENTO) VALUES "
    "(67, 1, 880, 480, 53, TO_DATE('04/12/2026', 'DD/MM/YYYY'))",
};

// A call and its answer as text, "<NULL>" for none.
struct Answer {
  // Shown in the trace when the case fails, because all cases run in one test.
  const char* name;
  // The bare call. The test wraps it as SELECT ... FROM DUAL, so it has to be a function that
  // returns a value.
  const char* call;
  // Compared through SameField, so "5000" also matches "5000.00", while "<NULL>" has to match
  // exactly.
  const char* expected;
};

// Built by joining adjacent string literals, so the argument must itself be a literal and not a
// variable.
#define DIA(d) "TO_DATE('" d "', 'DD/MM/YYYY')"

const Answer kAnswers[] = {
    // ZUMAR_FIN.VALOR_INDICE: dollar (2) and euro (3) move daily; CDI (4) is flat.
    {"rate of the day", "ZUMAR_FIN.VALOR_INDICE(2, " DIA("01/12/2026") ")", "5.3625"},
    {"time of day ignored",
     "ZUMAR_FIN.VALOR_INDICE(2, TO_DATE('01/12/2026 17:45', 'DD/MM/YYYY HH24:MI'))", "5.3625"},
    {"euro rate", "ZUMAR_FIN.VALOR_INDICE(3, " DIA("01/12/2026") ")", "5.765"},
    {"index code kept as text",
     "ZUMAR_FIN.VALOR_INDICE(CAST('2' AS VARCHAR2(10)), " DIA("01/12/2026") ")", "5.3625"},
    {"after the last rate takes the last one", "ZUMAR_FIN.VALOR_INDICE(2, " DIA("15/01/2027") ")",
     "5.3"},
    {"before the first rate", "ZUMAR_FIN.VALOR_INDICE(2, " DIA("30/09/2026") ")", "<NULL>"},
    {"national currency is 1", "ZUMAR_FIN.VALOR_INDICE(1, " DIA("30/09/2026") ")", "1"},
    {"unknown index", "ZUMAR_FIN.VALOR_INDICE(9, " DIA("01/12/2026") ")", "<NULL>"},
    {"index without a date", "ZUMAR_FIN.VALOR_INDICE(2, NULL)", "<NULL>"},
    {"date without an index", "ZUMAR_FIN.VALOR_INDICE(NULL, " DIA("01/12/2026") ")", "<NULL>"},

    // Cents half to even; a value a millionth of a cent from a half is that half.
    {"half cent down to even", "ZUMAR_FIN.ARREDONDA_CENTAVOS(0.125)", "0.12"},
    {"half cent up to even", "ZUMAR_FIN.ARREDONDA_CENTAVOS(0.135)", "0.14"},
    {"half cent typed as a binary fraction", "ZUMAR_FIN.ARREDONDA_CENTAVOS(2.675)", "2.68"},
    {"negative half cent", "ZUMAR_FIN.ARREDONDA_CENTAVOS(-0.125)", "-0.12"},
    {"negative half cent up to even", "ZUMAR_FIN.ARREDONDA_CENTAVOS(-10.015)", "-10.02"},
    {"below half a cent", "ZUMAR_FIN.ARREDONDA_CENTAVOS(1.234999)", "1.23"},
    {"above half a cent", "ZUMAR_FIN.ARREDONDA_CENTAVOS(1.2350001)", "1.24"},
    {"a millionth of a cent from the half", "ZUMAR_FIN.ARREDONDA_CENTAVOS(0.00499999999)", "0"},
    {"many decimals", "ZUMAR_FIN.ARREDONDA_CENTAVOS(1234.56789123)", "1234.57"},
    {"whole value", "ZUMAR_FIN.ARREDONDA_CENTAVOS(18000)", "18000"},
    {"large value", "ZUMAR_FIN.ARREDONDA_CENTAVOS(123456789.125)", "123456789.12"},
    {"zero", "ZUMAR_FIN.ARREDONDA_CENTAVOS(0)", "0"},
    {"no value", "ZUMAR_FIN.ARREDONDA_CENTAVOS(NULL)", "<NULL>"},

    // Payable 3: 18,000.00 due 20/11, paid 10,000.00 on 20/11 and 3,000.00 on
    // 25/11, the 3,000.00 reversed on 26/11; bank-slip fee 3.50.
    {"open before any payment", "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(3, " DIA("19/11/2026") ")",
     "18000"},
    {"open after both payments",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(3, " DIA("25/11/2026") ")", "5000"},
    {"open after the reversal", "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(3, " DIA("26/11/2026") ")",
     "8000"},
    {"open without a date counts everything", "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(3)", "8000"},
    {"open less a payment with an advance",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(9, " DIA("10/11/2026") ")", "8300"},
    {"open less an invoice payment", "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(13)", "150"},
    {"open less the rebate", "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(90)", "100"},
    {"settled title has nothing open", "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(12)", "0"},
    {"open of an unknown payable", "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(999)", "<NULL>"},
    {"open of no payable", "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(NULL)", "<NULL>"},

    {"settled before the reversal",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(3, " DIA("25/11/2026") ")", "13000"},
    {"settled after the reversal",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(3, " DIA("30/11/2026") ")", "10000"},
    {"settled in its own currency",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(3, " DIA("30/11/2026") ", 1)", "10000"},
    {"reais settled in dollars at the day's rate",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(3, " DIA("30/11/2026") ", 2)", "1869.16"},
    {"dollars settled in reais",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(4, " DIA("01/12/2026") ", 1)", "5362.5"},
    {"dollars settled in euros",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(4, " DIA("01/12/2026") ", 3)", "930.18"},
    {"settled in an index without a rate",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(3, " DIA("30/09/2026") ", 2)", "<NULL>"},
    {"settled of an unknown payable", "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(999)", "<NULL>"},

    {"paid nets the reversal", "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(3)", "10000"},
    {"paid counts the net of an invoice payment", "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(13)",
     "98"},
    {"paid with an advance", "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(9)", "4000"},
    {"nothing paid", "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(5)", "0"},
    {"paid of an unknown payable", "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(999)", "<NULL>"},

    // Payable 5: 5,000.00 due 01/12, fine 100.00, 1.65 a day late.
    {"updated before the due date",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(5, " DIA("30/11/2026") ")", "5000"},
    {"updated ten days late",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(5, " DIA("11/12/2026") ")", "5116.5"},
    {"updated on the server's today", "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(5)", "5126.4"},
    {"updated adds the bank-slip fee",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(3, " DIA("10/11/2026") ")", "18003.5"},
    {"updated after the reversal",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(3, " DIA("30/11/2026") ")", "8003.5"},
    {"updated within the discount date",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(6, " DIA("10/02/2027") ")", "4125.5"},
    {"updated after the discount date",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(6, " DIA("11/02/2027") ")", "4275.5"},
    // 100.00 open + 1.00 − 14 days × 0.50 − 15 % of 100.10 = 78.985: half to even.
    {"percent and daily discounts round half to even",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(90, " DIA("17/12/2026") ")", "78.98"},
    {"updated of a settled payable", "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(12)", "0"},
    {"updated of an unknown payable", "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(999)", "<NULL>"},

    {"net to pay is what was paid", "ZUMAR_FIN.VALOR_LIQUIDO_PAGAR(2)", "92500"},
    {"net to pay without payments is today's value", "ZUMAR_FIN.VALOR_LIQUIDO_PAGAR(5)", "5126.4"},
    {"net to pay of an unknown payable", "ZUMAR_FIN.VALOR_LIQUIDO_PAGAR(999)", "<NULL>"},

    {"description is the favoured party", "ZUMAR_FIN.DESCRICAO_TITULO(11)", "JOÃO CARLOS PEREIRA"},
    {"description is the supplier", "ZUMAR_FIN.DESCRICAO_TITULO(1)", "AGROPECUÁRIA BOA VISTA LTDA"},
    {"description is the client", "ZUMAR_FIN.DESCRICAO_TITULO(90)", "ORIENT MEAT TRADING LTD"},
    {"description of an unknown payable", "ZUMAR_FIN.DESCRICAO_TITULO(999)", "<NULL>"},
    {"species code", "ZUMAR_FIN.ESPECIE(6)", "DES"},
    {"unknown species", "ZUMAR_FIN.ESPECIE(99)", "<NULL>"},

    // The release of payable 5's short due date, registered for ZUMAR.
    {"released",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR(1, 104, 'REC-0091', "
     "' zumar ', TO_DATE('01/12/2026 15:00', 'DD/MM/YYYY HH24:MI'))",
     "1"},
    {"release of another title",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR(1, 104, "
     "'REC-0092', 'ZUMAR', " DIA("01/12/2026") ")",
     "0"},
    {"release for another user",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR(1, 104, "
     "'REC-0091', 'CONSULTA', " DIA("01/12/2026") ")",
     "0"},
    {"release of another due date",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR(1, 104, "
     "'REC-0091', 'ZUMAR', " DIA("02/12/2026") ")",
     "0"},
    {"release in another company",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR(2, 104, "
     "'REC-0091', 'ZUMAR', " DIA("01/12/2026") ")",
     "0"},

    // The receipt's selection: payables 1, 4, 8, 9, 13 and 90; of supplier
    // 103's, only 4 (a title payment) and 13 (an invoice payment) were paid.
    {"receipt numbers of the paid payables in due-date order",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO(103, NULL)", "NF123-1/4, INV-2026-77"},
    // Given a day, only the payables with a title payment of that day that
    // still stands.
    {"receipt of the day's title payment",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO(103, " DIA("01/12/2026") ")",
     "INV-2026-77"},
    {"receipt of a day without payment",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO(103, " DIA("17/12/2026") ")", "<NULL>"},
    {"receipt of a day of an invoice payment only",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_EMISSAO(103, " DIA("05/12/2026") ")", "<NULL>"},
    {"receipt of a day whose payment was wholly reversed",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO(101, " DIA("02/12/2026") ")", "<NULL>"},
    {"receipt of a day whose payment was reversed in part",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_VENCIMENTO(101, " DIA("03/12/2026") ")",
     "28/12/2026"},
    {"receipt issue dates", "ZUMAR_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_EMISSAO(103, NULL)",
     "01/12/2026, 15/11/2026"},
    {"receipt due dates", "ZUMAR_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_VENCIMENTO(103)",
     "31/12/2026, 15/01/2027"},
    {"receipt notes skip the empty ones",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.CONCATENA_OBS_TITULO_RECIBO(103, NULL)",
     "IMPORTAÇÃO DE FILME TERMOENCOLHÍVEL"},
    {"receipt of a client's unpaid payable",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO(201, NULL)", "<NULL>"},
    // A receipt pays one kind of payee, for one company, in one currency.
    {"receipt of the supplier",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO(103, NULL, 'F')",
     "NF123-1/4, INV-2026-77"},
    {"receipt of the client of the same code",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO(103, NULL, 'C')", "<NULL>"},
    {"receipt of another company",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO(103, NULL, 'F', 2)", "<NULL>"},
    {"receipt in reais", "ZUMAR_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO(103, NULL, 'F', 1, 1)",
     "NF123-1/4"},
    {"receipt in dollars",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO(103, NULL, 'F', 1, 2)", "INV-2026-77"},
    {"receipt leaves the unselected out",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO(101, NULL)", "8812/1"},
    {"receipt of a supplier without selected payables",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO(102, NULL)", "<NULL>"},

    // Contract 2 (500,000.00) is linked by link 2 (100,000.00 to invoice 802
    // on 28/11) and link 44 (150,000.00 to invoice 844); link 3 of contract 3
    // (operation E) takes invoice 803 (16,000.00) whole, with no movement date,
    // created on 05/12.
    {"contract less its links",
     "ZUMAR_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_CONTRATO(NULL, 2)", "250000"},
    {"contract less links other than this one",
     "ZUMAR_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_CONTRATO(2, 2)", "350000"},
    {"unknown contract", "ZUMAR_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_CONTRATO(NULL, 99)",
     "<NULL>"},
    {"invoice less every link",
     "ZUMAR_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_APLICACAO(802, NULL)", "20000"},
    {"invoice less the other links",
     "ZUMAR_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_APLICACAO(802, 2)", "120000"},
    {"unknown invoice", "ZUMAR_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_APLICACAO(99, NULL)",
     "<NULL>"},
    {"invoice before its link's creation",
     "ZUMAR_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_INVOICE(NULL, 803, " DIA(
         "04/12/2026") ", NULL)",
     "16000"},
    {"a link without movement date counts from its creation",
     "ZUMAR_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_INVOICE(NULL, 803, " DIA(
         "05/12/2026") ", NULL)",
     "0"},
    {"invoice by another operation",
     "ZUMAR_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_INVOICE(NULL, 803, NULL, 'P')",
     "16000"},
    {"invoice by its contract's operation",
     "ZUMAR_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_INVOICE(NULL, 803, NULL, 'E')", "0"},
    {"invoice without date nor operation",
     "ZUMAR_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_INVOICE(NULL, 802)", "20000"},
    {"financed balance before the link",
     "ZUMAR_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_INVOICE_FINANC(NULL, 802, " DIA(
         "27/11/2026") ")",
     "120000"},
    {"financed balance on the link's day",
     "ZUMAR_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_INVOICE_FINANC(NULL, 802, " DIA(
         "28/11/2026") ")",
     "20000"},
    {"financed balance leaves the link being edited out",
     "ZUMAR_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_INVOICE_FINANC(2, 802, " DIA(
         "31/12/2026") ")",
     "120000"},

    {"receipt in the contract's currency",
     "ZUMAR_FIN.PKG_RECEBIMENTO_FATURA.VALOR_RECEBIMENTO_MOEDA(44)", "150000"},
    {"unknown receipt", "ZUMAR_FIN.PKG_RECEBIMENTO_FATURA.VALOR_RECEBIMENTO_MOEDA(2)", "<NULL>"},

    // Receivable 901 (1,275,000.00) was received on 30/11.
    {"receivable open before its receipt",
     "ZUMAR_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(901, " DIA("29/11/2026") ")", "1275000"},
    {"receivable received", "ZUMAR_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(901, " DIA("30/11/2026") ")",
     "0"},
    {"receivable open on the server's today", "ZUMAR_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(902)",
     "640000"},
    {"unknown receivable", "ZUMAR_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(999)", "<NULL>"},
};

// Settling invoice 804's receivables by payment-order item 7 (order 3, in
// dollars), then reading back what the settlement left; a call that is an
// INSERT adds a row between the settlements.
struct Effect {
  // Names the case in the trace. Several cases repeat the same calls and differ in what they read
  // back.
  const char* name;
  // Run in this order inside one savepoint. The order is part of the case, since a later
  // settlement sees what the earlier ones left open.
  std::vector<const char*> calls;
  // Runs after the last call and before the rollback, so it sees the state this case produced.
  const char* query;
  // One text per row, its fields joined by "|" in column order and a missing value written
  // "<NULL>". The order of the rows counts too.
  std::vector<std::string> rows;
};

// Settles by item 7 of order 3 on 17/12/2026. The other fixed arguments are sales order 404 and
// company 1, which keeps receivable 63 of company 2 out. An invoice other than 0 decides alone:
// GERA("880", ...) reaches receivables of sales order 480 although 404 is passed. Both parameters
// must be string literals, since they are joined to the text around them.
#define GERA(invoice, value)                                                       \
  "ZUMAR_FIN.PKG_ORDEM_PAGAMENTO_ITEM.GERA_LIQUIDACAO_TITULOS(7, 3, 404, " invoice \
  ", 1, "                                                                          \
  "TO_DATE('17/12/2026', 'DD/MM/YYYY'), " value ")"

// Item 8 of order 1 (dollars), dated before item 7.
#define GERA_ANTES(value)                                                          \
  "ZUMAR_FIN.PKG_ORDEM_PAGAMENTO_ITEM.GERA_LIQUIDACAO_TITULOS(8, 1, 404, 804, 1, " \
  "TO_DATE('10/12/2026', 'DD/MM/YYYY'), " value ")"

// Reads the settlement table whole, without a filter, so rows left over from another case would
// show up here. Sorting by item comes first, which puts item 7 ahead of item 8.
constexpr const char* kSettled =
    "SELECT SEQUENCIAL_TITULO_RECEBER, VALOR, TO_CHAR(DATA_LIQUIDACAO, 'DD/MM/YYYY') "
    "FROM ZUMAR_FIN.LIQUIDACAO_TITULO_RECEBER ORDER BY ID_ORDEM_PAGAMENTO_ITEM, "
    "SEQUENCIAL_TITULO_RECEBER";
// Receivable 63 belongs to the branch and is listed to show that it stays untouched. DATA_BAIXA is
// filled once a receivable is fully covered and is otherwise "<NULL>".
constexpr const char* kSettlementDates =
    "SELECT SEQUENCIAL_TITULO_RECEBER, TO_CHAR(DATA_BAIXA, 'DD/MM/YYYY') "
    "FROM ZUMAR_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (61, 62, 63) ORDER BY 1";

// Values are in dollars, the currency of the order. Invoice 804 has 60 and 100 open, so 90 pays 60
// and then 30. For receivables in reais the amount is converted: 50 × 5.35 = 267.5 on receivable
// 64. With 150, receivable 64 takes its 535, worth 100 dollars at 5.35, and the 50 left become 50
// × 5.30 = 265 on receivable 65. In the date cases item 8 adds 70 to receivable 62 on 10/12, yet
// the total of 100 is reached only with item 7's 30 on 17/12, so that day is kept.
const Effect kEffects[] = {
    {"oldest due date first",
     {GERA("804", "90")},
     kSettled,
     {"61|60|17/12/2026", "62|30|17/12/2026"}},
    {"a receivable settled in full gets the day",
     {GERA("804", "90")},
     kSettlementDates,
     {"61|17/12/2026", "62|<NULL>", "63|<NULL>"}},
    {"open values after the settlement",
     {GERA("804", "90")},
     "SELECT ZUMAR_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(61, TO_DATE('31/12/2026', 'DD/MM/YYYY')), "
     "ZUMAR_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(62, TO_DATE('31/12/2026', 'DD/MM/YYYY')), "
     "ZUMAR_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(61, TO_DATE('16/12/2026', 'DD/MM/YYYY')) "
     "FROM DUAL",
     {"0|70|60"}},
    {"by sales order when the invoice is 0",
     {GERA("0", "90")},
     kSettled,
     {"61|60|17/12/2026", "62|30|17/12/2026"}},
    {"more than is open leaves the rest",
     {GERA("804", "500")},
     kSettled,
     {"61|60|17/12/2026", "62|100|17/12/2026"}},
    {"running again replaces the item's settlement",
     {GERA("804", "90"), GERA("804", "50")},
     "SELECT L.SEQUENCIAL_TITULO_RECEBER, L.VALOR, TO_CHAR(R.DATA_BAIXA, 'DD/MM/YYYY') "
     "FROM ZUMAR_FIN.LIQUIDACAO_TITULO_RECEBER L, ZUMAR_FIN.TITULO_RECEBER R "
     "WHERE R.SEQUENCIAL_TITULO_RECEBER = L.SEQUENCIAL_TITULO_RECEBER",
     {"61|50|<NULL>"}},
    {"undoing restores the receivables",
     {GERA("804", "500"), "ZUMAR_FIN.PKG_ORDEM_PAGAMENTO_ITEM.EXCLUI_LIQUIDACAO_TITULOS(7)"},
     kSettlementDates,
     {"61|<NULL>", "62|<NULL>", "63|<NULL>"}},
    {"undoing one item keeps the others",
     {GERA("804", "90"),
      "ZUMAR_FIN.PKG_ORDEM_PAGAMENTO_ITEM.GERA_LIQUIDACAO_TITULOS(8, 3, 404, 804, 1, "
      "TO_DATE('17/12/2026', 'DD/MM/YYYY'), 40)",
      "ZUMAR_FIN.PKG_ORDEM_PAGAMENTO_ITEM.EXCLUI_LIQUIDACAO_TITULOS(7)"},
     kSettled,
     {"62|40|17/12/2026"}},
    {"an order dated before another settles nothing the other settled",
     {GERA("804", "160"), GERA_ANTES("50")},
     kSettled,
     {"61|60|17/12/2026", "62|100|17/12/2026"}},
    {"the later order keeps its settlement date",
     {GERA("804", "160"), GERA_ANTES("50")},
     kSettlementDates,
     {"61|17/12/2026", "62|17/12/2026", "63|<NULL>"}},
    {"settled on the day the settlements in date order reach the value",
     {GERA("804", "90"), GERA_ANTES("200")},
     kSettlementDates,
     {"61|17/12/2026", "62|17/12/2026", "63|<NULL>"}},
    {"undoing keeps the date of a receivable still covered",
     {GERA("804", "60"),
      "INSERT INTO ZUMAR_FIN.RECEBIMENTO_FATURA (ID_RECEBIMENTO_FATURA, "
      "SEQUENCIAL_TITULO_RECEBER, DATA, VALOR, VALOR_MOEDA) VALUES (91, 61, "
      "TO_DATE('05/12/2026', 'DD/MM/YYYY'), 60, 60)",
      "ZUMAR_FIN.PKG_ORDEM_PAGAMENTO_ITEM.EXCLUI_LIQUIDACAO_TITULOS(7)"},
     kSettlementDates,
     {"61|05/12/2026", "62|<NULL>", "63|<NULL>"}},
    {"undoing clears what is no longer covered",
     {GERA("804", "90"), GERA_ANTES("200"),
      "ZUMAR_FIN.PKG_ORDEM_PAGAMENTO_ITEM.EXCLUI_LIQUIDACAO_TITULOS(8)"},
     kSettlementDates,
     {"61|17/12/2026", "62|<NULL>", "63|<NULL>"}},
    {"reais at the receivable's closing rate",
     {GERA("880", "50")},
     kSettled,
     {"64|267.5|17/12/2026"}},
    {"a closed receivable takes its value at its rate from the rest",
     {GERA("880", "150")},
     kSettled,
     {"64|535|17/12/2026", "65|265|17/12/2026"}},
    {"no currency at the day's rate, a third currency already received passed over",
     {"INSERT INTO ZUMAR_FIN.RECEBIMENTO_FATURA (ID_RECEBIMENTO_FATURA, "
      "SEQUENCIAL_TITULO_RECEBER, DATA, VALOR, VALOR_MOEDA) VALUES (92, 66, "
      "TO_DATE('05/12/2026', 'DD/MM/YYYY'), 100, 100)",
      GERA("880", "1000")},
     kSettled,
     {"64|535|17/12/2026", "65|1060|17/12/2026", "67|53|17/12/2026"}},
};

// Inputs a routine refuses, with its message.
struct Refusal {
  // Says in the trace which input was to be refused.
  const char* name;
  // Must fail. A call that returns is reported as "accepted".
  const char* call;
  // The full text of the exception, including the ORA- number where the routine raises one, so a
  // changed word or accent fails the case.
  const char* message;
  // False for the cases that only the embedded engine can show. Since it is the last field and has
  // a default, the other entries leave it out.
  bool on_server = true;
};

// The rate case uses 30/09/2026 because the dollar has no rate that early, as the answers above
// show. The last case passes receivables 64 and 65 and stops at 66, which is in euros and still
// open. The same call succeeds among the effects, where 66 has been received first. A message
// about a text date quotes the text as it was given.
const Refusal kRefusals[] = {
    {"settlement without a date",
     "ZUMAR_FIN.PKG_ORDEM_PAGAMENTO_ITEM.GERA_LIQUIDACAO_TITULOS(7, 3, 404, 804, 1, NULL, 90)",
     "Liquidação sem item ou sem data."},
    {"settlement without an item",
     "ZUMAR_FIN.PKG_ORDEM_PAGAMENTO_ITEM.GERA_LIQUIDACAO_TITULOS(NULL, 3, 404, 804, 1, "
     "TO_DATE('17/12/2026', 'DD/MM/YYYY'), 90)",
     "Liquidação sem item ou sem data."},
    // A date parameter on the server is a timestamp: the server reads the text
    // with its own date input before the routine runs, so only the embedded
    // routine sees the text and refuses it.
    {"a rate on a text that is not a date", "ZUMAR_FIN.VALOR_INDICE(2, '03/10/2026')",
     "Data inválida: \"03/10/2026\"", false},
    {"a receivable open on a text that is not a date",
     "ZUMAR_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(901, '30/11/2026')",
     "Data inválida: \"30/11/2026\"", false},
    {"an invoice balance on a text that is not a date",
     "ZUMAR_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_INVOICE_FINANC(NULL, 802, '28/11')",
     "Data inválida: \"28/11\"", false},
    {"a settlement on a text that is not a date",
     "ZUMAR_FIN.PKG_ORDEM_PAGAMENTO_ITEM.GERA_LIQUIDACAO_TITULOS(7, 3, 404, 804, 1, '17/12/2026', "
     "90)",
     "Data inválida: \"17/12/2026\"", false},
    {"a settlement in reais without the order's currency rate",
     "ZUMAR_FIN.PKG_ORDEM_PAGAMENTO_ITEM.GERA_LIQUIDACAO_TITULOS(7, 3, 480, 880, 1, "
     "TO_DATE('30/09/2026', 'DD/MM/YYYY'), 1000)",
     "ORA-20001: Não há cotação da moeda da Ordem de Pagamento na data da liquidação."},
    {"a settlement reaching a receivable open in a third currency", GERA("880", "1000"),
     "ORA-20002: Operação não permitida! O Título a Receber 66 está em € - EURO, moeda diferente "
     "da Ordem de Pagamento (US$ - DÓLAR AMERICANO) e da moeda nacional (R$ - REAL): não há "
     "como liquidá-lo. Por favor verifique!"},
};

// Calls as the screens make them, with bound values: a date bound as text,
// a key bound as a real number, a date left unbound.
struct BoundCall {
  // Names the case in the trace.
  const char* name;
  // Holds named parameters in place of literals. Each name occurs once in its call.
  const char* call;
  // Given in the order in which the parameters appear in the call. std::monostate stands for a
  // bound null.
  std::vector<db::SqlValue> values;
  // The answer the same call gives when its arguments are written as literals.
  const char* expected;
};

// Days are bound as "YYYY-MM-DD HH:MM:SS" text, a form the routines accept, whereas '03/10/2026'
// is among the refusals. A key bound as 3.0 has to find payable 3 all the same. A day bound as
// null counts as no date, so the open value is 8000, with the reversal of 26/11 counted, and not
// the 5000 of 25/11.
const BoundCall kBoundCalls[] = {
    {"key and day bound",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(:TITULO, :DIA)",
     {std::int64_t{3}, std::string("2026-11-25 00:00:00")},
     "5000"},
    {"key bound as a real number",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(:TITULO, :DIA)",
     {3.0, std::string("2026-11-25 00:00:00")},
     "5000"},
    {"day bound as null",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(:TITULO, :DIA)",
     {std::int64_t{3}, std::monostate{}},
     "8000"},
    {"rate of a bound index and day",
     "ZUMAR_FIN.VALOR_INDICE(:INDICE, :HOJE)",
     {std::int64_t{2}, std::string("2026-12-01 00:00:00")},
     "5.3625"},
    {"bound text of a release",
     "ZUMAR_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR(:EMPRESA, :FORNECEDOR, :NUMERO, "
     ":USUARIO, :VENCIMENTO)",
     {std::int64_t{1}, std::int64_t{104}, std::string("REC-0091"), std::string("ZUMAR"),
      std::string("2026-12-01 00:00:00")},
     "1"},
};

// Numbers compare as numbers (either engine may write 5000 as "5000" or
// "5000.00"); everything else as text.
bool SameField(const std::string& expected, const std::string& actual) {
  // Settles plain texts, dates and "<NULL>" before any number is parsed.
  if (expected == actual) return true;
  char* end_expected = nullptr;
  char* end_actual = nullptr;
  // strtod reads as far as the text looks like a number and reports where it stopped. For
  // "17/12/2026" that is the first slash.
  const double e = std::strtod(expected.c_str(), &end_expected);
  const double a = std::strtod(actual.c_str(), &end_actual);
  // Both texts must be numbers to their very end, otherwise "17/12/2026" and "17/11/2026" would
  // both count as 17. Empty text is ruled out separately, because strtod stops at its end at once
  // and it would pass for 0.
  if (expected.empty() || actual.empty() || *end_expected != '\0' || *end_actual != '\0')
    return false;
  // The margin takes up binary rounding and stays far below a cent, so amounts that differ by a
  // cent still fail.
  return std::abs(e - a) < 1e-9;
}

// Walks both rows in step, one field at a time, so that numbers are compared field by field
// instead of as part of one long text.
bool SameRow(const std::string& expected, const std::string& actual) {
  std::size_t e = 0, a = 0;
  while (true) {
    // On the last field find gives npos. The length npos - e is then larger than the rest of the
    // text, and substr cuts it at the end.
    const std::size_t e_end = expected.find('|', e);
    const std::size_t a_end = actual.find('|', a);
    if (!SameField(expected.substr(e, e_end - e), actual.substr(a, a_end - a))) return false;
    // When one row ends, the other must end at the same field: "61|60" against "61|60|7" has two
    // equal fields and is still refused.
    if (e_end == std::string::npos || a_end == std::string::npos) return e_end == a_end;
    // Steps over the separator. An empty field is kept as one, since the next search may find "|"
    // right here.
    e = e_end + 1;
    a = a_end + 1;
  }
}

// Compares row by row in the given order, so a query with more than one row needs an ORDER BY to
// be predictable.
void ExpectRows(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
  // The sizes come first: the loop indexes both vectors and runs only while `same` holds, so it
  // does not reach past the shorter one.
  bool same = expected.size() == actual.size();
  for (std::size_t i = 0; same && i < expected.size(); ++i) same = SameRow(expected[i], actual[i]);
  // Prints both sides whole, because a mismatch may be a shifted or missing row and not a single
  // wrong field.
  EXPECT_TRUE(same) << "expected: " << ::testing::PrintToString(expected)
                    << "\n  actual: " << ::testing::PrintToString(actual);
}

// Gives each test its own ErpDb on one engine, with the clock set to the demo day and the rows of
// kRows added.
class PayableExchangeRoutines : public ::testing::TestWithParam<EngineKind> {
 protected:
  void SetUp() override {
    std::string reason;
    // Returns before erp is set when the engine cannot be used. GoogleTest then skips the body, so
    // the tests use erp without a check.
    if (!ErpDb::Available(GetParam(), reason)) GTEST_SKIP() << reason;
    erp = std::make_unique<ErpDb>(GetParam());
    // The server's today is the demo's day, whatever the machine's clock says.
    const std::time_t now = std::time(nullptr);
    // Supplies tm_gmtoff, the seconds between local time and UTC. The "today" wanted here is the
    // machine's local day.
    std::tm local{};
    localtime_r(&now, &local);
    // Adding the offset before dividing by the seconds of a day gives the local date. At 01:00 UTC
    // in a zone three hours behind, the sum falls on the day before, as the wall clock there does.
    const std::chrono::sys_days today{std::chrono::days{(now + local.tm_gmtoff) / 86400}};
    oracle::SessionSettings session;
    // Days to add to the machine's date to reach the demo day: 7 when the test runs a week before
    // it, negative when it runs after. Answers that rest on today would otherwise change from day
    // to day.
    session.clock_offset_days =
        static_cast<double>((std::chrono::sys_days{kDemoDay} - today).count());
    erp->Database().Engine().SetSession(session);
    // The order of kRows matters. Payments 91 and 92 precede the reversals that name them, and
    // payable 90 precedes the row that copies selected payables into CLAUSULA_IN, which would miss
    // it otherwise.
    for (const char* row : kRows) erp->Exec(row);
  }
  std::unique_ptr<ErpDb> erp;
};

// Runs the same tables on both engines. Agreement between them is shown by each one matching the
// same expected text, and not by a direct comparison.
INSTANTIATE_TEST_SUITE_P(Both, PayableExchangeRoutines,
                         ::testing::Values(EngineKind::SQLite, EngineKind::PostgreSQL),
                         testing::EngineNamer());

// Goes through kAnswers without a savepoint, as these calls read and change nothing the next case
// uses.
TEST_P(PayableExchangeRoutines, FunctionsAnswerAsOnTheOtherEngine) {
  for (const auto& c : kAnswers) {
    SCOPED_TRACE(c.name);
    // Caught inside the loop, so that one failing routine is reported and the cases after it still
    // run.
    try {
      ExpectRows({c.expected}, erp->Rows(std::string("SELECT ") + c.call + " FROM DUAL"));
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

// Repeats a few calls with bound values, where the type of the value and not the text of a literal
// decides how a key or a date is read.
TEST_P(PayableExchangeRoutines, BoundArgumentsAnswerAsLiterals) {
  for (const auto& c : kBoundCalls) {
    SCOPED_TRACE(c.name);
    try {
      ExpectRows({c.expected}, erp->Rows(std::string("SELECT ") + c.call + " FROM DUAL", c.values));
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

// Runs the calls of each effect, reads the tables back and then undoes everything, so the cases do
// not depend on their order.
TEST_P(PayableExchangeRoutines, SettlementLeavesTheSameRows) {
  for (const auto& c : kEffects) {
    SCOPED_TRACE(c.name);
    // Each case needs the rows as SetUp left them. Without this, item 7's settlement from one case
    // would still be there for the next.
    erp->Database().Engine().Savepoint("caso");
    try {
      // Copied into a std::string, which starts_with and the joining with "SELECT " need, because
      // the list holds plain character pointers.
      for (const std::string call : c.calls) {
        // An INSERT is a statement of its own. The other calls are functions and have to be
        // selected to run.
        if (call.starts_with("INSERT"))
          erp->Exec(call);
        else
          erp->Rows("SELECT " + call + " FROM DUAL");
      }
      ExpectRows(c.rows, erp->Rows(c.query));
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    // Outside the try, so it also runs after an error. PostgreSQL refuses further statements in a
    // transaction that failed until it is rolled back, and this clears that state as well.
    erp->Database().Engine().RollbackTo("caso");
  }
}

// Expects each call of kRefusals to throw and compares the message word for word.
TEST_P(PayableExchangeRoutines, RefusalsCarryTheRoutinesMessage) {
  for (const auto& c : kRefusals) {
    SCOPED_TRACE(c.name);
    // Skipped before the savepoint is set, so nothing is left open for a case that does not run.
    if (!c.on_server && GetParam() == EngineKind::PostgreSQL) continue;
    erp->Database().Engine().Savepoint("caso");
    try {
      erp->Rows(std::string("SELECT ") + c.call + " FROM DUAL");
      // The only way to get here is a call that returned, so the line itself marks the failure.
      ADD_FAILURE() << "accepted";
    } catch (const ErpError& error) {
      // Only ErpError is caught. Another exception type ends the test at once instead of being
      // taken for the routine's refusal.
      EXPECT_EQ(std::string(error.what()), c.message);
    }
    // Clears the failed transaction on the server, and also removes whatever a call wrote if it
    // was accepted after all.
    erp->Database().Engine().RollbackTo("caso");
  }
}

// Two workstations settle invoice 804's receivables by two items at once: the
// second waits for the first and settles only what the first left open. The
// embedded engine has one writer at a time and no second session to race.
TEST(PaymentOrderSettlementOnTheServer, TwoItemsAtOnceNeverSettleBeyondTheValue) {
  std::string reason;
  // This test has no engine parameter and asks for the server directly, so it needs its own check
  // and skip.
  if (!ErpDb::Available(EngineKind::PostgreSQL, reason)) GTEST_SKIP() << reason;
  ErpDb first(EngineKind::PostgreSQL);
  // Inserted before BEGIN. Inside the open transaction the second connection would not see these
  // rows until the commit.
  for (const char* row : kRows) first.Exec(row);
  // Keeps the first settlement uncommitted, and with it the hold on the receivables, while the
  // second one starts.
  first.Database().Engine().ExecDirect("BEGIN");
  // Leaves 61 settled in full and 62 with 70 open, which the other session may use only after the
  // commit.
  first.Rows(std::string("SELECT ") + GERA("804", "90") + " FROM DUAL");
  // Written by the thread and read after join, so the two threads do not touch it at the same
  // time.
  std::string failure;
  std::thread second([&first, &failure] {
    // An exception that left the thread's function would end the whole program, so its text is
    // handed back through `failure`.
    try {
      // A connection of its own, opened inside the thread. The wait for the first transaction then
      // blocks this thread and not the one that has to commit.
      ErpDatabase other = ErpDatabase::OpenOnServer(first.ConnectionString());
      // Asks for 200, more than everything open, so the result depends on what the routine sees.
      // Had it not waited, 61 and 62 would look untouched and it would settle 160 beside the first
      // item's 90.
      other.Rows(
          "SELECT ZUMAR_FIN.PKG_ORDEM_PAGAMENTO_ITEM.GERA_LIQUIDACAO_TITULOS(8, 3, 404, 804, 1, "
          "TO_DATE('17/12/2026', 'DD/MM/YYYY'), 200) FROM DUAL");
    } catch (const std::exception& error) {
      failure = error.what();
    }
  });
  // Time for the second item to reach the receivables the first one holds.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // Ends the wait. If the second session was slow and has not reached the rows yet, it finds the
  // committed settlement and the result is the same, only without the wait being exercised.
  first.Database().Engine().ExecDirect("COMMIT");
  // Has to come before the checks, since both `failure` and the rows of item 8 are final only when
  // the thread has ended.
  second.join();
  EXPECT_EQ(failure, "");
  // Item 8 gets just the 70 left on receivable 62, and the remaining 130 of its 200 are not
  // settled. Receivable 62 ends at 30 + 70 = 100, its full value.
  ExpectRows({"7|61|60", "7|62|30", "8|62|70"},
             first.Rows("SELECT ID_ORDEM_PAGAMENTO_ITEM, SEQUENCIAL_TITULO_RECEBER, VALOR "
                        "FROM ZUMAR_FIN.LIQUIDACAO_TITULO_RECEBER ORDER BY 1, 2"));
}

}  // namespace
}  // namespace zumar::erp
