// The occurrences of a payable on the demo database (the server's day is
// 17/12/2026 at noon, the user ZUMAR): demo title 5 has one occurrence of
// type 4; title 8 (entry note 502) one made by the fixed-day rule (2) and one
// of the logistics module (3, logistics id 31). Type 10 is granted to another
// user only; types 1 and 2 update the title.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "finance/payables/Ocorrencias.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "finance/payables/U_Titulo_Pagar_Ocorrencia.h"
#include "finance/payables/tests/Titulos.h"
#include "framework/Pesquisa/PesquisasGlobais.h"
#include "framework/Pesquisa/U_PesquisaGlobal.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatDateTime.h"
#include "platform/db/TDataSource.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Mask.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/User.h"

namespace zumar::testing {
namespace {

// Expected both when the employee's right is off and when the user has no employee row at all.
constexpr const char* kSemPermissaoExcluir =
    "Usuário não possui permissão para excluir a Ocorrência !";
constexpr const char* kOrdemCriacao =
    "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo "
    "devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser "
    "a primeira a ser excluída.";

// The tests reach the occurrence dialog in two ways. NovaLinha appends a row and binds the dialog
// to it without showing it, so that its handlers can be called directly and a Post can be refused
// in plain sight. NoDialogo lets the detail's Add button show the dialog and plays the user in it.
// Results are read from the open query, from the messages collected by `usuario`, or from the
// database through Ocorrencia.
class Ocorrencias : public Titulos {
 protected:
  // The global searches are created for each test and released in the destructor, whose body runs
  // before the base fixture's, so they are there for as long as the test's forms are in use.
  Ocorrencias() { CriaPesquisasGlobais(&Application()); }
  ~Ocorrencias() override { LiberaPesquisasGlobais(); }

  // Payable `chave` as the detail shows it, its occurrences opened.
  TF_Titulo_Pagar_Detalhe& Detalhe(double chave) {
    TF_Titulo_Pagar& l = Abre(chave);
    TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
    d.MainTable = l.Q_TituloPagar;
    // The query is closed before its key changes so that Open reads the occurrences of this
    // payable. Rows a test inserts by SQL must be stored before this point.
    TQuery& q = *d.Q_HistoricoOcorrencia;
    q.Close();
    q.ParamByName("sequencial_titulo_pagar").SetAsFloat(chave);
    q.Open();
    return d;
  }
  // Valid only once Detalhe has been called and while the list lives; the global pointer is null
  // after the list is freed.
  TF_Titulo_Pagar_Detalhe_Ocorrencia& Dialogo() { return *F_Titulo_Pagar_Detalhe_Ocorrencia; }
  // A new occurrence row edited by the dialog, without showing it.
  TQuery& NovaLinha(TF_Titulo_Pagar_Detalhe& d) {
    // The dialog is bound before the Append, so it already follows the query when the new row
    // begins. The row stays pending: a test finishes with Cancel when the insert is still open.
    Dialogo().MainTable = d.Q_HistoricoOcorrencia;
    d.Q_HistoricoOcorrencia->Append();
    return *d.Q_HistoricoOcorrencia;
  }
  // The dialog shown by the detail: `acao` runs on it; when it is still open
  // after that, the user leaves it without saving.
  void NoDialogo(const std::function<void(TF_Titulo_Pagar_Detalhe_Ocorrencia&)>& acao) {
    // `acao` is copied into the handler because it runs at the later click that opens the dialog,
    // after this method has returned.
    usuario.OnModal("TF_Titulo_Pagar_Detalhe_Ocorrencia", [this, acao](TCustomForm& f) {
      auto& dialogo = dynamic_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia&>(f);
      acao(dialogo);
      // Still open means not saved. The No is queued first, since leaving may ask about the
      // changed data during the click.
      if (dialogo.ModalResult() == mrNone) {
        usuario.Answer(mrNo);
        user::Click(dialogo.B_Sair);
      }
    });
  }
  // Types the occurrence and leaves the code edit.
  static void Escolhe(TF_Titulo_Pagar_Detalhe_Ocorrencia& dialogo, const std::string& codigo) {
    // Typing alone is not enough: moving the focus to the memo is what leaves the code edit and
    // applies the rules of the type, the same step other tests trigger through DBEdit1Exit.
    user::Type(dialogo.DBEdit1, codigo);
    user::Focus(dialogo.DBMemo1);
  }
  // `coluna` goes into the SELECT unquoted, so it may also be an expression such as
  // substr(DATA_CRIACAO, 12). A row that no longer exists comes back as "<nulo>", which is how the
  // tests recognise a deletion.
  std::string Ocorrencia(int id, const char* coluna) {
    return Banco(std::string("SELECT ") + coluna +
                 " FROM ZUMAR_FIN__HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA = " +
                 std::to_string(id));
  }
  void Seleciona(TF_Titulo_Pagar_Detalhe& d, int id) {
    // ASSERT_TRUE needs a function returning void and on failure leaves only this helper; the
    // calling test goes on with whatever row was current.
    ASSERT_TRUE(d.Q_HistoricoOcorrencia->Locate("ID_HISTORICO_OCORRENCIA", Variant(id)));
  }
  std::string Ultima() {
    // The empty case is handled apart because back() on an empty vector is undefined; a missing
    // message then shows up as a plain mismatch.
    return usuario.MessageTexts().empty() ? "" : usuario.MessageTexts().back();
  }
};

TEST_F(Ocorrencias, TheSearchOffersOnlyTheTypesTheUserMayUse) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe(5);
  TQuery& linha = NovaLinha(d);
  std::vector<int> oferecidos;
  usuario.OnModal("TF_PesquisaGlobal", [&](TCustomForm&) {
    TQuery& q = F_PesquisaGlobal->Query;
    // The second field of the search holds the code. The loop runs to the end of the query, so the
    // Locate after it is needed to put the selection on type 3.
    for (q.First(); !q.Eof(); q.Next()) oferecidos.push_back(q.Fields(1).AsInteger());
    ASSERT_TRUE(q.Locate("Código", Variant(3)));
    user::Click(F_PesquisaGlobal->B_OK);
  });
  Dialogo().b_ocorrenciaClick(nullptr);
  // Sorted because the test is about which types are offered, not their order. Type 10, granted to
  // another user, is the gap between 9 and 11.
  std::sort(oferecidos.begin(), oferecidos.end());
  EXPECT_EQ(oferecidos, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11}));
  EXPECT_EQ(linha.FieldByName("ID_OCORRENCIA_PAGAR").AsInteger(), 3);
  EXPECT_EQ(linha.FieldByName("DESCRICAO_OCORRENCIA").AsString(), "PROTESTO");
  linha.Cancel();
}

