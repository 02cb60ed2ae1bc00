/*
 * Runs two filter dialogs against a test database. TF_FiltroGlobal2 writes the criteria into the
 * SQL of the TQuery it is given, while TF_FiltroGlobal returns a new statement that the caller has
 * to run. Where a dialog is shown, the OnModal script must be installed before Filtro is called,
 * because the script adds the criteria and clicks a button from inside that call. Each test builds
 * its BancoPesquisa before it opens a query and keeps it alive until the queries are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Pesquisa/U_FiltroGlobal.h"
#include "framework/Pesquisa/U_FiltroGlobal2.h"
#include "framework/Pesquisa/tests/BancoPesquisa.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/User.h"

namespace zumar {
namespace {

using pesquisa::TCriterio;
using testing::BancoPesquisa;
using testing::Coluna1;
using testing::Ordenados;

using Linhas = std::vector<std::string>;

// A list's statement with the markers, as the newer list screens keep it.
const Linhas kTitulos = {
    "SELECT * FROM (select sequencial_titulo_pagar SEQ, data_vencimento VENCIMENTO, valor VALOR, "
    "decode(sequencial_titulo_pagar, 2, 'D''Ávila', 'Outro') NOME from zumar_fin.titulo_pagar "
    "where valor > :MINIMO) ",
    "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY SEQ DESC"};

// The statement in kTitulos contains :MINIMO, so the parameter needs a value before Open. With 0
// the rows come back as SEQ 3, 2, 1.
void AbreTitulos(TQuery& q) {
  q.SQL.SetLines(kTitulos);
  q.ParamByName("MINIMO").SetAsFloat(0);
  q.Open();
}

// Call this from the OnModal script, while the dialog has its criteria open. Append starts a row
// that already holds default values, so all five fields are written, empty strings included, and
// Post then completes the row.
void Acrescenta(TF_FiltroGlobal2& d, const TCriterio& c) {
  d.Q_Criterio.Append();
  d.Q_Criterio.FieldByName("CONECTOR").SetAsString(c.Conector);
  d.Q_Criterio.FieldByName("CAMPO").SetAsString(c.Campo);
  d.Q_Criterio.FieldByName("OPERADOR").SetAsString(c.Operador);
  d.Q_Criterio.FieldByName("VALOR1").SetAsString(c.Valor1);
  d.Q_Criterio.FieldByName("VALOR2").SetAsString(c.Valor2);
  d.Q_Criterio.Post();
}

struct CasoFiltro {
  const char* name;
  // Joined in this order. The connector of the first criterion does not reach the SQL, so its "E"
  // is only a filler.
  std::vector<TCriterio> criterios;
  std::vector<int> linhas;  // SEQ of the filtered rows, in the list's order
};

TEST(TF_FiltroGlobal2, CriteriaFilterTheListOnTheDatabase) {
  // SEQ 2 is the row named D'Ávila and the other two are Outro, so CONTENDO "tr" finds 3 and 1 and
  // NULO finds nothing. VALOR above 99,5 holds for 2 and 1, which leaves 3 as the only row with
  // SEQ above 1 and VALOR below 100. The DENTRO text mixes a blank and a quoted item; 9 is no
  // row's SEQ, so 3 and 1 remain.
  const std::vector<CasoFiltro> casos = {
      {"sem critério", {}, {3, 2, 1}},
      {"igual com apóstrofo", {{"E", "NOME", "IGUAL", "D'Ávila", ""}}, {2}},
      {"entre datas", {{"E", "VENCIMENTO", "ENTRE", "01/01/2026", "31/01/2026"}}, {2, 1}},
      {"maior que número com vírgula", {{"E", "VALOR", "MAIOR", "99,5", ""}}, {2, 1}},
      {"dentro de três itens", {{"E", "SEQ", "DENTRO", "1, 3,'9'", ""}}, {3, 1}},
      {"ou", {{"E", "SEQ", "IGUAL", "1", ""}, {"OU", "SEQ", "IGUAL", "3", ""}}, {3, 1}},
      {"e", {{"E", "SEQ", "MAIOR", "1", ""}, {"E", "VALOR", "MENOR", "100", ""}}, {3}},
      {"contendo", {{"E", "NOME", "CONTENDO", "tr", ""}}, {3, 1}},
      {"nulo", {{"E", "NOME", "NULO", "", ""}}, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    BancoPesquisa banco;
    TQuery lista("Data_Base");
    AbreTitulos(lista);
    // Moving MINIMO from 0 to 50 after the first Open makes the later check meaningful: the filter
    // must carry the current value over when it changes the SQL, not fall back to an earlier one.
    lista.ParamByName("MINIMO").SetAsFloat(50);
    lista.Close();
    lista.Open();
    auto d = CreateOwned<TF_FiltroGlobal2>();
    ScriptedUser user;
    user.OnModal([&](TCustomForm&) {
      for (const TCriterio& criterio : c.criterios) Acrescenta(*d, criterio);
      user::Click(d->B_OK);
    });
    d->Filtro(lista);
    EXPECT_TRUE(d->OK);
    EXPECT_TRUE(user.Messages().empty());
    EXPECT_TRUE(lista.Active());
    // Compared unsorted, because the filter must keep the list's own descending order.
    EXPECT_EQ(Coluna1(lista), c.linhas);
    EXPECT_EQ(lista.ParamByName("MINIMO").AsFloat(), 50.0);
    // The WHERE lines go between the two markers, so the ORDER BY line has to stay last.
    EXPECT_EQ(lista.SQL.Lines().back(), "ORDER BY SEQ DESC");
    EXPECT_EQ(d->ParametersValues.Count(), 0);
  }
}

TEST(TF_FiltroGlobal2, WritesOneLinePerCriterionWithItsParameters) {
  BancoPesquisa banco;
  TQuery lista("Data_Base");
  AbreTitulos(lista);
  auto d = CreateOwned<TF_FiltroGlobal2>();
  ScriptedUser user;
  user.OnModal([&](TCustomForm&) {
    Acrescenta(*d, {"E", "VENCIMENTO", "ENTRE", "01/01/2026", "31/01/2026"});
    Acrescenta(*d, {"OU", "SEQ", "DENTRO", "1,2", ""});
    user::Click(d->B_OK);
  });
  d->Filtro(lista);
  // The first criterion loses its connector and the second turns "OU" into OR. Parameter names
  // carry the value's number and then the criterion's: VALOR2_1 is the second value of criterion
  // 1. A DENTRO list adds the item's position, so "1,2" in criterion 2 becomes VALOR1_2_1 and
  // VALOR1_2_2.
  EXPECT_EQ(lista.SQL.Lines(), (Linhas{kTitulos[0], "/* Clausula WHERE */", "WHERE ",
                                       "  \"VENCIMENTO\" BETWEEN :VALOR1_1 AND :VALOR2_1",
                                       "OR  \"SEQ\" IN (:VALOR1_2_1, :VALOR1_2_2)",
                                       "/* Clausula ORDER BY */", "ORDER BY SEQ DESC"}));
  // The type follows the column: a value for VENCIMENTO is bound as a date, not as text.
  EXPECT_EQ(lista.ParamByName("VALOR1_1").DataType, ftDateTime);
  EXPECT_EQ(lista.ParamByName("VALOR1_2_2").AsString(), "2");
}

