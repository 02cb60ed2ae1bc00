// The payable detail's links on demo titles opened from the list: the rights
// on the cost lines, the apportionment table, the re-reading of the title
// from the database, the tab changes and the occurrence menu.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/tests/Titulos.h"
#include "framework/Pesquisa/PesquisasGlobais.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TDatabase.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace zumar::testing {
namespace {

// One text serves both refusals, a table that is not a number and a number that names no table.
constexpr const char* kTabelaInvalida =
    "Tabela de rateio inválida! Informe o número de uma tabela cadastrada.";

class Vinculos : public Titulos {
 protected:
  // The base fixture is built before this constructor and torn down after the destructor below, so
  // the global searches exist only while the base is alive.
  Vinculos() { CriaPesquisasGlobais(&Application()); }
  ~Vinculos() override { LiberaPesquisasGlobais(); }

  // Title 3 (approved, "Outras Despesas", 18,000.00) in edit on the detail.
  TF_Titulo_Pagar_Detalhe& Edita(double chave = 3) {
    TF_Titulo_Pagar& l = Abre(chave);
    TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
    d.MainTable = l.Q_TituloPagar;
    d.MainTable->Edit();
    return d;
  }
  // Reads the cost lines straight from the table, so it shows what was written there and not what
  // the screen holds. The inner query fixes the order, giving for example "3101/10 10800; 3102/30
  // 7200". IFNULL keeps a line without a cost object: joining text with NULL yields NULL, which
  // GROUP_CONCAT would skip.
  std::string Custos(int chave = 3) {
    return Banco(
        "SELECT GROUP_CONCAT(CODIGO_EMPENHO || '/' || IFNULL(CODIGO_OBJETO_CUSTO, '') || ' ' || "
        "VALOR, '; ') FROM (SELECT * FROM ZUMAR_FIN__CUSTO_TITULO_PAGAR "
        "WHERE SEQUENCIAL_TITULO_PAGAR = " +
        std::to_string(chave) + " ORDER BY CODIGO_EMPENHO)");
  }
};

TEST_F(Vinculos, TheRightsOnCostLinesFollowTheEmployeeRowAndTheApproval) {
  struct Caso {
    const char* name;
    const char* funcionario;  // the connected user's employee row, after the demo's
    int aprovacao;
    const char* situacao;
    const char* origem;
    int acao;
    const char* recusa;  // empty: allowed
  };
  // The action is 0 to add, 1 to change and 2 to delete, as the refusal texts show. The first two
  // cases are refused for the missing row or delete right, even on a pending title. The others
  // turn on four conditions together: approval on, situation A or V, origin D and no right to
  // alter the distribution. Changing any one of them allows the action.
  const Caso casos[] = {
      {"no employee row", "DELETE FROM ZUMAR_RH__FUNCIONARIO WHERE USERNAME = 'ZUMAR'", 1, "N", "D",
       0, "Usuário não possui permissão para adicionar a Distribuição Financeira !"},
      {"no right at all", "UPDATE ZUMAR_RH__FUNCIONARIO SET PERMITE_EXCLUIR_DISTRIB_FIN = 0", 0,
       "N", "D", 2, "Usuário não possui permissão para excluir a Distribuição Financeira !"},
      {"approval off", "UPDATE ZUMAR_RH__FUNCIONARIO SET ALTERAR_DISTRIBUICAO = 0", 0, "A", "D", 1,
       ""},
      {"a pending title", "UPDATE ZUMAR_RH__FUNCIONARIO SET ALTERAR_DISTRIBUICAO = 0", 1, "N", "D",
       1, ""},
      {"an approved title", "UPDATE ZUMAR_RH__FUNCIONARIO SET ALTERAR_DISTRIBUICAO = 0", 1, "A",
       "D", 1,
       "Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados "
       "ou Vistados !"},
      {"an endorsed title", "UPDATE ZUMAR_RH__FUNCIONARIO SET ALTERAR_DISTRIBUICAO = 0", 1, "V",
       "D", 2,
       "Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados "
       "ou Vistados !"},
      {"an approved forecast", "UPDATE ZUMAR_RH__FUNCIONARIO SET ALTERAR_DISTRIBUICAO = 0", 1, "A",
       "P", 1, ""},
      {"an approved title, the user may change", "UPDATE ZUMAR_RH__FUNCIONARIO SET NOME = NOME", 1,
       "A", "D", 1, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    // Each case starts from an employee row holding both rights, because the case's own statement
    // then deletes that row or takes a right away. Without the rebuild, the first case would leave
    // nothing for the later updates to change.
    fixture.Exec("DELETE FROM ZUMAR_RH__FUNCIONARIO WHERE USERNAME = 'ZUMAR'");
    fixture.Exec(
        "INSERT INTO ZUMAR_RH__FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, NOME, "
        "ALTERAR_DISTRIBUICAO, PERMITE_EXCLUIR_DISTRIB_FIN) VALUES (1, 'ZUMAR', 'ADM', 1, 1)");
    // The last case sets NOME to itself, which changes nothing and so keeps both rights.
    fixture.Exec(c.funcionario);
    fixture.Exec("UPDATE ZUMAR__CONFIG_ZUMAR SET APROVACAO_PAGAMENTO = " +
                 std::to_string(c.aprovacao));
    TF_Titulo_Pagar_Detalhe& d = Edita();
    // Situation and origin are set only in the edited row, and the Cancel at the end of the case
    // drops them.
    Campo("SITUACAO_APROVACAO").SetAsString(c.situacao);
    Campo("ORIGEM").SetAsString(c.origem);
    usuario.ClearMessages();
    // An allowed action returns true in silence; a refused one shows its message first and then
    // throws EAbort.
    if (*c.recusa == '\0') {
      EXPECT_TRUE(d.VerificaPermissaoDistribuicao(c.acao));
      EXPECT_TRUE(usuario.Messages().empty());
    } else {
      EXPECT_THROW(d.VerificaPermissaoDistribuicao(c.acao), EAbort);
      EXPECT_EQ(usuario.MessageTexts(), std::vector<std::string>{c.recusa});
    }
    d.MainTable->Cancel();
  }
}

TEST_F(Vinculos, TheRefreshShowsWhatTheDatabaseHoldsWithNothingToSave) {
  TF_Titulo_Pagar_Detalhe& d = Edita();
  // The row is changed directly in the database while the detail has it in edit, so the new date
  // and rebate can reach the screen only through the refresh.
  fixture.Exec(
      "UPDATE ZUMAR_FIN__TITULO_PAGAR SET DATA_VENCIMENTO = '2026-12-30 00:00:00', "
      "ABATIMENTO = 100 WHERE SEQUENCIAL_TITULO_PAGAR = 3");
  // The count is taken just before the refresh and compared after it, so that any row the refresh
  // leaves behind in this table is noticed.
  const std::string clausulas = Banco("SELECT COUNT(*) FROM ZUMAR__CLAUSULA_IN");
  d.AtualizaRegistroTitulo();
  EXPECT_EQ(d.MainTable->State(), dsEdit);
  EXPECT_EQ(Campo("DATA_VENCIMENTO").AsDateTime(), Dia(30, 12));
  EXPECT_DOUBLE_EQ(Campo("ABATIMENTO").AsFloat(), 100);
  EXPECT_EQ(d.DBDateEdit3->Text(), "30/12/2026");
  // Values brought in by the refresh must not count as changes by the user, or closing would ask
  // about saving them.
  EXPECT_FALSE(d.MainTable->UpdatesPending());
  EXPECT_EQ(Banco("SELECT COUNT(*) FROM ZUMAR__CLAUSULA_IN"), clausulas);

  TCloseAction acao = caHide;
  // The qualified name calls the base form's close step itself, whatever the detail overrides.
  // With nothing pending it must show no message and leave the action at the caHide it was given.
  d.TF_DetailGrid2::FormClose(nullptr, acao);
  EXPECT_TRUE(usuario.Messages().empty());
  EXPECT_EQ(acao, caHide);
}

TEST_F(Vinculos, TheRefreshDropsAChangeNotSavedAndLocksTheTitleIdentity) {
  TF_Titulo_Pagar_Detalhe& d = Edita();
  // A value the posting rules would refuse is not posted by a re-read.
  Campo("VALOR").SetAsFloat(-5);
  Campo("ORIGEM").SetAsString("M");
  d.AtualizaRegistroTitulo();
  EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 18000);
  EXPECT_EQ(Campo("ORIGEM").AsString(), "D");
  EXPECT_TRUE(usuario.Messages().empty());
  // The controls have different types, so the list names their common base for the loop. The trace
  // gives the control's name when one is still enabled.
  for (TControl* c : std::initializer_list<TControl*>{
           d.RG_Origem, d.DBEdit20, d.b_Empresa, d.DBEdit15, d.B_Especie, d.DBEdit1, d.DBDateEdit2,
           d.DBDateEdit3, d.DBEdit4, d.b_indice, d.DBEdit7, d.DBEdit2, d.b_Fornecedor}) {
    SCOPED_TRACE(c->Name());
    EXPECT_FALSE(c->Enabled());
  }
  EXPECT_FALSE(d.TabSheet6->TabVisible());
}

TEST_F(Vinculos, AnAppliedTableWritesItsLinesAndCommitsThem) {
  TF_Titulo_Pagar_Detalhe& d = Edita();
  d.Edit2->SetText("1");
  // Leaving the edit looks up table 1 and puts its name in Label44; the confirmation below carries
  // the same name.
  d.Edit2Exit(d.Edit2);
  EXPECT_EQ(d.Label44->Caption(), "RATEIO PRODUÇÃO");
  // The answer must be queued before the click, because the question is asked inside it.
  usuario.Answer(mrYes);
  d.SpeedButton5Click(d.SpeedButton5);
  EXPECT_EQ(usuario.MessageTexts(),
            std::vector<std::string>{
                "Deseja incluir a Distribuição Financeira com base na Tabela RATEIO PRODUÇÃO?"});
  // No open transaction means that the lines read next are committed. Table 1 splits the 18,000.00
  // into 60% and 40%, that is 10,800 + 7,200, so nothing of the value is lost.
  EXPECT_FALSE(database.InTransaction());
  EXPECT_EQ(Custos(), "3101/10 10800; 3102/30 7200");
  EXPECT_EQ(d.MainTable->State(), dsEdit);
}

TEST_F(Vinculos, AFailingPackageWritesNoLine) {
  TF_Titulo_Pagar_Detalhe& d = Edita();
  // The trigger lets commitment 3101 in and stops at 3102, so the failure can come with part of
  // the apportionment already written. The unchanged lines below show that no part of it stays.
  fixture.Exec(
      "CREATE TRIGGER EMPENHO_BLOQUEADO BEFORE INSERT ON ZUMAR_FIN__CUSTO_TITULO_PAGAR "
      "WHEN NEW.CODIGO_EMPENHO = 3102 BEGIN SELECT RAISE(ABORT, 'Empenho bloqueado'); END");
  const std::string antes = Custos();
  // Edit2Exit is not called here or in the next test, so the click has to deal with the typed
  // number by itself.
  d.Edit2->SetText("1");
  usuario.Answer(mrYes);
  EXPECT_ANY_THROW(d.SpeedButton5Click(d.SpeedButton5));
  EXPECT_FALSE(database.InTransaction());
  EXPECT_EQ(Custos(), antes);
}

TEST_F(Vinculos, ATableThatIsNoNumberOrNamesNoneIsRefusedBeforeTheSave) {
  struct Caso {
    const char* name;
    const char* tabela;
  };
  // "1a" begins with the number of a real table, so a conversion that stopped at the first letter
  // would wrongly accept it.
  const Caso casos[] = {{"letters", "1a"}, {"no such table", "99"}};
  TF_Titulo_Pagar_Detalhe& d = Edita();
  // This unsaved note is the probe: the database still holding the old text at the end proves that
  // the refusal came before the title was saved.
  Campo("OBSERVACAO").SetAsString("AINDA NÃO GRAVADA");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    usuario.ClearMessages();
    d.Edit2->SetText(c.tabela);
    EXPECT_THROW(d.SpeedButton5Click(d.SpeedButton5), EAbort);
    EXPECT_EQ(usuario.MessageTexts(), std::vector<std::string>{kTabelaInvalida});
    EXPECT_EQ(d.Edit2->Text(), c.tabela);
  }
  EXPECT_EQ(
      Banco("SELECT OBSERVACAO FROM ZUMAR_FIN__TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 3"),
      "FRETES DE OUTUBRO");
}