TEST_F(Ocorrencias, AForbiddenTypeIsRefusedOnLeavingTheCodeAndAgainOnSaving) {
  const std::string mensagem =
      "Operação não permitida! Usuário: \"ZUMAR\", não tem permissão na oocorrencia a pagar: "
      "\"SUSTAÇÃO DE PROTESTO\".  Por favor, verifique!";
  TF_Titulo_Pagar_Detalhe& d = Detalhe(5);
  TQuery& linha = NovaLinha(d);
  linha.FieldByName("ID_OCORRENCIA_PAGAR").SetAsFloat(10);
  // The first refusal comes from leaving the code edit, before anything is saved.
  EXPECT_THROW(Dialogo().DBEdit1Exit(nullptr), EAbort);
  EXPECT_EQ(Ultima(), mensagem);
  // Emptied so that the same text found again below must come from the Post.
  usuario.ClearMessages();
  // The complement is filled in to leave the right to the type as the reason for refusing the
  // save.
  linha.FieldByName("COMPLEMENTO").SetAsString("X");
  EXPECT_THROW(linha.Post(), EAbort);
  EXPECT_EQ(Ultima(), mensagem);
  EXPECT_EQ(linha.State(), dsInsert);
}

TEST_F(Ocorrencias, TheTypeDecidesWhatTheComplementTakes) {
  // The edit and the row are compared separately because they may differ: types 3 and 9 store a
  // dot in the row while the edit stays empty, whereas type 8 shows the dot as well.
  struct Caso {
    const char* name;
    int tipo;
    const char* texto;        // in the complement edit
    const char* complemento;  // in the row
    bool habilitado;
    TColor cor;
    const char* mascara;
  };
  const Caso casos[] = {
      {"no complement", 3, "", ".", false, clMenu, ""},
      {"C/U proposes the number", 6, "MAN-0201", "MAN-0201", true, clWindow, ""},
      {"C/R proposes the bank's number", 7, "0009912", "0009912", true, clWindow, ""},
      {"C/G locks with a dot", 8, ".", ".", false, clBtnFace, ""},
      {"V stores a dot", 9, "", ".", false, clWindow, ""},
      {"D asks for a date", 1, "", "", true, clWindow, "!99/99/0000;0;"},
      {"another kind leaves it open", 4, "", "", true, clWindow, ""},
  };
  // Types 6 and 7 propose numbers taken from the title, so title 5 first gets one of its own and
  // one of the bank, different enough to tell which was used.
  fixture.Exec(
      "UPDATE ZUMAR_FIN__TITULO_PAGAR SET NUMERO_TITULO = 'MAN-0201', NUMERO_TITULO_BANCO = "
      "'0009912' WHERE SEQUENCIAL_TITULO_PAGAR = 5");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    TF_Titulo_Pagar_Detalhe& d = Detalhe(5);
    TQuery& linha = NovaLinha(d);
    // Called by hand because the dialog is never shown here; the type is then chosen on the state
    // a shown dialog would have.
    Dialogo().FormShow(nullptr);
    linha.FieldByName("ID_OCORRENCIA_PAGAR").SetAsFloat(c.tipo);
    Dialogo().DBEdit1Exit(nullptr);
    EXPECT_EQ(Dialogo().AdrockMaskEdit1->Text(), c.texto);
    EXPECT_EQ(linha.FieldByName("COMPLEMENTO").AsString(), c.complemento);
    EXPECT_EQ(Dialogo().AdrockMaskEdit1->Enabled(), c.habilitado);
    EXPECT_EQ(Dialogo().AdrockMaskEdit1->Color(), c.cor);
    EXPECT_EQ(Dialogo().AdrockMaskEdit1->EditMask(), c.mascara);
    linha.Cancel();
  }
}

