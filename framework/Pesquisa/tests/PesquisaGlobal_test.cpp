/*
 * Exercises the older search dialog, the sorting by a click on a grid title, and the creation and
 * release of the shared search forms. For the dialog a test writes the statement into Query, sets
 * ResultField and WordSearch to suit it, and then calls Open, with the user's steps scripted in
 * OnModal. Title clicks rewrite that same Query, so the bound search word has to survive each
 * change of its SQL.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Pesquisa/C_PesquisaGlobalXE.h"
#include "framework/Pesquisa/PesquisasGlobais.h"
#include "framework/Pesquisa/U_PesquisaGlobal.h"
#include "framework/Pesquisa/U_PesquisaGlobal2.h"
#include "framework/Pesquisa/U_PesquisaGlobal5.h"
#include "framework/Pesquisa/U_PesquisaGlobal5Report.h"
#include "framework/Pesquisa/tests/BancoPesquisa.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/User.h"

namespace zumar {
namespace {

using testing::BancoPesquisa;
using testing::Coluna1;

// WordSearch must agree with the statement: it is true only when the :wordsearch condition is
// added. The condition compares upper(nome), so the bound word has to be in upper case to match.
void Prepara(TF_PesquisaGlobal& d, bool palavra) {
  d.Query.SQL.Clear();
  d.Query.SQL.Add("SELECT Codigo_Banco \"Código\", Nome \"Banco\"");
  d.Query.SQL.Add("  FROM ZUMAR_FIN.Banco ");
  if (palavra) d.Query.SQL.Add(" WHERE upper(nome) like :wordsearch ");
  d.ResultField = 1;
  d.WordSearch = palavra;
}

struct CasoModo {
  const char* name;
  // Counts from 1; the test subtracts 1 to index its array of buttons.
  int botao;  // 1 Conteúdo, 2 Iniciado por, 3 Finalizado por
  const char* palavra;
  const char* valor;
  std::vector<int> codigos;
};

TEST(TF_PesquisaGlobal, ModeButtonsBindTheUpperCaseWord) {
  // The word is trimmed, put in upper case and given % signs by mode: " unibanco " becomes
  // %UNIBANCO%, while "co" with the third button becomes %CO and finds 237 and 341. The apostrophe
  // in "d'á" is not doubled, because the word is bound as a parameter and not written into the
  // SQL.
  const std::vector<CasoModo> casos = {
      {"conteúdo", 1, " unibanco ", "%UNIBANCO%", {341}},
      {"iniciado por", 2, "banco", "BANCO%", {1, 999}},
      {"finalizado por", 3, "co", "%CO", {237, 341}},
      {"apóstrofo como valor", 1, "d'á", "%D'Á%", {999}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    BancoPesquisa banco;
    auto d = CreateOwned<TF_PesquisaGlobal>();
    Prepara(*d, true);
    ScriptedUser user;
    std::vector<int> achados;
    std::string valor;
    user.OnModal([&](TCustomForm&) {
      EXPECT_EQ(d->Query.RecordCount(), 6);  // the empty word lists everything
      TRadioButton* botoes[] = {d->RadioButton1, d->RadioButton2, d->RadioButton3};
      botoes[c.botao - 1]->SetChecked(true);
      d->Word_Search->SetText(c.palavra);
      user::Click(d->B_Pesquisa);
      // The parameter is found although the statement spells it :wordsearch, as names are matched
      // without regard to case. It is read here, while the dialog is still open.
      valor = d->Query.ParamByName("WordSearch").AsString();
      achados = testing::Ordenados(Coluna1(d->Query));
      user::Click(d->B_Cancela);
    });
    EXPECT_TRUE(d->Open().IsNull());
    EXPECT_EQ(valor, c.valor);
    EXPECT_EQ(achados, c.codigos);
  }
}

TEST(TF_PesquisaGlobal, GetResultsReturnsTheChosenRowsColumns) {
  BancoPesquisa banco;
  auto d = CreateOwned<TF_PesquisaGlobal>();
  Prepara(*d, true);
  d->ResultField = 2;
  ScriptedUser user;
  user.OnModal([&](TCustomForm&) {
    d->Word_Search->SetText("itaú");
    user::Click(d->B_Pesquisa);
    user::Click(d->B_OK);
  });
  EXPECT_EQ(d->Open().AsString(), "Itaú Unibanco");
  // Query is already closed by now, so GetResults has to answer from values kept when the row was
  // accepted. Columns count from 1, and 3 is past the two selected.
  EXPECT_EQ(d->GetResults(1).AsInteger(), 341);
  EXPECT_EQ(d->GetResults(2).AsString(), "Itaú Unibanco");
  EXPECT_THROW(d->GetResults(3), EInvalidOperation);
  EXPECT_FALSE(d->Query.Active());
}

TEST(TF_PesquisaGlobal, WithoutWordSearchThePanelIsHidden) {
  BancoPesquisa banco;
  auto d = CreateOwned<TF_PesquisaGlobal>();
  Prepara(*d, false);
  ScriptedUser user;
  user.OnModal([&](TCustomForm&) {
    EXPECT_FALSE(d->Panel1->Visible());
    EXPECT_FALSE(d->Pesquisar1->Enabled());
    user::Click(d->B_Cancela);
  });
  EXPECT_TRUE(d->Open().IsNull());
  // A cancelled dialog has no chosen row, so even a valid column number is refused.
  EXPECT_THROW(d->GetResults(1), EInvalidOperation);
}

TEST(CliqueTituloPesquisa, SortsAscendingThenDescending) {
  BancoPesquisa banco;
  auto d = CreateOwned<TF_PesquisaGlobal>();
  Prepara(*d, true);
  ScriptedUser user;
  std::vector<int> primeiro, segundo, terceiro;
  std::string depoisDoSegundo;
  user.OnModal([&](TCustomForm&) {
    d->RadioButton2->SetChecked(true);
    d->Word_Search->SetText("b");
    user::Click(d->B_Pesquisa);
    // Column 1 is the second one, "Banco". The prefix "b" leaves three rows, and they must stay
    // the same three through all the sorts.
    d->DBGrid1->TitleClick(1);
    primeiro = Coluna1(d->Query);
    d->DBGrid1->TitleClick(1);
    segundo = Coluna1(d->Query);
    depoisDoSegundo = d->Query.SQL.Text();
    d->DBGrid1->TitleClick(1);
    terceiro = Coluna1(d->Query);
    user::Click(d->B_Cancela);
  });
  d->Open();
  EXPECT_EQ(primeiro, (std::vector<int>{999, 1, 237}));
  EXPECT_EQ(segundo, (std::vector<int>{237, 1, 999}));
  EXPECT_EQ(terceiro, primeiro);
  // The sort puts the statement together again: the keyword comes back in lower case and the order
  // follows the condition on the same line. The third click returns to ascending order.
  EXPECT_NE(depoisDoSegundo.find(" where upper(nome) like :wordsearch order by \"Banco\" DESC"),
            std::string::npos);
  EXPECT_TRUE(user.Messages().empty());
}

TEST(CliqueTituloPesquisa, AFailingStatementIsUndoneWithTheFilterMessage) {
  BancoPesquisa banco;
  auto d = CreateOwned<TF_PesquisaGlobal>();
  Prepara(*d, true);
  // The query is opened without the dialog, so the word is bound by hand, already in its final
  // form.
  d->Query.ParamByName("wordsearch").SetAsString("%CO");
  d->Query.Open();
  const std::string antes = d->Query.SQL.Text();
  // The grid gets a column the statement does not have, so ordering by it must fail. The old SQL
  // is then put back and reopened with %CO still bound, which is why 237 and 341 are found again.
  TColumn* inexistente = d->DBGrid1->AddColumn("Inexistente");
  ScriptedUser user;
  EXPECT_THROW(CliqueTituloPesquisa(*d->DBGrid1, inexistente), EAbort);
  EXPECT_EQ(user.MessageTexts(), std::vector<std::string>{"Erro no filtro!"});
  EXPECT_EQ(d->Query.SQL.Text(), antes);
  EXPECT_TRUE(d->Query.Active());
  EXPECT_EQ(testing::Ordenados(Coluna1(d->Query)), (std::vector<int>{237, 341}));
}

TEST(PesquisasGlobais, CreatedAtStartUpAndFreedInOrder) {
  auto dono = CreateOwned<TComponent>();
  CriaPesquisasGlobais(dono.get());
  CriaPesquisaGlobal5Report(dono.get());
  CriaPesquisaGlobalXE(dono.get());
  ASSERT_NE(F_PesquisaGlobal, nullptr);
  ASSERT_NE(F_PesquisaGlobal2, nullptr);
  ASSERT_NE(F_PesquisaGlobal5, nullptr);
  ASSERT_NE(F_PesquisaGlobalXE, nullptr);
  EXPECT_EQ(F_PesquisaGlobal5Report->Owner(), dono.get());
  // These two calls release four of the five forms and set their pointers to null.
  // F_PesquisaGlobal5Report is left to its owner, so it is the one component still counted, and
  // its pointer becomes null when the owner goes.
  LiberaPesquisasGlobais();
  LiberaPesquisaGlobalXE();
  EXPECT_EQ(F_PesquisaGlobal, nullptr);
  EXPECT_EQ(F_PesquisaGlobal2, nullptr);
  EXPECT_EQ(F_PesquisaGlobal5, nullptr);
  EXPECT_EQ(F_PesquisaGlobalXE, nullptr);
  EXPECT_NE(F_PesquisaGlobal5Report, nullptr);
  EXPECT_EQ(dono->ComponentCount(), 1);
  dono.reset();
  EXPECT_EQ(F_PesquisaGlobal5Report, nullptr);
  LiberaPesquisasGlobais();  // nothing left to free
}

}  // namespace
}  // namespace zumar
