/*
 * Checks the SQL functions that work out index rates, payable title balances, charges,
 * descriptions, due-date releases and receipt texts. A test creates its own Fixture, inserts the
 * rows it needs, then runs a SELECT through Real or Text and compares the result, with
 * std::nullopt standing for SQL NULL. AddRates supplies currency data, and
 * TitleWithPaymentAndReversal builds on it with one title whose balance changes from day to day.
 * Tests reuse the same keys for different rows, so they rely on a Fixture starting without the
 * rows of another, and rows must go in before the query that reads them.
 */
#include <gtest/gtest.h>

#include "erp/Fixture.h"

namespace zumar::erp {
namespace {

// Dollar (2) rates on the 1st and the 3rd of October; the real (1) is national.
void AddRates(Fixture& f) {
  // Index 1 gets no row in MOVIMENTO_INDICE, so the 1.0 expected for it below has to come from
  // this setting and not from a stored rate.
  f.Insert("ZUMAR.CONFIG_ZUMAR", {{"MOEDA_NACIONAL", 1}, {"MOEDA_ESTRANGEIRA1", 2}});
  // The 2nd is left without a rate, which gives the lookup a gap to fall back over: a query for
  // that day must yield the 5.0 of the 1st, not the 5.2 of the 3rd.
  f.Insert("ZUMAR_FIN.MOVIMENTO_INDICE",
           {{"CODIGO_INDICE", 2}, {"DATA", "2026-10-01"}, {"VALOR", 5.0}});
  f.Insert("ZUMAR_FIN.MOVIMENTO_INDICE",
           {{"CODIGO_INDICE", 2}, {"DATA", "2026-10-03"}, {"VALOR", 5.2}});
}

TEST(ValorIndice, RateOfADay) {
  struct Case {
    const char* name;
    // Holds SQL text instead of separate arguments, so a row can pass NULL or leave out a trailing
    // argument.
    const char* call;
    // Optional, so that a missing rate (NULL) cannot be mistaken for a rate of zero.
    std::optional<double> expected;
  };
  const Case cases[] = {
      {"rate that day", "ZUMAR_FIN__VALOR_INDICE(2, '2026-10-03 00:00:00')", 5.2},
      {"time of day ignored", "ZUMAR_FIN__VALOR_INDICE(2, '2026-10-03 17:45:00')", 5.2},
      {"no rate that day takes the last one before",
       "ZUMAR_FIN__VALOR_INDICE(2, '2026-10-02 00:00:00')", 5.0},
      {"after the last rate", "ZUMAR_FIN__VALOR_INDICE(2, '2026-12-31 00:00:00')", 5.2},
      {"before the first rate", "ZUMAR_FIN__VALOR_INDICE(2, '2026-09-30 00:00:00')", std::nullopt},
      {"national currency is 1", "ZUMAR_FIN__VALOR_INDICE(1, '2026-09-30 00:00:00')", 1.0},
      {"unknown index", "ZUMAR_FIN__VALOR_INDICE(9, '2026-10-03 00:00:00')", std::nullopt},
      {"null date", "ZUMAR_FIN__VALOR_INDICE(2, NULL)", std::nullopt},
      {"null index", "ZUMAR_FIN__VALOR_INDICE(NULL, '2026-10-03 00:00:00')", std::nullopt},
  };
  Fixture f;
  AddRates(f);
  for (const auto& c : cases) {
    // Adds the row's name to a failure message; EXPECT_EQ lets the loop go on, so one run reports
    // every failing row.
    SCOPED_TRACE(c.name);
    // The std::string is needed because two C strings cannot be joined with +. The comparison is
    // exact, with no tolerance, so the function must return the very double written in the table.
    EXPECT_EQ(f.Real(std::string("SELECT ") + c.call), c.expected);
  }
}

TEST(ValorIndice, RejectsATextThatIsNotADate) {
  Fixture f;
  AddRates(f);
  // The text is 3 October written day first, a day that does have a rate. Unreadable text must
  // raise ErpError, unlike a NULL date or a day before the first rate, which both give NULL.
  EXPECT_THROW(f.Real("SELECT ZUMAR_FIN__VALOR_INDICE(2, '03/10/2026')"), ErpError);
}

// Title 1: 1000.00 in reais, due 2026-10-10, fine 20.00, daily interest 1.50,
// discount 50.00 up to 2026-10-05, bank-slip fee 2.00. Paid 300.00 (310.00 with
// interest) on the 12th and 200.00 on the 15th; the 200.00 reversed on the 16th.
Fixture& TitleWithPaymentAndReversal(Fixture& f) {
  // The rates are needed by the dollar case of VALOR_LIQUIDADO, which converts at index 2.
  AddRates(f);
  f.Insert("ZUMAR_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}});
  f.Insert("ZUMAR_FIN.INDICE", {{"CODIGO_INDICE", 1}});
  // Both due dates are equal, so tests on this title cannot tell which of the two columns a
  // function reads. The charges are plain amounts, and the discount of type "$" is taken off as
  // 50.00, not as 50 percent.
  f.Insert("ZUMAR_FIN.TITULO_PAGAR", {{"SEQUENCIAL_TITULO_PAGAR", 1},
                                      {"CODIGO_EMPRESA", 1},
                                      {"VALOR", 1000.0},
                                      {"CODIGO_INDICE", 1},
                                      {"DATA_VENCIMENTO_ORIGINAL", "2026-10-10"},
                                      {"DATA_VENCIMENTO", "2026-10-10"},
                                      {"MULTA", 20.0},
                                      {"MORA_DIARIA", 1.5},
                                      {"DESCONTO", 50.0},
                                      {"TIPO_DESCONTO", "$"},
                                      {"DATA_DESCONTO", "2026-10-05"},
                                      {"TAXA_BOLETO", 2.0}});
  // VALOR and VALOR_LIQUIDO differ here so that results show which one was summed: the open and
  // settled values move by 300.00, while the paid value counts 310.00. Making them equal would
  // hide a mix-up.
  f.Insert("ZUMAR_FIN.PAGAMENTO_TITULO", {{"SEQUENCIAL_PAGAMENTO_TITULO", 1},
                                          {"SEQUENCIAL_TITULO_PAGAR", 1},
                                          {"DATA_PAGAMENTO", "2026-10-12"},
                                          {"VALOR", 300.0},
                                          {"VALOR_LIQUIDO", 310.0}});
  f.Insert("ZUMAR_FIN.PAGAMENTO_TITULO", {{"SEQUENCIAL_PAGAMENTO_TITULO", 2},
                                          {"SEQUENCIAL_TITULO_PAGAR", 1},
                                          {"DATA_PAGAMENTO", "2026-10-15"},
                                          {"VALOR", 200.0},
                                          {"VALOR_LIQUIDO", 200.0}});
  // The reversal takes its date from this header row; the row after it carries the amounts and
  // names the payment being undone. The two are joined by ID_ESTORNO_PAGAMENTO.
  f.Insert("ZUMAR_FIN.ESTORNO_PAGAMENTO", {{"ID_ESTORNO_PAGAMENTO", 1}, {"DATA", "2026-10-16"}});
  // Reverses payment 2 in full, so from the 16th the open value is 1000 − 300 − 200 + 200 = 700.
  f.Insert("ZUMAR_FIN.ESTORNO_PAGAMENTO_TITULO", {{"ID_ESTORNO_PAGAMENTO_TITULO", 1},
                                                  {"ID_ESTORNO_PAGAMENTO", 1},
                                                  {"SEQUENCIAL_TITULO_PAGAR", 1},
                                                  {"SEQUENCIAL_PAGAMENTO_TITULO", 2},
                                                  {"VALOR", 200.0},
                                                  {"VALOR_LIQUIDO", 200.0}});
  return f;
}

TEST(TitlePackage, OpenValueOnADate) {
  struct Case {
    const char* name;
    const char* call;
    std::optional<double> expected;
  };
  // A movement counts from its own day on, even when the query asks for midnight: 1000 on the
  // 11th, 700 on the 12th, 500 on the 15th and 700 again on the 16th. An unknown title gives NULL,
  // not zero, which would read as fully paid.
  const Case cases[] = {
      {"before any payment", "ZUMAR_FIN__PKG_TITULO_PAGAR__VALOR_ABERTO(1, '2026-10-11 00:00:00')",
       1000.0},
      {"after the first payment",
       "ZUMAR_FIN__PKG_TITULO_PAGAR__VALOR_ABERTO(1, '2026-10-12 00:00:00')", 700.0},
      {"after the second payment",
       "ZUMAR_FIN__PKG_TITULO_PAGAR__VALOR_ABERTO(1, '2026-10-15 00:00:00')", 500.0},
      {"after the reversal", "ZUMAR_FIN__PKG_TITULO_PAGAR__VALOR_ABERTO(1, '2026-10-16 00:00:00')",
       700.0},
      {"without a date counts everything", "ZUMAR_FIN__PKG_TITULO_PAGAR__VALOR_ABERTO(1)", 700.0},
      {"unknown title", "ZUMAR_FIN__PKG_TITULO_PAGAR__VALOR_ABERTO(99)", std::nullopt},
      {"null key", "ZUMAR_FIN__PKG_TITULO_PAGAR__VALOR_ABERTO(NULL)", std::nullopt},
  };
  Fixture f;
  TitleWithPaymentAndReversal(f);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(f.Real(std::string("SELECT ") + c.call), c.expected);
  }
}

TEST(TitlePackage, PaidAndSettledValues) {
  struct Case {
    const char* name;
    const char* call;
    std::optional<double> expected;
  };
  // Paid sums the net amounts, 310 + 200 − 200 = 310. Settled sums the face amounts up to the
  // given date, 300 + 200 = 500 on the 15th and 300 once the reversal counts. The optional third
  // argument is the target index: 1 is the title's own, so nothing is converted, while for 2 the
  // rate of the 3rd still holds on the 20th and 300 / 5.2 = 57.69.
  const Case cases[] = {
      {"paid nets the reversal", "ZUMAR_FIN__PKG_TITULO_PAGAR__VALOR_PAGO(1)", 310.0},
      {"settled before the reversal",
       "ZUMAR_FIN__PKG_TITULO_PAGAR__VALOR_LIQUIDADO(1, '2026-10-15 00:00:00')", 500.0},
      {"settled after the reversal",
       "ZUMAR_FIN__PKG_TITULO_PAGAR__VALOR_LIQUIDADO(1, '2026-10-20 00:00:00')", 300.0},
      {"settled in its own currency",
       "ZUMAR_FIN__PKG_TITULO_PAGAR__VALOR_LIQUIDADO(1, '2026-10-20 00:00:00', 1)", 300.0},
      {"settled in dollars at the day's rate",
       "ZUMAR_FIN__PKG_TITULO_PAGAR__VALOR_LIQUIDADO(1, '2026-10-20 00:00:00', 2)", 57.69},
      {"net value to pay is what was paid", "ZUMAR_FIN__VALOR_LIQUIDO_PAGAR(1)", 310.0},
      {"unknown title", "ZUMAR_FIN__PKG_TITULO_PAGAR__VALOR_PAGO(99)", std::nullopt},
  };
  Fixture f;
  TitleWithPaymentAndReversal(f);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Exact equality also pins the rounding: 300 / 5.2 is 57.6923…, so the function has to return
    // it rounded to two decimals.
    EXPECT_EQ(f.Real(std::string("SELECT ") + c.call), c.expected);
  }
}

TEST(TitlePackage, UpdatedValueAddsChargesAndTakesDiscounts) {
  struct Case {
    const char* name;
    const char* day;
    // A plain double is enough, as no row here expects NULL.
    double expected;
  };
  // Payments enter by date as they do in the open value, so the first three rows start from the
  // full 1000. In the last one the fine and the daily interest stay at their full amounts although
  // 300 has been paid; they are not scaled down to the 700 still open.
  const Case cases[] = {
      // 1000 − 50 discount + 2 fee
      {"within the discount date", "2026-10-01 00:00:00", 952.0},
      // 1000 + 2 fee, neither late nor discounted
      {"on the due date", "2026-10-10 00:00:00", 1002.0},
      // 1000 + 20 fine + 1 day × 1.50 + 2
      {"one day late", "2026-10-11 00:00:00", 1023.5},
      // 700 open + 20 + 10 × 1.50 + 2
      {"ten days late after payments", "2026-10-20 00:00:00", 737.0},
  };
  Fixture f;
  TitleWithPaymentAndReversal(f);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(f.Real(std::string("SELECT ZUMAR_FIN__PKG_TITULO_PAGAR__VALOR_ATUALIZADO(1, '") +
                     c.day + "')"),
              c.expected);
  }
}

