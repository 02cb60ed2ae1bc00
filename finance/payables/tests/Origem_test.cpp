// The payable detail's origin group on demo titles opened from the list:
// its buttons, what each origin shows, the removal of the entry notes a
// title pays, and the contract and enrolment lookups of the header.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/payables/tests/Titulos.h"
#include "framework/Pesquisa/PesquisasGlobais.h"
#include "framework/Pesquisa/U_PesquisaGlobal5.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TDatabase.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/User.h"

namespace zumar::testing {
namespace {

// Drives the payable detail through its list and checks what a change of origin does to the
// controls, the open record and the stored rows. Edita opens a title, hands the list's query to
// the detail and puts it in edit; a test then sets ORIGEM through Campo or clicks an item of
// RG_Origem. Replies and hooks for modal windows are queued on usuario before the action that
// needs them, because the dialog runs inside that action. Banco reads the tables themselves, which
// tells a written change from a pending edit.
constexpr const char* kRemoveNotas =
    "As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?";

// The search forms are made after the Titulos base is built and released before it is torn down,
// by the C++ order of constructors and destructors. Tests reach the search through the global
// F_PesquisaGlobal5, so it has to exist before a button or key opens it.
class Origem : public Titulos {
 protected:
  Origem() { CriaPesquisasGlobais(&Application()); }
  ~Origem() override { LiberaPesquisasGlobais(); }
  // The title in edit on the detail, its notes listed.
  TF_Titulo_Pagar_Detalhe& Edita(double chave) {
    TF_Titulo_Pagar& l = Abre(chave);
    TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
    // The detail works on the list's own query, so both share one record. This must come before
    // Edit, which acts on whatever MainTable points to.
    d.MainTable = l.Q_TituloPagar;
    d.MainTable->Edit();
    // Run again once the title is current, so the notes listed are this title's and not those of
    // an earlier one.
    d.Q_NotaEntrada->Close();
    d.Q_NotaEntrada->Open();
    return d;
  }
  // Reads the stored column, not the open record. A null comes back as "<nulo>", the text the
  // removal test compares with.
  std::string NotaDoTitulo8() {
    return Banco(
        "SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZUMAR_FIN__TITULO_PAGAR "
        "WHERE SEQUENCIAL_TITULO_PAGAR = 8");
  }
  std::string VencimentosDoTitulo8() {
    return Banco(
        "SELECT COUNT(*) FROM ZUMAR_MAT__VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = 8");
  }
};

TEST_F(Origem, TheAcademicModuleAddsItsButtonAndMovesTheLaterOnes) {
  struct Caso {
    const char* name;
    int academico;
    std::vector<std::string> botoes;
  };
  const Caso casos[] = {
      {"without the academic module",
       0,
       {"Notas de Entradas", "Contratos", "Adiantamento", "Outras Despesas", "Previsões",
        "Conversão", "Folha Pagamento"}},
      {"with it",
       1,
       {"Notas de Entradas", "Contratos", "Adiantamento", "Outras Despesas", "Previsões",
        "Acadêmico", "Conversão", "Folha Pagamento"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    // Written before the form is created, so that each pass builds its form under its own setting.
    fixture.Exec("UPDATE ZUMAR__CONFIG_ZUMAR SET UTILIZA_ACADEMICO = " +
                 std::to_string(c.academico));
    TF_Titulo_Pagar_Detalhe& d = *Create<TF_Titulo_Pagar_Detalhe>(&Application());
    std::vector<std::string> botoes;
    for (int i = 0; i < d.RG_Origem->Items().Count(); ++i)
      botoes.push_back(d.RG_Origem->Items()[i]);
    EXPECT_EQ(botoes, c.botoes);
    // "Conversão" moves from index 5 to 6 when "Acadêmico" is put before it, yet must still store
    // "O". Looking the index up by caption keeps the check valid in both cases.
    EXPECT_EQ(d.RG_Origem->Values()[d.RG_Origem->Items().IndexOf("Conversão")], "O");
    Free(&d);
  }
}

TEST_F(Origem, EachOriginShowsItsTabAndHeaderControls) {
  struct Caso {
    const char* origem;
    bool notas, contrato, documento;
  };
  // The notes label and tab go with M, T and A, and the contract controls with T alone. The
  // enrolment controls stay hidden for all seven; origin C, which shows them, has its own test.
  const Caso casos[] = {
      {"M", true, false, false},  {"T", true, true, false},   {"A", true, false, false},
      {"D", false, false, false}, {"P", false, false, false}, {"O", false, false, false},
      {"L", false, false, false},
  };
  TF_Titulo_Pagar_Detalhe& d = Edita(3);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.origem);
    // The field is set without a click, so the controls have to follow the record and not just the
    // radio group.
    Campo("ORIGEM").SetAsString(c.origem);
    EXPECT_EQ(d.Label32->Visible(), c.notas);
    EXPECT_EQ(d.TabSheet6->TabVisible(), c.notas);
    EXPECT_EQ(d.DBEdit18->Visible(), c.contrato);
    EXPECT_EQ(d.Label40->Visible(), c.contrato);
    EXPECT_EQ(d.B_Contrato->Visible(), c.contrato);
    EXPECT_EQ(d.dbdtDocumento->Visible(), c.documento);
    EXPECT_EQ(d.b_Matricula->Visible(), c.documento);
  }
}

// Beyond visibility this fixes the place of the controls: the label starts at 565 and the edit at
// 622, and the button sits at 99, one above the edit's top of 100.
TEST_F(Origem, AnAcademicTitleShowsItsEnrolmentBesideTheOrigins) {
  fixture.Exec("UPDATE ZUMAR__CONFIG_ZUMAR SET UTILIZA_ACADEMICO = 1");
  TF_Titulo_Pagar_Detalhe& d = Edita(3);
  Campo("ORIGEM").SetAsString("C");
  EXPECT_TRUE(d.dbdtDocumento->Visible());
  EXPECT_TRUE(d.lblDocumento->Visible());
  EXPECT_TRUE(d.b_Matricula->Visible());
  EXPECT_EQ(d.dbdtDocumento->Left(), 622);
  EXPECT_EQ(d.dbdtDocumento->Top(), 100);
  EXPECT_EQ(d.lblDocumento->Left(), 565);
  EXPECT_EQ(d.b_Matricula->Top(), 99);
}

TEST_F(Origem, AContractTitleOfAnExchangeContractNeverShowsTheContractEdit) {
  TF_Titulo_Pagar_Detalhe& d = Edita(6);  // the discount payable of exchange contract 2
  // Guards the premise: with no exchange contract on the title, origin T would show the contract
  // edit, as it does for title 3.
  ASSERT_NE(Campo("CONTRATO_CAMBIO").AsInteger(), 0);
  Campo("ORIGEM").SetAsString("T");
  EXPECT_TRUE(d.TabSheet6->TabVisible());
  EXPECT_FALSE(d.DBEdit18->Visible());
}

TEST_F(Origem, YesRemovesTheNotesAtOnceWhateverBecomesOfTheTitle) {
  TF_Titulo_Pagar_Detalhe& d = Edita(8);
  ASSERT_FALSE(d.Q_NotaEntrada->IsEmpty());
  // Queued first, because the question is asked and answered inside ClickItem.
  usuario.Answer(mrYes);
  d.RG_Origem->ClickItem(3);  // "Outras Despesas"
  EXPECT_EQ(usuario.MessageTexts(), std::vector<std::string>{kRemoveNotas});
  EXPECT_TRUE(d.Q_NotaEntrada->IsEmpty());
  // Drops the pending change of the title. The link and the due row must be gone all the same, and
  // with no transaction open the removal cannot be waiting for the title to be saved.
  d.MainTable->CancelUpdates();
  EXPECT_FALSE(database.InTransaction());
  EXPECT_EQ(NotaDoTitulo8(), "<nulo>");
  EXPECT_EQ(VencimentosDoTitulo8(), "0");
}

TEST_F(Origem, NoPutsTheGroupBackAndWritesNothing) {
  TF_Titulo_Pagar_Detalhe& d = Edita(8);
  // Run by hand to stand for the focus entering the group before the click. After the refusal the
  // group must be at index 0 again and the field at M.
  d.RG_Origem->OnEnter(d.RG_Origem);
  usuario.Answer(mrNo);
  d.RG_Origem->ClickItem(4);  // "Previsões"
  EXPECT_EQ(usuario.MessageTexts(), std::vector<std::string>{kRemoveNotas});
  EXPECT_EQ(d.RG_Origem->ItemIndex(), 0);
  EXPECT_EQ(Campo("ORIGEM").AsString(), "M");
  EXPECT_EQ(NotaDoTitulo8(), "502");
  EXPECT_EQ(VencimentosDoTitulo8(), "1");
}

TEST_F(Origem, ContractsAndAdvancesKeepTheNotesWithoutAsking) {
  TF_Titulo_Pagar_Detalhe& d = Edita(8);
  // "Adiantamento" is offered only where advances may be chosen; here it is.
  d.RG_Origem->Buttons(2).SetEnabled(true);
  d.RG_Origem->ClickItem(1);
  d.RG_Origem->ClickItem(2);
  // Items 1 and 2 belong to the origins that show the notes, so passing through both raises no
  // question and the title stays linked to note 502.
  EXPECT_TRUE(usuario.Messages().empty());
  EXPECT_EQ(Campo("ORIGEM").AsString(), "A");
  EXPECT_FALSE(d.Q_NotaEntrada->IsEmpty());
  EXPECT_EQ(NotaDoTitulo8(), "502");
}

TEST_F(Origem, OnANewTitleNotesFixTheCompanyOtherOriginsLetItBeTyped) {
  struct Caso {
    int botao;
    bool empresa;
  };
  // Items 0 to 2 lock and grey the company, while 3 and 4 open it. The notes tab is the exact
  // opposite, so one flag serves both checks.
  const Caso casos[] = {{0, false}, {1, false}, {2, false}, {3, true}, {4, true}};
  TF_Titulo_Pagar& l = Abre(3);
  TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
  d.MainTable = l.Q_TituloPagar;
  d.MainTable->Insert();
  d.RG_Origem->Buttons(2).SetEnabled(true);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.botao);
    d.RG_Origem->ClickItem(c.botao);
    EXPECT_EQ(d.DBEdit20->Enabled(), c.empresa);
    EXPECT_EQ(d.DBEdit20->Color(), c.empresa ? clWindow : clBtnFace);
    EXPECT_EQ(d.TabSheet6->TabVisible(), !c.empresa);
  }
  EXPECT_EQ(Campo("ORIGEM").AsString(), "P");
  // Going from item 2 to item 3 would raise the removal question on a title with notes; a new
  // title has none to lose.
  EXPECT_TRUE(usuario.Messages().empty());
}

