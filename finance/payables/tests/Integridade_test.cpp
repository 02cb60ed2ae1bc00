// What the payable screens store is what a ledger can hold, the same on the
// embedded engine and on the server: a title others refer to is not deleted,
// a due date no ledger holds makes no installment, a number of blanks is no
// number, and the electronic-payment note typed is kept. The demo database
// as of 17/12/2026, its company set and user.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "erp/testing/ErpDb.h"
#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/Erro/U_Erro.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatFloat.h"
#include "platform/base/TDateTime.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/User.h"

namespace zumar::testing {
namespace {

using erp::testing::EngineKind;
using erp::testing::EngineNamer;
using erp::testing::ErpDb;
using Textos = std::vector<std::string>;

constexpr const char* kRelacionado =
    "Registro relacionado a outros cadastros. Operação não permitida.";

class Integridade : public ::testing::TestWithParam<EngineKind> {
 protected:
  // Order matters here: the engine must exist before its descriptor is read, and the connection
  // must be set before the list form is created and its company query opened.
  void SetUp() override {
    std::string motivo;
    // GTEST_SKIP returns from SetUp only. The test body is then not run, but TearDown still is,
    // with lista null and no engine created.
    if (!ErpDb::Available(GetParam(), motivo)) GTEST_SKIP() << motivo;
    db = std::make_unique<ErpDb>(GetParam());
    // The server's day is the demo's, at noon.
    db->ClockOffset(EncodeDate(2026, 12, 17).value + 0.5 - SystemNow().value);
    // database is handed the address of this member, not of a temporary, so descritor has to stay
    // alive until TearDown sets the connection back to null.
    descritor = db->Database().Descriptor();
    database.SetConnection(&descritor);
    lista = Create<TF_Titulo_Pagar>(&Application());
    F_Titulo_Pagar = lista;
    // The filter's starting SQL is the text the list query has right after creation, taken before
    // any test touches the query.
    lista->SQL_INICIAL_Filtro = lista->Q_TituloPagar->SQL.Text();
    lista->Q_Empresa->Open();
  }
  // Also runs after a skipped SetUp, hence the null check. The list is freed while the connection
  // is still set, and the exception handler and F_Erro are cleared so that nothing set by one test
  // is reached from the next.
  void TearDown() override {
    if (lista != nullptr) Free(lista);
    Application().OnException = nullptr;
    F_Erro = nullptr;
    Application().Reset();
    database.SetConnection(nullptr);
  }

  // Title `chave` alone on the list, whatever its status.
  TF_Titulo_Pagar& Abre(double chave) {
    // The query is closed before its parameters change and opened again, so the row comes from the
    // database as it is now and an earlier UPDATE made through db is seen.
    TQuery& q = *lista->Q_TituloPagar;
    q.Close();
    q.ParamByName("chave").SetAsFloat(chave);
    q.ParamByName("empresa").SetAsFloat(0);
    q.ParamByName("Usuario").SetAsString(GetUsuario());
    for (const char* status : {"aberto", "liquidado", "vencido"})
      q.ParamByName(status).SetAsString("S");
    q.Open();
    return *lista;
  }
  // Points the global detail form at the list's own query, so an edit in the detail is an edit of
  // the row Abre has just loaded. The form must already exist: it is dereferenced here, not
  // created.
  TF_Titulo_Pagar_Detalhe& Detalhe(double chave) {
    Abre(chave);
    TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
    d.MainTable = lista->Q_TituloPagar;
    d.AtivaOuDesativa = true;
    return d;
  }
  std::string Valor(const std::string& sql) { return db->Value(sql); }

  // Declared first and so destroyed last: the connection objects below go before the engine they
  // were taken from.
  std::unique_ptr<ErpDb> db;
  ZumarConnection descritor{};
  TDatabase database{kDataBase};
  ScriptedUser usuario;
  TF_Titulo_Pagar* lista = nullptr;
};

// Each TEST_P runs once per engine, so the expected texts and counts have to be the same on SQLite
// and PostgreSQL.
INSTANTIATE_TEST_SUITE_P(Both, Integridade,
                         ::testing::Values(EngineKind::SQLite, EngineKind::PostgreSQL),
                         EngineNamer());

// Title 12 has two payments that refer to it. The delete is confirmed, the database refuses it,
// and the exception travels through OnException to Translate, whose window is read by the modal
// hook. Both counts at the end show that neither the title nor its payments went.
TEST_P(Integridade, ASettledTitleIsNotDeletedAndTheErrorWindowSaysWhy) {
  F_Erro = Create<TF_Erro>(&Application());
  Application().OnException = [](TObject* s, const std::exception& e) { F_Erro->Translate(s, e); };
  std::string mostrado;
  // The hook and the answer below are queued before the click, because the click returns only
  // after the dialogs are over. If the error window never opened, mostrado would stay empty and
  // the comparison would fail.
  usuario.OnModal("TF_Erro", [&](TCustomForm&) { mostrado = F_Erro->Memo1->Text(); });
  lista->Show();
  Abre(12);
  usuario.Answer(mrYes);
  user::Click(lista->B_Exclui);
  EXPECT_EQ(usuario.MessageTexts(), Textos{"Deseja excluir registro?"});
  EXPECT_EQ(mostrado, kRelacionado);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM ZUMAR_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 12"),
            "1");
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM ZUMAR_FIN.PAGAMENTO_TITULO "
                  "WHERE SEQUENCIAL_TITULO_PAGAR = 12"),
            "2");
}