TEST(TitlePackage, SettledTitleIsWorthNothingMore) {
  Fixture f;
  // Carries a fine and is 29 days overdue on the date queried, so charges would show up in the
  // updated value if they were added to a settled title.
  f.Insert("ZUMAR_FIN.TITULO_PAGAR", {{"SEQUENCIAL_TITULO_PAGAR", 2},
                                      {"VALOR", 80.0},
                                      {"DATA_VENCIMENTO", "2026-10-01"},
                                      {"MULTA", 5.0}});
  // The payment is recorded in PAGAMENTO_FATURA, not PAGAMENTO_TITULO, so the test also proves
  // that this table lowers the open value: 80 − 80 = 0.
  f.Insert("ZUMAR_FIN.PAGAMENTO_FATURA", {{"ID_PAGAMENTO_FATURA", 1},
                                          {"SEQUENCIAL_TITULO_PAGAR", 2},
                                          {"DATA", "2026-10-01"},
                                          {"VALOR", 80.0}});
  EXPECT_EQ(f.Real("SELECT ZUMAR_FIN__PKG_TITULO_PAGAR__VALOR_ABERTO(2, '2026-10-30 00:00:00')"),
            0.0);
  // Zero open means zero updated: the 5.00 fine must not survive on its own.
  EXPECT_EQ(
      f.Real("SELECT ZUMAR_FIN__PKG_TITULO_PAGAR__VALOR_ATUALIZADO(2, '2026-10-30 00:00:00')"),
      0.0);
}