TEST(TF_FiltroGlobal2, AFailingTestLeavesTheListUntouched) {
  BancoPesquisa banco;
  TQuery lista("Data_Base");
  AbreTitulos(lista);
  auto d = CreateOwned<TF_FiltroGlobal2>();
  ScriptedUser user;
  user.OnModal([&](TCustomForm&) {
    // No column of the list has this name, so the filtered statement cannot run. The dialog
    // reports that with a message and Filtro returns normally, unlike the bad date in the next
    // test.
    Acrescenta(*d, {"E", "INEXISTENTE", "IGUAL", "1", ""});
    user::Click(d->B_OK);
  });
  d->Filtro(lista);
  EXPECT_FALSE(d->OK);
  EXPECT_EQ(user.MessageTexts(), std::vector<std::string>{"Erro no Critério de Seleção!"});
  EXPECT_EQ(user.Messages()[0].Type, mtError);
  EXPECT_EQ(lista.SQL.Lines(), kTitulos);
  EXPECT_TRUE(lista.Active());
  EXPECT_EQ(Coluna1(lista), (std::vector<int>{3, 2, 1}));
}

TEST(TF_FiltroGlobal2, AValueThatIsNoDateStopsWithTheDateMessage) {
  BancoPesquisa banco;
  TQuery lista("Data_Base");
  AbreTitulos(lista);
  auto d = CreateOwned<TF_FiltroGlobal2>();
  ScriptedUser user;
  user.OnModal([&](TCustomForm&) {
    // Only the second value is wrong, since January has no day 32, so both ends of ENTRE must be
    // checked. EAbort leaves Filtro after the message, and the list must still be open with its
    // old SQL.
    Acrescenta(*d, {"E", "VENCIMENTO", "ENTRE", "01/01/2026", "32/01/2026"});
    user::Click(d->B_OK);
  });
  EXPECT_THROW(d->Filtro(lista), EAbort);
  EXPECT_EQ(user.MessageTexts(),
            std::vector<std::string>{"Data Inválida!\n\rFormato válido : DD/MM/AAAA"});
  EXPECT_EQ(lista.SQL.Lines(), kTitulos);
  EXPECT_TRUE(lista.Active());
  EXPECT_FALSE(d->OK);
}