TEST_F(Ocorrencias, AnUnknownTypeLeavesNoDescription) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe(5);
  TQuery& linha = NovaLinha(d);
  // A known type comes first so that there is a description to lose; otherwise a null could just
  // mean that it was never filled.
  linha.FieldByName("ID_OCORRENCIA_PAGAR").SetAsFloat(3);
  Dialogo().DBEdit1Exit(nullptr);
  linha.FieldByName("ID_OCORRENCIA_PAGAR").SetAsFloat(99);
  Dialogo().DBEdit1Exit(nullptr);
  EXPECT_TRUE(linha.FieldByName("DESCRICAO_OCORRENCIA").IsNull());
  linha.Cancel();
}

TEST_F(Ocorrencias, TheComplementEditWritesTheRowAsItIsTyped) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe(5);
  TQuery& linha = NovaLinha(d);
  // The 0 in the mask's second part keeps the slashes out of the stored text: the edit shows
  // 15/01/2027 and the row receives 15012027, the eight digits the date check expects.
  Dialogo().AdrockMaskEdit1->SetEditMask("!99/99/0000;0;");
  Dialogo().AdrockMaskEdit1->SetText("15012027");
  EXPECT_EQ(Dialogo().AdrockMaskEdit1->EditText(), "15/01/2027");
  EXPECT_EQ(linha.FieldByName("COMPLEMENTO").AsString(), "15012027");
  linha.Cancel();
}