TEST(TitleDescription, FavouredSupplierOrClient) {
  Fixture f;
  f.Insert("ZUMAR_MAT.FORNECEDOR", {{"CODIGO_FORNECEDOR", 10}, {"RAZAO_SOCIAL", "FORNECEDOR A"}});
  f.Insert("ZUMAR_FIN.CLIENTE", {{"CODIGO_CLIENTE", 20}, {"RAZAO_SOCIAL", "CLIENTE B"}});
  // Has both a favoured name and a supplier, which shows the precedence: the favoured name wins.
  // Title 2 has the supplier alone and title 3 the client alone.
  f.Insert("ZUMAR_FIN.TITULO_PAGAR", {{"SEQUENCIAL_TITULO_PAGAR", 1},
                                      {"CODIGO_FORNECEDOR", 10},
                                      {"RAZAO_SOCIAL_FAVORECIDO", "FAVORECIDO C"}});
  f.Insert("ZUMAR_FIN.TITULO_PAGAR", {{"SEQUENCIAL_TITULO_PAGAR", 2}, {"CODIGO_FORNECEDOR", 10}});
  f.Insert("ZUMAR_FIN.TITULO_PAGAR", {{"SEQUENCIAL_TITULO_PAGAR", 3}, {"CODIGO_CLIENTE", 20}});
  // Key 4 exists here but not among the titles, so the same number must give NULL from
  // DESCRICAO_TITULO and "DUP" from ESPECIE.
  f.Insert("ZUMAR_FIN.ESPECIE_TITULO",
           {{"SEQUENCIAL_ESPECIE_TITULO", 4}, {"CODIGO_ESPECIE", "DUP"}});
  EXPECT_EQ(f.Text("SELECT ZUMAR_FIN__DESCRICAO_TITULO(1)"), "FAVORECIDO C");
  EXPECT_EQ(f.Text("SELECT ZUMAR_FIN__DESCRICAO_TITULO(2)"), "FORNECEDOR A");
  EXPECT_EQ(f.Text("SELECT ZUMAR_FIN__DESCRICAO_TITULO(3)"), "CLIENTE B");
  EXPECT_EQ(f.Text("SELECT ZUMAR_FIN__DESCRICAO_TITULO(4)"), std::nullopt);
  EXPECT_EQ(f.Text("SELECT ZUMAR_FIN__ESPECIE(4)"), "DUP");
  EXPECT_EQ(f.Text("SELECT ZUMAR_FIN__ESPECIE(5)"), std::nullopt);
}