TEST_F(Vinculos, LettersInTheTableEditAreToldAndStay) {
  TF_Titulo_Pagar_Detalhe& d = Edita();
  d.Edit2->SetText("abc");
  // Leaving the edit only tells the user and throws nothing, unlike the button, which ends in
  // EAbort with the same text.
  d.Edit2Exit(d.Edit2);
  EXPECT_EQ(usuario.MessageTexts(), std::vector<std::string>{kTabelaInvalida});
  EXPECT_EQ(d.Edit2->Text(), "abc");
  EXPECT_EQ(d.Label44->Caption(), "");
}

TEST_F(Vinculos, AnEmptyTableOnlySavesTheTitle) {
  TF_Titulo_Pagar_Detalhe& d = Edita();
  Campo("OBSERVACAO").SetAsString("GRAVADA ANTES DO RATEIO");
  const std::string antes = Custos();
  // With no table typed the click asks nothing and adds no line, but it still posts the title and
  // puts it back in edit.
  d.SpeedButton5Click(d.SpeedButton5);
  EXPECT_TRUE(usuario.Messages().empty());
  EXPECT_EQ(
      Banco("SELECT OBSERVACAO FROM ZUMAR_FIN__TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 3"),
      "GRAVADA ANTES DO RATEIO");
  EXPECT_EQ(Custos(), antes);
  EXPECT_EQ(d.MainTable->State(), dsEdit);
}