TEST_F(Ocorrencias, ASaveIsRefusedWithoutAValidTypeOrComplement) {
  struct Caso {
    const char* name;
    const char* tipo;  // SQL literal
    const char* complemento;
    const char* mensagem;
  };
  // Each case breaks a single rule, so the message tells which check refused it. 31022026 has the
  // right length but February has no 31st, while 1501 lacks the year.
  const Caso casos[] = {
      {"no complement", "4", "", "Por Favor informe o Complemento!"},
      {"no type", "NULL", "X", "Por Favor informe a Ocorrência!"},
      {"unknown type", "99", "X", "Ocorrência 99 não cadastrada. Por favor, verifique!"},
      {"impossible date", "1", "31022026",
       "Data inválida no Complemento: \"31022026\". Por favor, verifique!"},
      {"short date", "1", "1501", "Data inválida no Complemento: \"1501\". Por favor, verifique!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    TF_Titulo_Pagar_Detalhe& d = Detalhe(5);
    TQuery& linha = NovaLinha(d);
    // For the case without a type the field is not touched at all, leaving it as the new row has
    // it.
    if (std::string(c.tipo) != "NULL") linha.FieldByName("ID_OCORRENCIA_PAGAR").SetAsString(c.tipo);
    linha.FieldByName("COMPLEMENTO").SetAsString(c.complemento);
    usuario.ClearMessages();
    // The fields were set on the row directly, so the refusal belongs to the Post itself and holds
    // without the dialog's edits.
    EXPECT_THROW(linha.Post(), EAbort);
    EXPECT_EQ(Ultima(), c.mensagem);
    EXPECT_EQ(linha.State(), dsInsert);
    linha.Cancel();
  }
}

TEST_F(Ocorrencias, ADateComplementOfARealDayIsAccepted) {
  // 2028 is a leap year and 2027 is not, so the same 29 February passes once and fails once. The
  // third text is also eight characters long, which shows that length alone is not enough.
  EXPECT_TRUE(titulos::ComplementoDataValido("29022028"));
  EXPECT_FALSE(titulos::ComplementoDataValido("29022027"));
  EXPECT_FALSE(titulos::ComplementoDataValido("15/01/27"));
}

TEST_F(Ocorrencias, AnAddedOccurrenceIsDatedByTheServerAndStored) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe(5);
  bool dataHabilitada = true;
  NoDialogo([&](TF_Titulo_Pagar_Detalhe_Ocorrencia& dialogo) {
    // Read while the dialog is shown: the user cannot change the date, which has to come from the
    // server.
    dataHabilitada = dialogo.AdrockDBDateTimeEdit1->Enabled();
    Escolhe(dialogo, "4");
    user::Type(dialogo.AdrockMaskEdit1, "LIGAR ANTES");
    user::Type(dialogo.DBMemo1, "CONFIRMAR CONTA");
    user::Click(dialogo.B_Grava);
  });
  d.b_add_ocorrenciaClick(nullptr);
  EXPECT_FALSE(dataHabilitada);
  // The new key is not known beforehand, so the highest one of title 5 is taken. Being above 3
  // sets it apart from the demo rows 1 to 3.
  const std::string id = Banco(
      "SELECT MAX(ID_HISTORICO_OCORRENCIA) FROM ZUMAR_FIN__HISTORICO_OCORRENCIA WHERE "
      "SEQUENCIAL_TITULO_PAGAR = 5");
  const int chave = std::stoi(id);
  EXPECT_GT(chave, 3);
  // DATA holds the day alone, at midnight, though the server's clock stands at noon. DATA_CRIACAO
  // keeps the time, which begins at character 12 of the text; the test asks only that it is not
  // midnight.
  EXPECT_EQ(Ocorrencia(chave, "DATA"), "2026-12-17 00:00:00");
  EXPECT_EQ(Ocorrencia(chave, "substr(DATA_CRIACAO, 1, 10)"), "2026-12-17");
  EXPECT_NE(Ocorrencia(chave, "substr(DATA_CRIACAO, 12)"), "00:00:00");
  EXPECT_EQ(Ocorrencia(chave, "USUARIO"), "ZUMAR");
  EXPECT_EQ(Ocorrencia(chave, "COMPLEMENTO"), "LIGAR ANTES");
  EXPECT_EQ(Ocorrencia(chave, "OBSERVACAO"), "CONFIRMAR CONTA");
  // The demo occurrence and the new one: the open query shows the addition without being reopened
  // by the test.
  EXPECT_EQ(d.Q_HistoricoOcorrencia->RecordCount(), 2);
  EXPECT_EQ(F_Titulo_Pagar->Log_Zumar.substr(0, 9), "Chave: 5;");
}

TEST_F(Ocorrencias, AfterAnAddTheTitleShowsWhatTheDatabaseChanged) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe(5);
  NoDialogo([&](TF_Titulo_Pagar_Detalhe_Ocorrencia& dialogo) {
    // Type 1 updates the title, here its due date from the complement: 15012027 becomes
    // 15/01/2027.
    Escolhe(dialogo, "1");
    user::Type(dialogo.AdrockMaskEdit1, "15012027");
    user::Click(dialogo.B_Grava);
  });
  d.b_add_ocorrenciaClick(nullptr);
  EXPECT_EQ(Banco("SELECT DATA_VENCIMENTO FROM ZUMAR_FIN__TITULO_PAGAR WHERE "
                  "SEQUENCIAL_TITULO_PAGAR = 5"),
            "2027-01-15 00:00:00");
  // The stored date alone would not show that the screen follows. The open title must carry the
  // new date too, and be in edit again afterwards.
  EXPECT_EQ(DateToStr(d.MainTable->FieldByName("DATA_VENCIMENTO").AsDateTime()), "15/01/2027");
  EXPECT_EQ(d.MainTable->State(), dsEdit);
}