TEST(TF_FiltroGlobal2, CancelChangesNothing) {
  BancoPesquisa banco;
  TQuery lista("Data_Base");
  AbreTitulos(lista);
  auto d = CreateOwned<TF_FiltroGlobal2>();
  ScriptedUser user;
  user.OnModal([&](TCustomForm&) {
    // This criterion is valid and would leave only SEQ 1, so seeing all three rows afterwards
    // shows that it was dropped.
    Acrescenta(*d, {"E", "SEQ", "IGUAL", "1", ""});
    user::Click(d->B_Cancela);
  });
  d->Filtro(lista);
  EXPECT_FALSE(d->OK);
  EXPECT_EQ(lista.SQL.Lines(), kTitulos);
  EXPECT_EQ(Coluna1(lista), (std::vector<int>{3, 2, 1}));
}

TEST(TF_FiltroGlobal2, NewRowsAndOperatorChoicesKeepTheRowConsistent) {
  BancoPesquisa banco;
  TQuery lista("Data_Base");
  AbreTitulos(lista);
  auto d = CreateOwned<TF_FiltroGlobal2>();
  ScriptedUser user;
  user.OnModal([&](TCustomForm&) {
    // A new row starts with the connector E, the operator IGUAL and the list's first column, here
    // SEQ.
    d->Q_Criterio.Append();
    EXPECT_EQ(d->Q_Criterio.FieldByName("CONECTOR").AsString(), "E");
    EXPECT_EQ(d->Q_Criterio.FieldByName("OPERADOR").AsString(), "IGUAL");
    EXPECT_EQ(d->Q_Criterio.FieldByName("CAMPO").AsString(), "SEQ");
    d->Q_Criterio.FieldByName("VALOR1").SetAsString("1");
    d->Q_Criterio.FieldByName("VALOR2").SetAsString("2");
    d->Q_Criterio.Post();
    // MAIOR takes one value, so choosing it clears VALOR2 and keeps VALOR1. Each edit is clicked
    // before its ReadOnly is read, as a user entering it would do.
    user::Choose(d->DBComboBox2, d->DBComboBox2->Items().IndexOf("MAIOR"));
    EXPECT_EQ(d->Q_Criterio.FieldByName("VALOR1").AsString(), "1");
    EXPECT_EQ(d->Q_Criterio.FieldByName("VALOR2").AsString(), "");
    user::Click(d->DBEdit2);
    EXPECT_TRUE(d->DBEdit2->ReadOnly());
    // NULO takes no value at all, so VALOR1 is cleared as well. ENTRE then needs two values and
    // opens both edits again.
    user::Choose(d->DBComboBox2, d->DBComboBox2->Items().IndexOf("NULO"));
    EXPECT_EQ(d->Q_Criterio.FieldByName("VALOR1").AsString(), "");
    user::Click(d->DBEdit1);
    EXPECT_TRUE(d->DBEdit1->ReadOnly());
    user::Choose(d->DBComboBox2, d->DBComboBox2->Items().IndexOf("ENTRE"));
    user::Click(d->DBEdit1);
    EXPECT_FALSE(d->DBEdit1->ReadOnly());
    user::Click(d->DBEdit2);
    EXPECT_FALSE(d->DBEdit2->ReadOnly());
    user::Click(d->B_Cancela);
  });
  d->Filtro(lista);
  EXPECT_EQ(d->DBComboBox1->Items().Items(), (Linhas{"SEQ", "VENCIMENTO", "VALOR", "NOME"}));
}