TEST(DueDateRelease, OnlyTheRegisteredRelease) {
  struct Case {
    const char* name;
    const char* arguments;
    double expected;
  };
  // Arguments are company, supplier, title number, user and due date. The first row matches "ana"
  // with the stored "ANA", so letter case in the user is ignored. Each row expecting 0 changes a
  // single argument, which ties its refusal to that one; no match gives 0, not NULL.
  const Case cases[] = {
      {"released", "1, 10, 'A-1', 'ana', '2026-10-10 00:00:00'", 1},
      {"time of the due date ignored", "1, 10, 'A-1', 'ANA', '2026-10-10 15:00:00'", 1},
      {"other title", "1, 10, 'A-2', 'ANA', '2026-10-10 00:00:00'", 0},
      {"other user", "1, 10, 'A-1', 'BETO', '2026-10-10 00:00:00'", 0},
      {"other due date", "1, 10, 'A-1', 'ANA', '2026-10-11 00:00:00'", 0},
      {"other company", "2, 10, 'A-1', 'ANA', '2026-10-10 00:00:00'", 0},
  };
  Fixture f;
  f.Insert("ZUMAR_FIN.LIBERACAO_VENCIMENTO_PAGAR", {{"ID_LIBERACAO_VENCIMENTO_PAGAR", 1},
                                                    {"CODIGO_EMPRESA", 1},
                                                    {"CODIGO_FORNECEDOR", 10},
                                                    {"NUMERO_TITULO", "A-1"},
                                                    {"USUARIO_LIBERADO", "ANA"},
                                                    {"DATA_VENCIMENTO", "2026-10-10"}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(f.Real(std::string("SELECT ZUMAR_FIN__PKG_TITULO_PAGAR__LIBERACAOVENCIMENTOPAGAR(") +
                     c.arguments + ")"),
              c.expected);
  }
}

TEST(ReceiptTexts, SelectedPaidTitlesOfASupplierInDueDateOrder) {
  Fixture f;
  for (int fornecedor : {10, 11})
    f.Insert("ZUMAR_MAT.FORNECEDOR", {{"CODIGO_FORNECEDOR", fornecedor}});
  // Title 1 falls due after title 2 but has the lower key and the earlier issue date. Sorting by
  // key or by issue date would therefore reverse the expected texts.
  f.Insert("ZUMAR_FIN.TITULO_PAGAR", {{"SEQUENCIAL_TITULO_PAGAR", 1},
                                      {"CODIGO_FORNECEDOR", 10},
                                      {"NUMERO_TITULO", "B"},
                                      {"DATA_EMISSAO", "2026-10-01"},
                                      {"DATA_VENCIMENTO", "2026-11-20"},
                                      {"OBSERVACAO", "SEGUNDA"}});
  f.Insert("ZUMAR_FIN.TITULO_PAGAR", {{"SEQUENCIAL_TITULO_PAGAR", 2},
                                      {"CODIGO_FORNECEDOR", 10},
                                      {"NUMERO_TITULO", "A"},
                                      {"DATA_EMISSAO", "2026-10-02"},
                                      {"DATA_VENCIMENTO", "2026-11-10"},
                                      {"OBSERVACAO", "PRIMEIRA"}});
  // Belongs to the right supplier and is paid below, so being absent from the selection is the one
  // thing that keeps it out.
  f.Insert("ZUMAR_FIN.TITULO_PAGAR", {{"SEQUENCIAL_TITULO_PAGAR", 3},
                                      {"CODIGO_FORNECEDOR", 10},
                                      {"NUMERO_TITULO", "NAO SELECIONADO"}});
  f.Insert("ZUMAR_FIN.TITULO_PAGAR",
           {{"SEQUENCIAL_TITULO_PAGAR", 4}, {"CODIGO_FORNECEDOR", 11}, {"NUMERO_TITULO", "OUTRO"}});
  // Title 5 is selected but was never paid: no receipt names it.
  f.Insert(
      "ZUMAR_FIN.TITULO_PAGAR",
      {{"SEQUENCIAL_TITULO_PAGAR", 5}, {"CODIGO_FORNECEDOR", 10}, {"NUMERO_TITULO", "NAO PAGO"}});
  // The same number serves as payment key and title key. Title 5 is skipped.
  for (int key : {1, 2, 3, 4})
    f.Insert("ZUMAR_FIN.PAGAMENTO_TITULO", {{"SEQUENCIAL_PAGAMENTO_TITULO", key},
                                            {"SEQUENCIAL_TITULO_PAGAR", key},
                                            {"DATA_PAGAMENTO", "2026-12-01"},
                                            {"VALOR", 10.0},
                                            {"VALOR_LIQUIDO", 10.0}});
  // The selection is read from this table. Title 4 is both selected and paid, and drops out
  // because its supplier is 11.
  for (int key : {1, 2, 4, 5}) f.Insert("ZUMAR.CLAUSULA_IN", {{"CHAVE", 0}, {"NUMERO", key}});
  EXPECT_EQ(f.Text("SELECT ZUMAR_FIN__PKG_TITULO_PAGAR__CONCATENA_NUMERO_TITULO(10, NULL)"),
            "A, B");
  // Dates come out day first, though they are stored year first. The 2nd precedes the 1st because
  // the order follows the due date, not the date being printed.
  EXPECT_EQ(f.Text("SELECT ZUMAR_FIN__PKG_TITULO_PAGAR__CONCATENA_DATA_EMISSAO(10, NULL)"),
            "02/10/2026, 01/10/2026");
  EXPECT_EQ(f.Text("SELECT ZUMAR_FIN__PKG_TITULO_PAGAR__CONCATENA_DATA_VENCIMENTO(10, NULL)"),
            "10/11/2026, 20/11/2026");
  // Notes are joined with a semicolon, while the other three lists use a comma.
  EXPECT_EQ(f.Text("SELECT ZUMAR_FIN__PKG_TITULO_PAGAR__CONCATENA_OBS_TITULO_RECIBO(10, NULL)"),
            "PRIMEIRA; SEGUNDA");
  // With no title to list, the result is NULL and not an empty string.
  EXPECT_EQ(f.Text("SELECT ZUMAR_FIN__PKG_TITULO_PAGAR__CONCATENA_NUMERO_TITULO(12, NULL)"),
            std::nullopt);
}

}  // namespace
}  // namespace zumar::erp