TEST_F(Ocorrencias, WithoutTheRightToDeleteOccurrencesNothingIsDeleted) {
  struct Caso {
    const char* name;
    const char* preparo;
  };
  // The order matters: the second case deletes the employee row that the first one updates.
  const Caso casos[] = {
      {"not allowed",
       "UPDATE ZUMAR_RH__FUNCIONARIO SET PERMITE_EXCLUIR_OCORRENCIA = 0 WHERE USERNAME = 'ZUMAR'"},
      {"no employee row", "DELETE FROM ZUMAR_RH__FUNCIONARIO WHERE USERNAME = 'ZUMAR'"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    fixture.Exec(c.preparo);
    TF_Titulo_Pagar_Detalhe& d = Detalhe(5);
    usuario.ClearMessages();
    EXPECT_THROW(d.b_del_ocorrenciaClick(nullptr), EAbort);
    EXPECT_EQ(Ultima(), kSemPermissaoExcluir);
    // The type of the demo occurrence can still be read, so the refusal came before the row was
    // touched.
    EXPECT_EQ(Ocorrencia(1, "ID_OCORRENCIA_PAGAR"), "4");
  }
}

TEST_F(Ocorrencias, ALogisticsOccurrenceIsDeletedOnlyByItsOwnScreen) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe(8);
  // Title 8 has two occurrences with different reasons for refusal, so the row has to be chosen
  // explicitly.
  Seleciona(d, 3);
  EXPECT_THROW(d.b_del_ocorrenciaClick(nullptr), EAbort);
  EXPECT_EQ(Ultima(),
            "Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (31). Por "
            "favor, efetue a exclusão pela tela de Ocorrência de Logística.");
  EXPECT_EQ(Ocorrencia(3, "ID_OCORRENCIA_PAGAR"), "5");
}

TEST_F(Ocorrencias, AnOccurrenceOfTheFixedDayRuleCannotBeDeleted) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe(8);
  Seleciona(d, 2);
  // Even a confirmed deletion must be refused. ORIGEM is read at the end to show that row 2 is
  // still there.
  usuario.Answer(mrYes);
  EXPECT_THROW(d.b_del_ocorrenciaClick(nullptr), EAbort);
  EXPECT_EQ(Ultima(),
            "Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de "
            "Vencimento em dias Fixo. Por favor verifique.");
  EXPECT_EQ(Ocorrencia(2, "ORIGEM"), "A");
}

TEST_F(Ocorrencias, AnOccurrenceOfAnotherTypeIsDeletedAfterTheQuestion) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe(5);
  // Type 4 does not update the title, so neither its age nor the order of creation matters and the
  // question is the only step before the deletion.
  Seleciona(d, 1);
  usuario.Answer(mrYes);
  d.b_del_ocorrenciaClick(nullptr);
  EXPECT_EQ(usuario.MessageTexts().front(), "Deseja excluir registro?");
  EXPECT_EQ(Ocorrencia(1, "ID_OCORRENCIA_PAGAR"), "<nulo>");
  EXPECT_EQ(d.MainTable->State(), dsEdit);
}

TEST_F(Ocorrencias, TitleUpdatingOccurrencesAreDeletedNewestFirst) {
  // Both rows are of type 2, which updates the title, and row 91 was created a day after row 90.
  // Row 90 is therefore not the latest and cannot go first.
  fixture.Exec(
      "INSERT INTO ZUMAR_FIN__HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, "
      "SEQUENCIAL_TITULO_PAGAR, ID_OCORRENCIA_PAGAR, DATA, COMPLEMENTO, USUARIO, DATA_CRIACAO) "
      "VALUES (90, 5, 2, '2026-12-01 00:00:00', '10', 'ZUMAR', '2026-12-01 09:15:30'), "
      "(91, 5, 2, '2026-12-02 00:00:00', '20', 'ZUMAR', '2026-12-02 10:45:10')");
  TF_Titulo_Pagar_Detalhe& d = Detalhe(5);
  Seleciona(d, 90);
  usuario.Answer(mrYes);
  EXPECT_THROW(d.b_del_ocorrenciaClick(nullptr), EAbort);
  EXPECT_EQ(Ultima(), kOrdemCriacao);
  EXPECT_EQ(Ocorrencia(90, "COMPLEMENTO"), "10");

  // In reverse order of creation both deletions pass: once 91 is gone, 90 is the latest. The
  // messages are cleared in each pass, so the list must hold the question and no refusal.
  for (int id : {91, 90}) {
    SCOPED_TRACE(id);
    Seleciona(d, id);
    usuario.ClearMessages();
    usuario.Answer(mrYes);
    d.b_del_ocorrenciaClick(nullptr);
    EXPECT_EQ(usuario.MessageTexts(), std::vector<std::string>{"Deseja excluir registro?"});
    EXPECT_EQ(Ocorrencia(id, "COMPLEMENTO"), "<nulo>");
  }
}