TEST_P(Integridade, SavingTheTitleRefusesANumberOfBlanksAndKeepsTheTypedNote) {
  struct Caso {
    const char* name;
    int titulo;
    const char* campo;
    const char* valor;
    Textos mensagens;
    const char* guardado;  // the column as stored afterwards
  };
  // Title 4 as a payroll title: every control is locked but the note.
  db->Exec(
      "UPDATE ZUMAR_FIN.TITULO_PAGAR SET ORIGEM = 'L', STATUS_PAGFOR = 'E', "
      "OBSERVACAO_PAGFOR = 'AVISAR EMBARQUE AO FAVORECIDO' WHERE SEQUENCIAL_TITULO_PAGAR = 4");
  // A refused value must leave the stored one: title 3 is still CT-4410 after three blanks were
  // typed. An accepted value expects no message and the new text in the column.
  const Caso casos[] = {
      {"a number of blanks",
       3,
       "NUMERO_TITULO",
       "   ",
       {"Numero do Titulo Precisa Ser Preenchido !"},
       "CT-4410"},
      {"the electronic-payment note", 4, "OBSERVACAO_PAGFOR", "NAO AVISAR", {}, "NAO AVISAR"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    usuario.ClearMessages();
    TF_Titulo_Pagar_Detalhe& d = Detalhe(c.titulo);
    usuario.OnModal("TF_Titulo_Pagar_Detalhe", [&](TCustomForm& f) {
      if (std::string(c.campo) == "OBSERVACAO_PAGFOR") {
        user::SelectPage(d.pgcObservacao, d.tbsObservacaoPagEletronico);
        user::Retype(d.edmObservacaoPagEletronico, c.valor);
      } else {
        user::Retype(d.DBEdit1, c.valor);
      }
      user::Click(d.B_Grava);
      // A refused save leaves the window open. The hook then has to drop the pending edit and set
      // a modal result, otherwise ShowModal would not return. After a successful save the window
      // is no longer visible and this is skipped.
      if (f.Visible()) {
        d.MainTable->Cancel();
        d.MainTable->CancelUpdates();
        f.SetModalResult(mrCancel);
      }
    });
    d.ShowModal();
    EXPECT_EQ(usuario.MessageTexts(), c.mensagens);
    EXPECT_EQ(Valor(std::string("SELECT ") + c.campo +
                    " FROM ZUMAR_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = " +
                    std::to_string(c.titulo)),
              c.guardado);
  }
  // Saving the note must not disturb the payment status, still the 'E' written by the UPDATE
  // above.
  EXPECT_EQ(Valor("SELECT STATUS_PAGFOR FROM ZUMAR_FIN.TITULO_PAGAR "
                  "WHERE SEQUENCIAL_TITULO_PAGAR = 4"),
            "E");
}

TEST_P(Integridade, TheGeneratorMakesNoInstallmentDueOutsideTheLedgersDays) {
  struct Caso {
    const char* name;
    int prazo;  // 0 fixed date, 1 fixed day, 2 projection of days
    TDateTime base;
    const char* dias;
  };
  // Each case leaves the range 01/01/1900 to 31/12/9999 in another way: 99999999 days after
  // 01/12/2026 is over 273,000 years later, a month after 31/12/9999 is past the last day, and the
  // year 1 is before the first.
  const Caso casos[] = {
      {"ninety-nine million days", 2, EncodeDate(2026, 12, 1), "99999999"},
      {"a month after 31/12/9999", 1, EncodeDate(9999, 12, 31), "30"},
      {"a base in the year 1", 0, EncodeDate(1, 1, 1), "30"},
  };
  const std::string antes = Valor("SELECT COUNT(*) FROM ZUMAR_FIN.TITULO_PAGAR");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    usuario.ClearMessages();
    TF_Titulo_Pagar_Detalhe& d = Detalhe(3);
    // Created for the first case and reused by the other two, with the detail form as its owner.
    if (F_GerarParcelasContasPagar == nullptr)
      F_GerarParcelasContasPagar = Create<TF_GerarParcelasContasPagar>(&d);
    TF_GerarParcelasContasPagar& g = *F_GerarParcelasContasPagar;
    g.Edit1->SetText("1");
    g.Label7->SetCaption(FormatFloat("##,###,##0.00", d.MainTable->FieldByName("VALOR").AsFloat()));
    g.AdrockRadioGroup1->SetItemIndex(c.prazo);
    usuario
        .OnModal("TF_GerarParcelasContasPagar",
                 [&](TCustomForm&) {
                   g.cxDateEdit1->SetDate(c.base);
                   g.Edit2->SetText(c.dias);
                   user::Click(g.B_OK);
                 })
        .Answer(mrYes);
    g.ShowModal();
    // The yes answers the confirmation; the refusal follows as a second message, naming
    // installment 1 because only one was asked for.
    EXPECT_EQ(usuario.MessageTexts(),
              (Textos{"Confirma a criação das parcelas?",
                      "Vencimento da parcela 1 fora do intervalo permitido (01/01/1900 a "
                      "31/12/9999). Nenhuma parcela foi gerada."}));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ZUMAR_FIN.TITULO_PAGAR"), antes);
  }
  // The form belongs to the detail, so the global must not keep pointing at it once the detail is
  // gone.
  F_GerarParcelasContasPagar = nullptr;
}

}  // namespace
}  // namespace zumar::testing