TEST_F(Vinculos, TheHistoryTabZeroesTodaysRateOfAPaidTitleOnlyWhileEditing) {
  struct Caso {
    const char* name;
    bool edita;
    bool zerada;
  };
  const Caso casos[] = {{"edited", true, true}, {"viewed", false, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    TF_Titulo_Pagar& l = Abre(2);  // paid in full
    TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
    d.MainTable = l.Q_TituloPagar;
    if (c.edita) d.MainTable->Edit();
    // These two checks guard the case: a title with something open, or a rate already 0, would
    // make the result below meaningless.
    ASSERT_DOUBLE_EQ(Campo("VALOR_ABERTO").AsFloat(), 0);
    const double cotacao = Campo("COTACAO_HOJE").AsFloat();
    ASSERT_NE(cotacao, 0);
    // The page is set and the change handler then called explicitly, so the handler finds
    // TabSheet3 as the active page.
    d.PageControl1->SetActivePage(d.TabSheet3);
    d.PageControl1Change(d.PageControl1);
    // In the viewed case the row is not in edit, so the rate must stay as it was read.
    EXPECT_EQ(Campo("COTACAO_HOJE").AsFloat(), c.zerada ? 0 : cotacao);
    d.PageControl1->SetActivePage(d.TabSheet1);
    d.MainTable->Cancel();
  }
}

TEST_F(Vinculos, TheOccurrenceMenuRunsOnlyAnEnabledButton) {
  TF_Titulo_Pagar_Detalhe& d = Edita();
  std::vector<std::string> clicados;
  // The button handlers are replaced by recorders, so no real occurrence is added or deleted and
  // the list shows which button each menu item reached.
  d.b_add_ocorrencia->OnClick = [&](TObject*) { clicados.push_back("Adiciona"); };
  d.b_del_ocorrencia->OnClick = [&](TObject*) { clicados.push_back("Exclui"); };
  d.Adiciona2->Click();
  d.Exclui2->Click();
  // With the button disabled the third menu click must add nothing, leaving two entries and not
  // three.
  d.b_del_ocorrencia->SetEnabled(false);
  d.Exclui2->Click();
  EXPECT_EQ(clicados, (std::vector<std::string>{"Adiciona", "Exclui"}));
}

TEST_F(Vinculos, InstallmentsNeedAValue) {
  TF_Titulo_Pagar_Detalhe& d = Edita();
  Campo("VALOR").Clear();
  d.b_parcelaClick(d.b_parcela);
  EXPECT_EQ(usuario.MessageTexts(), std::vector<std::string>{"Valor deve ser digitado !"});
  // The missing value stops the click before the generator window opens, and the flag that marks
  // generated installments stays 0.
  EXPECT_TRUE(usuario.ModalForms().empty());
  EXPECT_EQ(d.gerou_parcela, 0);
}

TEST_F(Vinculos, TheGeneratorGetsTheTitleAndTheListShowsTheInstallmentMadeOrTheTitle) {
  struct Caso {
    const char* name;
    double feita;  // the installment the generator made; 0: none
    int mostrada;
  };
  const Caso casos[] = {{"none made", 0, 3}, {"installment 5 made", 5, 5}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    TF_Titulo_Pagar_Detalhe& d = Edita();
    // The flag is cleared in each case because the click sets it to 1, and the page starts on
    // TabSheet3 so that ending on TabSheet1 shows a real change.
    d.gerou_parcela = 0;
    d.PageControl1->SetActivePage(d.TabSheet3);
    std::string parcelas, valor;
    // The starting values are the opposite of those expected, so the test fails if the callback
    // below never runs.
    int prazo = -1;
    bool contrato = true;
    // The callback must be registered before the click. It stands in for the user while the
    // generator is open, reading what the detail handed over and leaving the number of the
    // installment made.
    usuario.OnModal("TF_GerarParcelasContasPagar", [&](TCustomForm&) {
      TF_GerarParcelasContasPagar& g = *F_GerarParcelasContasPagar;
      parcelas = g.Edit1->Text();
      valor = g.Label7->Caption();
      prazo = g.AdrockRadioGroup1->ItemIndex();
      contrato = g.Label5->Visible() || g.DBText1->Visible();
      g.v_new_sequencial = c.feita;
    });
    d.b_parcelaClick(d.b_parcela);
    EXPECT_EQ(parcelas, "1");
    EXPECT_EQ(valor, "18.000,00");
    EXPECT_EQ(prazo, 2);
    EXPECT_FALSE(contrato);
    // When 5 is left in v_new_sequencial the list moves to title 5; with 0 it stays on title 3.
    // Either way the shown title is back in edit.
    EXPECT_EQ(Campo("SEQUENCIAL_TITULO_PAGAR").AsInteger(), c.mostrada);
    EXPECT_EQ(d.MainTable->State(), dsEdit);
    EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheet1);
    EXPECT_EQ(d.gerou_parcela, 1);
    d.MainTable->Cancel();
  }
}

TEST_F(Vinculos, ClosingAfterInstallmentsSearchesTheShownListAgainForOpenTitles) {
  TF_Titulo_Pagar& l = Cria();
  l.Show();
  // The boxes and the search text are set against what is expected later, so each check shows a
  // reset and not a default.
  l.CheckBox1->SetChecked(false);
  l.CheckBox2->SetChecked(true);
  l.Word_Search->SetText("CT-4410");
  Abre(3);
  F_Titulo_Pagar_Detalhe->PesquisaListaNovamente();
  EXPECT_TRUE(l.CheckBox1->Checked());
  EXPECT_FALSE(l.CheckBox2->Checked());
  EXPECT_FALSE(l.CheckBox3->Checked());
  EXPECT_EQ(l.Word_Search->Text(), "");
  // Abre(3) had opened the list on one title. The key back at 0 and more than one record show that
  // the new search is no longer tied to it.
  EXPECT_EQ(l.Q_TituloPagar->ParamByName("chave").AsFloat(), 0);
  EXPECT_TRUE(l.Q_TituloPagar->Active());
  EXPECT_GT(l.Q_TituloPagar->RecordCount(), 1);
}

}  // namespace
}  // namespace zumar::testing