TEST_F(Ocorrencias, AClickOnTheDescriptionShowsTheObservation) {
  // The new row gets no OBSERVACAO, to have one occurrence with nothing to show beside the demo
  // one that has a text.
  fixture.Exec(
      "INSERT INTO ZUMAR_FIN__HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, "
      "SEQUENCIAL_TITULO_PAGAR, ID_OCORRENCIA_PAGAR, DATA, COMPLEMENTO, USUARIO, DATA_CRIACAO) "
      "VALUES (90, 5, 3, '2026-12-01 00:00:00', '.', 'ZUMAR', '2026-12-01 09:15:30')");
  TF_Titulo_Pagar_Detalhe& d = Detalhe(5);
  std::vector<std::string> mostrado;
  usuario.OnModal("TF_Titulo_Pagar_Ocorrencia", [&](TCustomForm& f) {
    auto& janela = dynamic_cast<TF_Titulo_Pagar_Ocorrencia&>(f);
    EXPECT_TRUE(janela.mObservacao->ReadOnly());
    for (int i = 0; i < janela.mObservacao->Lines().Count(); ++i)
      mostrado.push_back(janela.mObservacao->Lines()[i]);
    // The script closes the window itself, so that the click which opened it can return.
    janela.Close();
  });
  Seleciona(d, 1);
  d.DBGrid4CellClick(d.DBGrid4->Columns(4));
  EXPECT_EQ(mostrado, std::vector<std::string>{"PAGAR VIA PIX NA CHAVE DO CELULAR"});

  Seleciona(d, 90);
  d.DBGrid4CellClick(d.DBGrid4->Columns(4));
  Seleciona(d, 1);
  d.DBGrid4CellClick(d.DBGrid4->Columns(5));
  // Three clicks, one window. Column 4 of row 90 has no observation to show, and column 5 of row 1
  // is not the description although that row has an observation.
  EXPECT_EQ(usuario.ModalForms(), std::vector<std::string>{"TF_Titulo_Pagar_Ocorrencia"});
}

TEST_F(Ocorrencias, WithoutTheInsertRightTheDialogDoesNotOpen) {
  // The rights are changed before the forms are opened, so they already apply when the detail is
  // set up.
  fixture.Rights("ZUMAR", 1, 0, 0);
  TF_Titulo_Pagar_Detalhe& d = Detalhe(5);
  EXPECT_THROW(d.b_add_ocorrenciaClick(nullptr), EAbort);
  EXPECT_EQ(Ultima(), "Usuário sem permissão para incluir registros.");
  EXPECT_TRUE(usuario.ModalForms().empty());
}

TEST_F(Ocorrencias, TheObservationStopsAt1024Characters) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe(5);
  NoDialogo([&](TF_Titulo_Pagar_Detalhe_Ocorrencia& dialogo) {
    // Type 3 puts a dot into the complement by itself, so the save is not refused for a missing
    // one. It also makes the new row the only one of its type on title 5, which the query below
    // relies on.
    Escolhe(dialogo, "3");
    // 76 characters more than the limit; the surplus is dropped and the save goes through without
    // the user shortening the text.
    user::Type(dialogo.DBMemo1, std::string(1100, 'A'));
    user::Click(dialogo.B_Grava);
  });
  d.b_add_ocorrenciaClick(nullptr);
  EXPECT_EQ(Banco("SELECT LENGTH(OBSERVACAO) FROM ZUMAR_FIN__HISTORICO_OCORRENCIA WHERE "
                  "SEQUENCIAL_TITULO_PAGAR = 5 AND ID_OCORRENCIA_PAGAR = 3"),
            "1024");
}

TEST_F(Ocorrencias, TheDialogsGoWithThePayableDetail) {
  // Called only to have the forms created; the returned detail is not needed.
  Detalhe(5);
  ASSERT_NE(F_Titulo_Pagar_Detalhe_Ocorrencia, nullptr);
  Free(lista);
  // Cleared so that the fixture keeps no pointer to the freed list. The two globals checked below
  // must become null by themselves when the detail goes with its list.
  lista = nullptr;
  EXPECT_EQ(F_Titulo_Pagar_Detalhe_Ocorrencia, nullptr);
  EXPECT_EQ(F_Titulo_Pagar_Detalhe_Anexos, nullptr);
}

}  // namespace
}  // namespace zumar::testing