TEST_F(Origem, AChangedTitleKeepsItsCompanyOnlyInAReplicatedDatabase) {
  struct Caso {
    const char* name;
    int replicacao;
    bool empresa;
  };
  const Caso casos[] = {{"replicated", 1, false}, {"not replicated", 0, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    fixture.Exec("UPDATE ZUMAR__CONFIG_ZUMAR SET UTILIZA_REPLICACAO_DADOS = " +
                 std::to_string(c.replicacao));
    TF_Titulo_Pagar_Detalhe& d = Edita(3);
    d.RG_Origem->ClickItem(1);
    EXPECT_EQ(d.DBEdit20->Enabled(), c.empresa);
    EXPECT_EQ(d.DBEdit20->ReadOnly(), !c.empresa);
    EXPECT_EQ(d.b_Empresa->Enabled(), c.empresa);
    // Leaves edit and drops the changed origin, so the next pass starts from the stored title.
    d.MainTable->Cancel();
  }
}

TEST_F(Origem, TheContractExitAcceptsOnlyPayableContractsOfTheSupplier) {
  struct Caso {
    const char* name;
    const char* contrato;
    bool aceito;
  };
  // Title 3's supplier is 102.
  const Caso casos[] = {
      {"its supplier's supply contract", "3", true},   {"a contract without a supplier", "2", true},
      {"another supplier's contract", "1", false},     {"a kind no payable points at", "4", false},
      {"a contract that does not exist", "99", false}, {"nothing typed", "", true},
  };
  TF_Titulo_Pagar_Detalhe& d = Edita(3);
  Campo("ORIGEM").SetAsString("T");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    usuario.ClearMessages();
    Campo("ID_CONTRATO").SetAsString(c.contrato);
    if (c.aceito) {
      EXPECT_NO_THROW(d.DBEdit18Exit(d.DBEdit18));
      EXPECT_TRUE(usuario.Messages().empty());
    } else {
      EXPECT_THROW(d.DBEdit18Exit(d.DBEdit18), EAbort);
      EXPECT_EQ(usuario.MessageTexts(),
                std::vector<std::string>{"Este contrato não pertence a este fornecedor !"});
      // The refused text stays in the edit for the user to correct.
      EXPECT_EQ(d.DBEdit18->Text(), c.contrato);
    }
  }
}