// The older dialog over the bank list, as the older list screen prepares it.
struct FiltroAntigo {
  // The constructor opens the list, so a BancoPesquisa must exist before a FiltroAntigo is built.
  // SQL_MAINTABLE gets the same text as the query, since the dialog builds its statement around
  // it.
  FiltroAntigo() : d(CreateOwned<TF_FiltroGlobal>()), lista("Data_Base") {
    lista.SQL.SetText(kBase);
    lista.Open();
    d->SQL_MAINTABLE = kBase;
  }
  static constexpr const char* kBase = "select codigo_banco CODIGO, nome NOME from zumar_fin.banco";
  // Runs the returned statement as the list screen does.
  std::vector<int> Aplica(const std::string& comando) {
    lista.SQL.SetText(comando);
    lista.Open();
    // Sorted, so that a statement without ORDER BY can be compared too.
    return Ordenados(Coluna1(lista));
  }
  Owned<TF_FiltroGlobal> d;
  TQuery lista;
};

TEST(TF_FiltroGlobal, HiddenModeTestsThenReturnsTheStatement) {
  BancoPesquisa banco;
  FiltroAntigo f;
  // Passing true shows no form, so these controls are filled by hand before the call. The memo and
  // CONDICAO_EXTRA each get their own parentheses, which keeps an OR in one from mixing with the
  // AND between them. Code 999 also begins with B, but CODIGO < 500 drops it, leaving 237 and 1 by
  // descending name.
  f.d->MemoWhere->SetText("\"NOME\" like 'B%'");
  f.d->CONDICAO_EXTRA = "CODIGO < 500";
  f.d->ListFieldOrderSelect->Items().Add("NOME desc");
  const std::string comando = f.d->Filtro(f.lista, true);
  EXPECT_EQ(
      comando,
      "SELECT * FROM ( select codigo_banco CODIGO, nome NOME from zumar_fin.banco) X where "
      "(\"NOME\" like 'B%') AND (CODIGO < 500)/* Clausula ORDER BY */ order by \"NOME\" desc");
  EXPECT_EQ(f.d->ListFieldOrder->Items().Items(), (Linhas{"CODIGO"}));
  f.lista.SQL.SetText(comando);
  f.lista.Open();
  EXPECT_EQ(Coluna1(f.lista), (std::vector<int>{237, 1}));
}

TEST(TF_FiltroGlobal, RefusesConditionsThatLeaveTheirParentheses) {
  const std::vector<const char*> casos = {
      "1 = 1) UNION SELECT codigo_banco, nome FROM zumar_fin.banco WHERE (1 = 1",
      "1 = 1; DELETE FROM zumar_fin.banco",
      "1 = 1 --",
      "\"INEXISTENTE\" = 1",
  };
  for (const char* memo : casos) {
    SCOPED_TRACE(memo);
    BancoPesquisa banco;
    FiltroAntigo f;
    f.d->MemoWhere->SetText(memo);
    ScriptedUser user;
    EXPECT_THROW(f.d->Filtro(f.lista, true), EAbort);
    ASSERT_EQ(user.Messages().size(), 1u);
    // A match at position 0 means the text begins with this prefix; what follows it is left open.
    EXPECT_EQ(user.Messages()[0].Text.rfind(
                  "Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r", 0),
              0u);
    // All six banks must still be there, which shows that the DELETE did not run.
    EXPECT_EQ(banco.fixture.Real("SELECT COUNT(*) FROM ZUMAR_FIN__BANCO"), 6.0);
  }
}

TEST(TF_FiltroGlobal, CancelReturnsTheUnchangedStatement) {
  BancoPesquisa banco;
  FiltroAntigo f;
  f.d->MemoWhere->SetText("CODIGO = 1");
  ScriptedUser user;
  user.OnModal([&](TCustomForm&) { user::Click(f.d->B_Cancela); });
  EXPECT_EQ(f.d->Filtro(f.lista, false), f.lista.SQL.Text());
}

