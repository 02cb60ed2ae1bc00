// The installment generator on demo title 3 (CT-4410, species BOL without a
// required distribution, 18,000.00, company 1, supplier 102) and title 13
// (NF123-1/4, species NF whose titles must be distributed, 250.00 in one
// line, first title of entry invoice 503 of 1,000.01). The window is prepared
// as the payable detail prepares it and the scripted user confirms it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "finance/payables/Parcelas.h"
#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/tests/Titulos.h"
#include "platform/base/FormatFloat.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/User.h"

namespace zumar::testing {
namespace {

// Runs the installment generator through its real window and compares the new titles, their lines
// and the messages with exact texts. Prepara fills the window from the stored title, so a test
// changes rows before calling it; Gera then queues the user's steps and shows the window, and its
// `antes` step changes what Prepara filled in. Novos and LinhasDosNovos read the outcome from the
// tables. The numbering rules are checked apart, without a window or database. The Prazo values
// are the item indexes of the mode's radio group.
enum Prazo { kDataFixa = 0, kDiaFixo = 1, kProjecaoDias = 2 };

constexpr const char* kSucesso = "Parcelas geradas com sucesso !";
// The question comes before the checks of the window's input, so the refusal tests that compare
// the whole message list find it first and the refusal second.
constexpr const char* kConfirma = "Confirma a criação das parcelas?";

// The demo titles end at key 14, so the helpers take each higher key as an installment. A title
// that a test adds above 14 must be left out by hand, as the clash test does with its title 50.
class Parcelas : public Titulos {
 protected:
  // The generator for the title, as the detail shows it: the count, the
  // value, the first due date from the title's original due date, the mode.
  TF_GerarParcelasContasPagar& Prepara(int chave, const std::string& quantidade,
                                       int prazo = kProjecaoDias) {
    TF_Titulo_Pagar_Detalhe& d = AbreDetalhe(chave);
    // Made only when there is none, with the detail as owner. A loop may therefore meet the window
    // of its earlier pass, which is why the count, value, date and mode are set anew each time.
    if (F_GerarParcelasContasPagar == nullptr)
      F_GerarParcelasContasPagar = Create<TF_GerarParcelasContasPagar>(&d);
    TF_GerarParcelasContasPagar& g = *F_GerarParcelasContasPagar;
    g.Edit1->SetText(quantidade);
    g.Label7->SetCaption(FormatFloat("##,###,##0.00", Campo("VALOR").AsFloat()));
    // Taken from the record, so VencimentoOriginal has to run before Prepara to have any effect.
    g.cxDateEdit1->SetDate(Campo("DATA_VENCIMENTO_ORIGINAL").AsDateTime());
    // The casts give the braced list a single element type; a range-for cannot deduce one from
    // pointers to different controls.
    for (TControl* c : {static_cast<TControl*>(g.Label5), static_cast<TControl*>(g.Label8),
                        static_cast<TControl*>(g.Label6), static_cast<TControl*>(g.DBText1)})
      c->SetVisible(false);
    g.AdrockRadioGroup1->SetItemIndex(prazo);
    return g;
  }
  // Shown modally; the user does `antes`, clicks OK and confirms.
  void Gera(TF_GerarParcelasContasPagar& g, std::function<void()> antes = {}) {
    // Both the hook and the reply are queued ahead, because ShowModal returns only after the
    // window has closed.
    usuario
        .OnModal("TF_GerarParcelasContasPagar",
                 [&g, antes](TCustomForm&) {
                   // An empty std::function throws when called, and most runs pass none.
                   if (antes) antes();
                   user::Click(g.B_OK);
                 })
        .Answer(mrYes);
    g.ShowModal();
  }
  void Previsao(TF_GerarParcelasContasPagar& g, const std::string& local, bool comEmissao) {
    // Chosen first, because the choice fills the place and the issue date from the title and would
    // overwrite a place typed earlier. The filled date is what remains when comEmissao is true.
    user::Choose(g.cxRadioGroup1, 1);
    g.EditEmpresaLocal->SetText(local);
    if (!comEmissao) g.cxDateEdit2->Clear();
  }
  // The titles made, in the order made: a column of each, blank-separated.
  std::string Novos(const std::string& coluna) {
    // With no new title group_concat gives null, shown as "<nulo>"; the tests that expect nothing
    // stored compare with that. In a column joined with ||, one null field makes the whole title's
    // text null, and group_concat then leaves that title out.
    return Banco("SELECT group_concat(" + coluna +
                 ", ' ') FROM (SELECT * FROM ZUMAR_FIN__TITULO_PAGAR "
                 "WHERE SEQUENCIAL_TITULO_PAGAR > 14 ORDER BY SEQUENCIAL_TITULO_PAGAR)");
  }
  // Gives title and value pairs in the order the lines were made, such as "15:250.00 16:250.00".
  std::string LinhasDosNovos() {
    return Banco(
        "SELECT group_concat(printf('%d:%.2f', SEQUENCIAL_TITULO_PAGAR, VALOR), ' ') FROM "
        "(SELECT * FROM ZUMAR_FIN__CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR > 14 "
        "ORDER BY ID_CUSTO_TITULO_PAGAR)");
  }
  // Needed between passes on the same title: each would number from CT-4411 again and clash with
  // the titles left by the one before. The lines go first, so none is left pointing to a deleted
  // title.
  void Apaga() {
    fixture.Exec(
        "DELETE FROM ZUMAR_FIN__CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR > 14;"
        "DELETE FROM ZUMAR_FIN__TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR > 14");
  }
  void VencimentoOriginal(int chave, const char* dia) {
    fixture.Exec(std::string("UPDATE ZUMAR_FIN__TITULO_PAGAR SET DATA_VENCIMENTO_ORIGINAL = '") +
                 dia + " 00:00:00' WHERE SEQUENCIAL_TITULO_PAGAR = " + std::to_string(chave));
  }
};

TEST(NumeracaoParcelas, TheNumberGoesOnFromTheTitlesSequence) {
  struct Caso {
    const char* name;
    const char* numero;
    std::vector<std::string> parcelas;
  };
  // "NF123-1/3" splits into NF123, 1 and /3, and the next number is 2. An empty sequence counts as
  // 1 and goes on at 2, whereas one that is no number goes on at 1. A sequence whose next value
  // does not fit 64 bits is treated like the latter, so X-9223372036854775807 leads to X-1.
  // Leading zeros and blanks around the sequence are lost.
  const Caso casos[] = {
      {"prefix, sequence and suffix", "NF123-1/3", {"NF123-2/3", "NF123-3/3"}},
      {"slashes read as dashes", "NF123/1/3", {"NF123-2/3", "NF123-3/3"}},
      {"leading zero", "NF123-01", {"NF123-2"}},
      {"empty sequence", "NF123-", {"NF123-2"}},
      {"no separator: all sequence", "4711", {"-4712", "-4713"}},
      {"no whole number", "NF", {"-1", "-2"}},
      {"sequence that is no number", "NF-A", {"NF-1"}},
      {"starting with a separator", "-7", {"-8"}},
      {"blanks around the sequence", "AB- 5 /X", {"AB-6/X"}},
      {"empty number", "", {"-2"}},
      {"past a 32-bit sequence", "X-2147483647", {"X-2147483648", "X-2147483649"}},
      {"eleven digits", "X-99999999999", {"X-100000000000"}},
      {"at the end of 64 bits", "X-9223372036854775807", {"X-1"}},
      {"past 64 bits", "X-99999999999999999999", {"X-1"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    const parcelas::Numeracao n = parcelas::DivideNumero(c.numero);
    std::vector<std::string> feitas;
    // The cast keeps the sum in signed 64 bits; adding the unsigned index directly would turn it
    // unsigned.
    for (std::size_t i = 0; i < c.parcelas.size(); ++i)
      feitas.push_back(parcelas::NumeroParcela(n, n.seguinte + static_cast<std::int64_t>(i)));
    EXPECT_EQ(feitas, c.parcelas);
  }
}

TEST_F(Parcelas, DueDatesOfEachMode) {
  struct Caso {
    const char* name;
    int prazo;
    const char* base;
    std::string vencimentos;
  };
  // The projection adds 30, 60 and 90 days to 10/01/2024. The fixed day counts each month from the
  // base, so after 29/02 the third month returns to 31/03 and does not stay on 29. The fixed date
  // repeats the base.
  const Caso casos[] = {
      {"projection of 30 days", kProjecaoDias, "2024-01-10", "09/02/2024 10/03/2024 09/04/2024"},
      {"fixed day: months from the base", kDiaFixo, "2024-01-31",
       "29/02/2024 31/03/2024 30/04/2024"},
      {"fixed date", kDataFixa, "2024-01-10", "10/01/2024 10/01/2024 10/01/2024"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    Apaga();
    VencimentoOriginal(3, c.base);
    // Edit2 is not set here, so the 30 days are those the window already holds.
    TF_GerarParcelasContasPagar& g = Prepara(3, "3", c.prazo);
    Gera(g);
    EXPECT_EQ(Novos("strftime('%d/%m/%Y', DATA_VENCIMENTO)"), c.vencimentos);
    // An installment starts with both due dates equal; the original one is not copied from the
    // title.
    EXPECT_EQ(Novos("strftime('%d/%m/%Y', DATA_VENCIMENTO_ORIGINAL)"), c.vencimentos);
    EXPECT_EQ(usuario.MessageTexts(), (std::vector<std::string>{kConfirma, kSucesso}));
    usuario.ClearMessages();
  }
}

TEST_F(Parcelas, EachInstallmentIsACopyOfTheStoredTitle) {
  TF_GerarParcelasContasPagar& g = Prepara(3, "2");
  Gera(g);
  // The value is not divided: two installments of an 18,000.00 title hold 18,000.00 each. Only the
  // number moves on.
  EXPECT_EQ(Novos("NUMERO_TITULO || '|' || ORIGEM || '|' || CODIGO_FORNECEDOR || '|' || "
                  "SEQUENCIAL_ESPECIE_TITULO || '|' || CODIGO_EMPRESA_LOCAL || '|' || "
                  "strftime('%d/%m/%Y', DATA_EMISSAO) || '|' || VALOR || '|' || USUARIO_CRIACAO"),
            "CT-4411|D|102|4|1|01/11/2026|18000|ZUMAR CT-4412|D|102|4|1|01/11/2026|18000|ZUMAR");
  // After a full run the field holds the key of the last title made; the runs that stop or are
  // refused leave it at 0.
  EXPECT_EQ(std::to_string(static_cast<long>(g.v_new_sequencial)),
            Banco("SELECT MAX(SEQUENCIAL_TITULO_PAGAR) FROM ZUMAR_FIN__TITULO_PAGAR"));
}

// Repeats one of the numbering cases through the window and the database, so that storing the
// longer number is covered too.
TEST_F(Parcelas, ANumberPastThirtyTwoBitsGoesOn) {
  fixture.Exec(
      "UPDATE ZUMAR_FIN__TITULO_PAGAR SET NUMERO_TITULO = 'X-2147483647' "
      "WHERE SEQUENCIAL_TITULO_PAGAR = 3");
  TF_GerarParcelasContasPagar& g = Prepara(3, "2");
  Gera(g);
  EXPECT_EQ(Novos("NUMERO_TITULO"), "X-2147483648 X-2147483649");
  EXPECT_EQ(usuario.MessageTexts(), (std::vector<std::string>{kConfirma, kSucesso}));
}

TEST_F(Parcelas, TheLastInstallmentOfAnInvoiceTakesWhatIsLeft) {
  TF_GerarParcelasContasPagar& g = Prepara(13, "3");
  // The invoice of 1,000.01 less the 250.00 of title 13 leaves 750.01 for three installments:
  // 250.00, 250.00 and then 250.01. The window's value label must end on that last amount, and the
  // copied line must follow it.
  Gera(g);
  EXPECT_EQ(Novos("NUMERO_TITULO || '=' || printf('%.2f', VALOR)"),
            "NF123-2/4=250.00 NF123-3/4=250.00 NF123-4/4=250.01");
  EXPECT_EQ(g.Label7->Caption(), "250,01");
  EXPECT_EQ(LinhasDosNovos(), "15:250.00 16:250.00 17:250.01");
}

TEST_F(Parcelas, ForecastInstallmentsKeepTheValueAndTakeThePlaceAndDateTyped) {
  TF_GerarParcelasContasPagar& g = Prepara(13, "3");
  Gera(g, [&] {
    Previsao(g, "2", true);
    g.cxDateEdit2->SetDate(Dia(15, 12));
  });
  // The same title and count as in the invoice test, but the last value stays at 250.00: a
  // forecast does not take up the invoice's odd cent.
  EXPECT_EQ(Novos("printf('%.2f', VALOR) || '|' || ORIGEM || '|' || CODIGO_EMPRESA_LOCAL || '|' || "
                  "strftime('%d/%m/%Y', DATA_EMISSAO)"),
            "250.00|P|2|15/12/2026 250.00|P|2|15/12/2026 250.00|P|2|15/12/2026");
}

TEST_F(Parcelas, ChoosingTheForecastShowsTheTitlesPlaceAndDate) {
  TF_GerarParcelasContasPagar& g = Prepara(13, "1");
  // The checks sit in the hook because the panel's state matters while the window is open. The
  // window is then closed without OK, so no reply has to be queued.
  usuario.OnModal("TF_GerarParcelasContasPagar", [&](TCustomForm& f) {
    user::Choose(g.cxRadioGroup1, 1);
    EXPECT_TRUE(g.Panel2->Visible());
    EXPECT_EQ(g.EditEmpresaLocal->Text(), "1");
    EXPECT_EQ(g.Label10->Caption(), Campo("RAZAO_SOCIAL_LOCAL").AsString());
    EXPECT_EQ(g.cxDateEdit2->Date().value, Dia(1, 12).value);
    user::Choose(g.cxRadioGroup1, 0);
    EXPECT_FALSE(g.Panel2->Visible());
    user::CloseWindow(&f);
  });
  g.ShowModal();
}

TEST_F(Parcelas, ForecastRefusalsStoreNothing) {
  struct Caso {
    const char* name;
    const char* local;
    bool emissao;
    const char* mensagem;
  };
  // A place that is no number is refused like a company the user may not use. The blanks at the
  // end of the texts are part of the messages and are compared.
  const Caso casos[] = {
      {"no billing place", "", true, "É necessário informar a Empresa Local!  "},
      {"no issue date", "1", false, "É necessário informar data de Emissão!  "},
      {"a place that is no permitted company", "99", true,
       "Local de Cobrança não permitido para este usuário! "},
      {"a place that is no number", "1;2", true,
       "Local de Cobrança não permitido para este usuário! "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    usuario.ClearMessages();
    TF_GerarParcelasContasPagar& g = Prepara(3, "2");
    Gera(g, [&] { Previsao(g, c.local, c.emissao); });
    EXPECT_EQ(usuario.MessageTexts(), (std::vector<std::string>{kConfirma, c.mensagem}));
    // The count is two, so this also shows that no first installment is stored before the place
    // and date are checked.
    EXPECT_EQ(Novos("NUMERO_TITULO"), "<nulo>");
  }
}

TEST_F(Parcelas, CopiedLinesAreAdjustedToTheInstallmentOnTheLastLine) {
  struct Caso {
    const char* name;
    int chave;
    const char* preparo;
    std::string linhas;
  };
  const Caso casos[] = {
      {"600 and 400 for an installment of 1,000.01", 13,
       "UPDATE ZUMAR_MAT__NOTA_ENTRADA SET VALOR_TOTAL = 2000.01 WHERE SEQUENCIAL_NOTA_ENTRADA = "
       "503;"
       "UPDATE ZUMAR_FIN__TITULO_PAGAR SET VALOR = 1000 WHERE SEQUENCIAL_TITULO_PAGAR = 13;"
       "UPDATE ZUMAR_FIN__CUSTO_TITULO_PAGAR SET VALOR = 600 WHERE ID_CUSTO_TITULO_PAGAR = 14;"
       "INSERT INTO ZUMAR_FIN__CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, "
       "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ORIGEM) VALUES (113, 13, 3103, 30, 400, 'A')",
       "600.00 400.01"},
      {"700 and 400 for an installment of 1,000.00", 3,
       "UPDATE ZUMAR_FIN__TITULO_PAGAR SET VALOR = 1000 WHERE SEQUENCIAL_TITULO_PAGAR = 3;"
       "UPDATE ZUMAR_FIN__CUSTO_TITULO_PAGAR SET VALOR = 700 WHERE ID_CUSTO_TITULO_PAGAR = 3;"
       "INSERT INTO ZUMAR_FIN__CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, "
       "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ORIGEM) VALUES (114, 3, 3102, 30, 400, 'M')",
       "700.00 300.00"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    Apaga();
    fixture.Exec(c.preparo);
    TF_GerarParcelasContasPagar& g = Prepara(c.chave, "1");
    Gera(g);
    EXPECT_EQ(Banco("SELECT group_concat(printf('%.2f', VALOR), ' ') FROM (SELECT * FROM "
                    "ZUMAR_FIN__CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR > 14 "
                    "ORDER BY ID_CUSTO_TITULO_PAGAR)"),
              c.linhas);
  }
}

TEST_F(Parcelas, AClashingNumberEndsTheRunKeepingWhatWasMade) {
  // Has the company, supplier and species of title 3 and the number its second installment would
  // get, so the run makes CT-4411 and stops at CT-4412.
  fixture.Exec(
      "INSERT INTO ZUMAR_FIN__TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
      "CODIGO_FORNECEDOR, SEQUENCIAL_ESPECIE_TITULO, NUMERO_TITULO, VALOR) "
      "VALUES (50, 1, 102, 4, 'CT-4412', 1)");
  TF_GerarParcelasContasPagar& g = Prepara(3, "3");
  Gera(g);
  EXPECT_EQ(Banco("SELECT group_concat(NUMERO_TITULO, ' ') FROM ZUMAR_FIN__TITULO_PAGAR "
                  "WHERE SEQUENCIAL_TITULO_PAGAR > 14 AND SEQUENCIAL_TITULO_PAGAR <> 50"),
            "CT-4411");
  EXPECT_EQ(usuario.MessageTexts(),
            (std::vector<std::string>{
                kConfirma,
                "Operação não permitida! Já existe um título a pagar com este mesmo número, "
                "fornecedor, espécie e empresa!"}));
  // Zero although one title was made, so the field tells a completed run and not whether anything
  // was stored.
  EXPECT_EQ(g.v_new_sequencial, 0);
}

TEST_F(Parcelas, AnUnbalancedTitleMakesNothing) {
  fixture.Exec(
      "UPDATE ZUMAR_FIN__CUSTO_TITULO_PAGAR SET VALOR = 200 WHERE ID_CUSTO_TITULO_PAGAR = 14");
  TF_GerarParcelasContasPagar& g = Prepara(13, "3");
  Gera(g);
  EXPECT_EQ(usuario.MessageTexts(),
            (std::vector<std::string>{kConfirma,
                                      "O total do rateio custo ( 200,00 ) não confere com o \n"
                                      "valor do título ( 250,00 ) !"}));
  EXPECT_EQ(Novos("NUMERO_TITULO"), "<nulo>");
  EXPECT_EQ(g.v_new_sequencial, 0);
}

TEST_F(Parcelas, ACountThatIsNoWholeNumberAboveZeroIsRefused) {
  for (const char* quantidade : {"0", "", "x", "1,5", "-2"}) {
    SCOPED_TRACE(quantidade);
    usuario.ClearMessages();
    TF_GerarParcelasContasPagar& g = Prepara(3, "2");
    Gera(g, [&] { g.Edit1->SetText(quantidade); });
    const std::vector<std::string> mensagens = usuario.MessageTexts();
    // Keeps back() from being called on an empty list, which is undefined. Only the last message
    // is compared, so the test leaves open what is asked before it.
    ASSERT_FALSE(mensagens.empty());
    EXPECT_EQ(mensagens.back(), "Digite a quantidade de parcelas !");
    EXPECT_EQ(Novos("NUMERO_TITULO"), "<nulo>");
  }
}

TEST_F(Parcelas, AnEmptyBaseDateOrDaysThatAreNoWholeNumberStoreNothing) {
  struct Caso {
    const char* name;
    int prazo;
    const char* dias;
    const char* mensagem;
  };
  // Every mode needs the base date, whereas the number of days is tested with the projection
  // alone. The messages quote the text that failed, hence the empty quotes.
  const Caso casos[] = {
      {"fixed date", kDataFixa, "30", "'' não é uma data válida"},
      {"fixed day", kDiaFixo, "30", "'' não é uma data válida"},
      {"projection of days", kProjecaoDias, "30", "'' não é uma data válida"},
      {"empty days", kProjecaoDias, "", "'' não é um valor inteiro válido"},
      {"lettered days", kProjecaoDias, "abc", "'abc' não é um valor inteiro válido"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    usuario.ClearMessages();
    TF_GerarParcelasContasPagar& g = Prepara(3, "2", c.prazo);
    // The case's message decides which input is spoiled: the word "data" appears only in the date
    // messages, so the date is cleared for those and kept for the two with bad days.
    const bool semData = std::string(c.mensagem).find("data") != std::string::npos;
    Gera(g, [&] {
      if (semData) g.cxDateEdit1->Clear();
      g.Edit2->SetText(c.dias);
    });
    EXPECT_EQ(usuario.MessageTexts(), (std::vector<std::string>{kConfirma, c.mensagem}));
    EXPECT_EQ(Novos("NUMERO_TITULO"), "<nulo>");
    EXPECT_EQ(g.v_new_sequencial, 0);
  }
}

TEST_F(Parcelas, ADueDateNoLedgerCanHoldIsRefusedNamingTheInstallmentBeforeAnythingIsStored) {
  struct Caso {
    const char* name;
    int prazo;
    TDateTime base;
    const char* dias;
    const char* quantidade;
    int parcela;  // the installment the message names
  };
  // From 15/11/9999 the first installment falls on 15/12/9999 and is valid; the second, 60 days
  // on, falls in the year 10000 and is the one named. Ten days before 10/01/1900 is 31/12/1899,
  // one day too early.
  const Caso casos[] = {
      {"ninety-nine million days", kProjecaoDias, Dia(1, 12), "99999999", "1", 1},
      {"the second of three past the year 9999", kProjecaoDias, EncodeDate(9999, 11, 15), "30", "3",
       2},
      {"days back before 1900", kProjecaoDias, EncodeDate(1900, 1, 10), "-10", "1", 1},
      {"a month after 31/12/9999", kDiaFixo, EncodeDate(9999, 12, 31), "30", "1", 1},
      {"a base in the year 1", kDataFixa, EncodeDate(1, 1, 1), "30", "2", 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    usuario.ClearMessages();
    TF_GerarParcelasContasPagar& g = Prepara(3, c.quantidade, c.prazo);
    Gera(g, [&] {
      // Typed in the window, because Prepara has just put the stored date there.
      g.cxDateEdit1->SetDate(c.base);
      g.Edit2->SetText(c.dias);
    });
    EXPECT_EQ(usuario.MessageTexts(),
              (std::vector<std::string>{
                  kConfirma, "Vencimento da parcela " + std::to_string(c.parcela) +
                                 " fora do intervalo permitido (01/01/1900 a 31/12/9999). "
                                 "Nenhuma parcela foi gerada."}));
    // In the case with three installments the first date is valid and still nothing is stored, so
    // all dates have to be checked before the first write.
    EXPECT_EQ(Novos("NUMERO_TITULO"), "<nulo>");
    EXPECT_EQ(g.v_new_sequencial, 0);
  }
}

TEST_F(Parcelas, NotConfirmingMakesNothing) {
  TF_GerarParcelasContasPagar& g = Prepara(3, "2");
  // Spelled out here because Gera always confirms.
  usuario.OnModal("TF_GerarParcelasContasPagar", [&](TCustomForm&) { user::Click(g.B_OK); })
      .Answer(mrNo);
  g.ShowModal();
  EXPECT_EQ(Novos("NUMERO_TITULO"), "<nulo>");
  EXPECT_EQ(g.v_new_sequencial, 0);
}

TEST_F(Parcelas, AFailingCopyLeavesNoInstallmentWithoutLines) {
  // The first new title has key 15, and its line passes the trigger. The line of title 16 fails,
  // and title 16 must then vanish too, so a title and its lines are stored or undone together
  // while the finished title 15 stays.
  fixture.Exec(
      "CREATE TRIGGER falha_copia BEFORE INSERT ON ZUMAR_FIN__CUSTO_TITULO_PAGAR "
      "WHEN NEW.SEQUENCIAL_TITULO_PAGAR > 15 BEGIN SELECT RAISE(ABORT, 'falha'); END");
  TF_GerarParcelasContasPagar& g = Prepara(3, "3");
  Gera(g);
  EXPECT_EQ(Novos("NUMERO_TITULO"), "CT-4411");
  EXPECT_EQ(LinhasDosNovos(), "15:18000.00");
  EXPECT_EQ(g.v_new_sequencial, 0);
  // The failure must also end the transaction it happened in, or later work would run inside it.
  EXPECT_FALSE(database.InTransaction());
}

}  // namespace
}  // namespace zumar::testing