TEST_F(Origem, TheContractSearchOffersTheSupplierContractsAndStoresTheChosenOne) {
  TF_Titulo_Pagar_Detalhe& d = Edita(3);
  Campo("ORIGEM").SetAsString("T");
  std::vector<int> oferecidos;
  // Runs while the search is open inside B_ContratoClick, noting every row before it picks one.
  usuario.OnModal("TF_PesquisaGlobal5", [&](TCustomForm&) {
    TQuery& q = F_PesquisaGlobal5->Query;
    for (q.First(); !q.Eof(); q.Next()) oferecidos.push_back(q.FieldByName("Contrato").AsInteger());
    // A failed ASSERT leaves only this lambda, not the test; the checks after the click still
    // follow.
    ASSERT_TRUE(q.Locate("Contrato", Variant(3)));
    user::Click(F_PesquisaGlobal5->B_OK);
  });
  d.B_ContratoClick(d.B_Contrato);
  // Contracts 2 and 3 are the same ones the exit check accepts for this supplier, so a choice made
  // here passes there.
  EXPECT_EQ(oferecidos, (std::vector<int>{2, 3}));
  EXPECT_EQ(Campo("ID_CONTRATO").AsInteger(), 3);
}

TEST_F(Origem, TheEnrolmentSearchListsOnlyTheTitleCompany) {
  TF_Titulo_Pagar_Detalhe& d = Edita(3);  // company 1
  std::vector<int> oferecidos;
  usuario.OnModal("TF_PesquisaGlobal5", [&](TCustomForm&) {
    TQuery& q = F_PesquisaGlobal5->Query;
    for (q.First(); !q.Eof(); q.Next())
      oferecidos.push_back(q.FieldByName("Matricula").AsInteger());
    ASSERT_TRUE(q.Locate("Matricula", Variant(3)));
    user::Click(F_PesquisaGlobal5->B_OK);
  });
  d.b_MatriculaClick(d.b_Matricula);
  // Ordered by the student's name: Carla (3) before Maria (1); Antônio is of company 2.
  EXPECT_EQ(oferecidos, (std::vector<int>{3, 1}));
  // The chosen enrolment number is kept as text in DOCUMENTO, the field the enrolment edit is
  // named after.
  EXPECT_EQ(Campo("DOCUMENTO").AsString(), "3");
}