TEST(TF_FiltroGlobal, PromptValuesAreQuotedLiterals) {
  BancoPesquisa banco;
  FiltroAntigo f;
  ScriptedUser user;
  user.OnModal([&](TCustomForm&) {
    user::Choose(f.d->ListFieldWhere, 1);
    // The typed text answers the prompt that the next button opens, so it has to be queued before
    // the click.
    user.Type("Banco D'Ávila");
    user::Click(f.d->SpeedButton3);
    user::Click(f.d->SpeedButton8);
    user.Type("Ita'");
    user::Click(f.d->SpeedButton7);
    user::Click(f.d->B_OK);
  });
  const std::string comando = f.d->Filtro(f.lista, false);
  EXPECT_EQ(f.d->MemoWhere->Text(), " \"NOME\" = 'Banco D''Ávila' OR  \"NOME\" like 'Ita''%'");
  // The second condition needs an apostrophe after "Ita", so "Itaú Unibanco" does not match and
  // only 999 is left.
  EXPECT_EQ(f.Aplica(comando), (std::vector<int>{999}));
  EXPECT_EQ(user.Prompts()[0].Caption, "Valor igual a");
  EXPECT_EQ(user.Prompts()[1].Caption, "Iniciado por");
}

TEST(TF_FiltroGlobal, ButtonsWithoutAColumnOrWithABadDateRefuse) {
  BancoPesquisa banco;
  FiltroAntigo f;
  // A hidden run fills the column lists but selects nothing, which is the state the two buttons
  // are tried in. SpeedButton3 answers with a message alone, SpeedButton11 with an exception.
  f.d->Filtro(f.lista, true);
  ScriptedUser user;
  f.d->SpeedButton3->Click();
  EXPECT_EQ(user.MessageTexts(), std::vector<std::string>{"Selecione um campo disponível!"});
  EXPECT_THROW(f.d->SpeedButton11->Click(), Exception);

  TQuery titulos("Data_Base");
  titulos.SQL.SetLines(kTitulos);
  titulos.ParamByName("MINIMO").SetAsFloat(0);
  titulos.Open();
  // The same dialog now moves to another list, so SQL_MAINTABLE has to change together with the
  // query. Item 1 of the refilled column list is VENCIMENTO.
  f.d->SQL_MAINTABLE = kTitulos[0];
  f.d->Filtro(titulos, true);
  f.d->ListFieldWhere->SetItemIndex(1);
  user.ClearMessages();
  user.Type("31/02/2026");
  EXPECT_THROW(f.d->SpeedButton3->Click(), EAbort);
  EXPECT_EQ(user.MessageTexts(),
            std::vector<std::string>{"Data Inválida!\n\rEstilo válido : DD/MM/AAAA"});
  user.Type("05/01/2026");
  f.d->SpeedButton15->Click();
  EXPECT_EQ(f.d->MemoWhere->Text(), " \"VENCIMENTO\" >= TO_DATE('05/01/2026', 'DD-MM-YYYY')");
  const std::string comando = f.d->Filtro(titulos, true);
  EXPECT_EQ(f.d->ParametersCount, 1);
  EXPECT_EQ(f.d->ParametersValues[0].Nome, "MINIMO");
  titulos.SQL.SetText(comando);
  // The returned statement still contains :MINIMO, so the caller supplies its value before
  // opening.
  titulos.ParamByName("MINIMO").SetAsFloat(0);
  titulos.Open();
  EXPECT_EQ(Ordenados(Coluna1(titulos)), (std::vector<int>{1, 2, 3}));
}

TEST(TF_FiltroGlobal, OrderPageMovesColumnsBothWays) {
  BancoPesquisa banco;
  FiltroAntigo f;
  // A column already chosen for ordering is left out of the available list, here with quotes
  // around its name and in the hidden mode test with a "desc" after it.
  f.d->ListFieldOrderSelect->Items().Add("\"NOME\"");
  f.d->Filtro(f.lista, true);
  EXPECT_EQ(f.d->ListFieldOrder->Items().Items(), (Linhas{"CODIGO"}));
  f.d->ckDesc->SetChecked(true);
  f.d->ListFieldOrder->SetItemIndex(0);
  f.d->B_adiciona->Click();
  EXPECT_EQ(f.d->ListFieldOrderSelect->Items().Items(), (Linhas{"\"NOME\"", "CODIGO desc"}));
  // The "desc" belongs to the ordering entry only: moving the column back must give plain CODIGO,
  // even though ckDesc is still checked.
  f.d->ListFieldOrderSelect->SetItemIndex(1);
  f.d->B_Remove->Click();
  EXPECT_EQ(f.d->ListFieldOrder->Items().Items(), (Linhas{"CODIGO"}));
  EXPECT_EQ(f.d->ListFieldOrderSelect->Items().Items(), (Linhas{"\"NOME\""}));
}

}  // namespace
}  // namespace zumar