TEST_F(Origem, LettersInTheContractEditAreToldAndNotTaken) {
  struct Caso {
    const char* name;
    TChar tecla;
    bool aceita;
  };
  const Caso casos[] = {{"a digit", U'5', true}, {"a letter", U'a', false}, {"Backspace", 8, true}};
  TF_Titulo_Pagar_Detalhe& d = Edita(3);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    usuario.ClearMessages();
    // The handler takes the key by reference and sets it to 0 to refuse it, so it gets a copy and
    // the case keeps the original. 'a' comes back as 0 with one message; '5' and Backspace (8)
    // come back unchanged with none.
    TChar tecla = c.tecla;
    d.DBEdit18->OnKeyPress(d.DBEdit18, tecla);
    EXPECT_EQ(tecla, c.aceita ? c.tecla : 0);
    EXPECT_EQ(usuario.Messages().size(), c.aceita ? 0u : 1u);
  }
}

TEST_F(Origem, F3OnTheContractEditSearchesTheContracts) {
  TF_Titulo_Pagar_Detalhe& d = Edita(3);
  // The search is cancelled at once, since only its opening is checked; without a choice no
  // contract is stored.
  usuario.OnModal("TF_PesquisaGlobal5",
                  [&](TCustomForm&) { user::Click(F_PesquisaGlobal5->B_Cancela); });
  TKey f3 = VK_F3;
  d.DBEdit18->OnKeyDown(d.DBEdit18, f3, TShiftState{});
  EXPECT_EQ(usuario.ModalForms(), std::vector<std::string>{"TF_PesquisaGlobal5"});
}

}  // namespace
}  // namespace zumar::testing
