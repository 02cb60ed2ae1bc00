/*
 * Tests the older list window through a small descendant that supplies its own query, update
 * object, data source and grid. The window is created and shown against a prepared table, and the
 * tests then check the buttons left by the user's rights, sorting by title, filtering, refreshing
 * one row, printing and the Enter key. Filtering goes through a globally registered function,
 * which FiltroFalso replaces with canned answers while it records each request. Anything that must
 * affect the first opening, such as rights, statement or parameters, is set before Show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Forms/C_EntryGrid2.h"
#include "framework/Forms/Filtros.h"
#include "framework/Forms/tests/Tela.h"
#include "framework/Relatorios/U_Listagem.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TDataSource.h"
#include "platform/report/Report.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/User.h"

namespace zumar {
namespace {

using testing::Banco;
using Textos = std::vector<std::string>;

class TF_TesteLista2 : public TF_EntryGrid2 {
 public:
  // The base window works through MainTable, so the query declared here has to be assigned to it.
  // The members below are already constructed when this body runs.
  explicit TF_TesteLista2(TComponent* AOwner) : TF_EntryGrid2(AOwner) {
    SetCaption("Antigos");
    testing::PreparaTabela(Q_Lista, UPD_Lista);
    Q_Lista.DatabaseName = "Data_Base";
    Q_Lista.CachedUpdates = true;
    Q_Lista.UpdateObject = &UPD_Lista;
    // Counts openings, so a test can tell a query left alone from one that was closed and opened
    // again with the same rows.
    Q_Lista.AfterOpen = [this](TDataSet&) { ++aberturas; };
    MainTable = &Q_Lista;
    DBGrid1 = Create<TDBGrid>(this);
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetParent(this);
    DBGrid1->SetDataSource(&DS_Lista);
    DBGrid1->AddColumn("ID");
    DBGrid1->AddColumn("NOME");
  }
  // The handler captures this window and changes its counter, so it is removed before the members
  // are destroyed.
  ~TF_TesteLista2() override { Q_Lista.AfterOpen = nullptr; }
  TUpdateSQL UPD_Lista;
  TQuery Q_Lista;
  TDataSource DS_Lista{&Q_Lista};
  TDBGrid* DBGrid1;
  int aberturas = 0;
};

class Lista2Test : public ::testing::Test {
 protected:
  // Tests that need another statement or parameter create the window themselves and change the
  // query before calling Show.
  TF_TesteLista2* Mostra() {
    auto* lista = Create<TF_TesteLista2>(&Application());
    lista->Show();
    return lista;
  }
  // Moves the query's own cursor and leaves it at the end, so a test that needs a certain row has
  // to locate it afterwards.
  static Textos Nomes(TQuery& q) {
    Textos nomes;
    for (q.First(); !q.Eof(); q.Next()) nomes.push_back(q.FieldByName("NOME").AsString());
    return nomes;
  }
  Banco banco;
};

TEST_F(Lista2Test, RightsSetTheButtonsAndWithoutUpdateAlterBecomesView) {
  struct Case {
    const char* name;
    // These are denials: 1 takes the right away and 0 leaves it.
    int no_insert, no_update, no_delete;
    bool novo, exclui;
    const char* altera;
  };
  const std::vector<Case> cases = {
      {"every right", 0, 0, 0, true, true, "&Altera"},
      {"no insert", 1, 0, 0, false, true, "&Altera"},
      {"no update", 0, 1, 0, true, true, "&Visualiza"},
      {"no delete", 0, 0, 1, true, false, "&Altera"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    banco.Direitos(c.no_insert, c.no_update, c.no_delete);
    auto* lista = Mostra();
    EXPECT_EQ(lista->B_Novo->Enabled(), c.novo);
    EXPECT_EQ(lista->Novo1->Enabled(), c.novo);
    EXPECT_EQ(lista->B_Exclui->Enabled(), c.exclui);
    EXPECT_EQ(lista->Exclui1->Enabled(), c.exclui);
    EXPECT_EQ(lista->B_Altera->Caption(), c.altera);
    // Alter stays enabled in each case; losing the update right changes its caption to a view
    // instead.
    EXPECT_TRUE(lista->B_Altera->Enabled());
    EXPECT_TRUE(lista->MainTable->Active());
    Free(lista);
  }
}

TEST_F(Lista2Test, ClickingTheSameTitleSortsAscendingThenDescendingThenAscending) {
  auto* lista = Mostra();
  std::vector<Textos> ordens;
  std::vector<std::string> ultimas;
  // The first click sorts ascending, the second descending, the third ascending again. The last
  // line of the statement holds both the clause and a comment with the direction in use.
  for (int i = 0; i < 3; ++i) {
    lista->OnCliqueTitulo(lista->DBGrid1->Columns(1));
    ordens.push_back(Nomes(lista->Q_Lista));
    ultimas.push_back(lista->Q_Lista.SQL.Lines().back());
  }
  EXPECT_EQ(ordens, (std::vector<Textos>{
                        {"dois", "três", "um"}, {"um", "três", "dois"}, {"dois", "três", "um"}}));
  EXPECT_EQ(ultimas, (Textos{"ORDER BY \"NOME\" ASC /* ORDER ASC */",
                             "ORDER BY \"NOME\" DESC /* ORDER DESC */",
                             "ORDER BY \"NOME\" ASC /* ORDER ASC */"}));
  EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, "\"NOME\"");
}

TEST_F(Lista2Test, AQueryWithoutTheOrderMarkerIsWrappedBeforeSorting) {
  auto* lista = Create<TF_TesteLista2>(&Application());
  lista->Q_Lista.SQL.SetText("SELECT ID, NOME, VALOR FROM ZUMAR.TESTE_TELA");
  lista->Show();
  // The statement has no order marker, so it becomes the subselect X, followed by the marker and
  // the new clause. Called directly, this function leaves the window's remembered order empty.
  CliqueTituloGrid(*lista->DBGrid1, lista->DBGrid1->Columns(1));
  EXPECT_EQ(lista->Q_Lista.SQL.Lines(),
            (Textos{"SELECT * FROM (SELECT ID, NOME, VALOR FROM ZUMAR.TESTE_TELA", ") X",
                    "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
  EXPECT_EQ(Nomes(lista->Q_Lista), (Textos{"dois", "três", "um"}));
  EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, "");
}

// Serves as the registered filter for as long as it lives. The registered function captures this
// object, so the destructor has to replace it with an empty one.
class FiltroFalso {
 public:
  FiltroFalso() {
    RegistraFiltroCondicao([this](TQuery& q, const PedidoFiltroCondicao& p) {
      pedidos.push_back(p);
      RespostaFiltroCondicao r = resposta;
      // An answer without a statement returns the query's current text, which means no change.
      if (r.SQL.empty()) r.SQL = q.SQL.Text();
      return r;
    });
  }
  ~FiltroFalso() { RegistraFiltroCondicao({}); }
  std::vector<PedidoFiltroCondicao> pedidos;
  RespostaFiltroCondicao resposta;
};

TEST_F(Lista2Test, FilteringToTheSameStatementIgnoringCaseLeavesTheQueryUntouched) {
  auto* lista = Mostra();
  FiltroFalso filtro;
  std::string mesmo = lista->Q_Lista.SQL.Text();
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // accented letters can have as plain char.
  for (auto& ch : mesmo) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  filtro.resposta = {.SQL = mesmo, .Criterio = "NOME = 'x'", .OrderBy = "\"ID\""};
  // Read after Show, which has already opened the query, so only an opening caused by the filter
  // would change it.
  const int antes = lista->aberturas;
  user::Click(lista->B_Filtro);
  EXPECT_EQ(lista->aberturas, antes);
  EXPECT_TRUE(lista->Q_Lista.Active());
  EXPECT_EQ(lista->ULTIMO_CRITERIO_Filtro, "");
}

TEST_F(Lista2Test, FilteringRunsTheNewStatementWithBoundValuesAndRemembersItsTexts) {
  auto* lista = Mostra();
  FiltroFalso filtro;
  filtro.resposta = {.SQL =
                         "SELECT ID, NOME, VALOR FROM ZUMAR.TESTE_TELA\n"
                         "WHERE VALOR >= :P1\n",
                     .Parametros = {{"P1", ftFloat, Variant(10.0)}},
                     .Criterio = "VALOR >= 10",
                     .OrderBy = "\"VALOR\"",
                     .CondicaoExtra = "ignorada"};
  user::Click(lista->B_Filtro);
  // Binding 10 to P1 drops "três", whose value is lower, and keeps the other two rows.
  EXPECT_EQ(Nomes(lista->Q_Lista), (Textos{"um", "dois"}));
  EXPECT_EQ(lista->GetCriterioFiltro(), "VALOR >= 10");
  EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, "\"VALOR\"");
  // The answer named an extra condition, but a run from the button does not store it; the
  // AplicaFiltro call below stores its own.
  EXPECT_EQ(lista->ULTIMA_CONDICAO_EXTRA, "");
  ASSERT_EQ(filtro.pedidos.size(), 1u);
  EXPECT_TRUE(filtro.pedidos[0].Mostra);
  // The main statement is still the one the filter started from, not the filtered one now in the
  // query.
  EXPECT_EQ(filtro.pedidos[0].SQLInicial, lista->GetSQLPrincipal());
  // Applied in code with an extra condition, the dialog stays hidden and the
  // condition is kept for the next run.
  filtro.resposta.SQL += "AND ID > 1\n";
  filtro.resposta.CondicaoExtra = "ID > 1";
  lista->AplicaFiltro("ID > 1");
  EXPECT_EQ(Nomes(lista->Q_Lista), (Textos{"dois"}));
  EXPECT_FALSE(filtro.pedidos[1].Mostra);
  EXPECT_EQ(filtro.pedidos[1].CondicaoExtra, "ID > 1");
  EXPECT_EQ(filtro.pedidos[1].Criterio, "VALOR >= 10");
  EXPECT_EQ(lista->ULTIMA_CONDICAO_EXTRA, "ID > 1");
}

TEST_F(Lista2Test, RefreshingTheRowShowsAnotherSessionsChangeAndLeavesNothingPending) {
  auto* lista = Mostra();
  const std::vector<std::string> modifica = lista->UPD_Lista.ModifySQL.Lines();
  lista->Q_Lista.Locate("ID", Variant(2));
  // Written straight to the database, so the open window still holds the old values until the row
  // is refreshed.
  banco.fixture.Exec("UPDATE ZUMAR__TESTE_TELA SET NOME = 'outro', VALOR = 99 WHERE ID = 2");
  lista->AtualizaValueFields("ID");
  EXPECT_EQ(lista->Q_Lista.FieldByName("NOME").AsString(), "outro");
  EXPECT_EQ(lista->Q_Lista.FieldByName("VALOR").AsFloat(), 99.0);
  // Updates are cached, so a refresh that edits the row could leave a change waiting to be
  // written. None may remain, and the modify statement must be as it was.
  EXPECT_FALSE(lista->Q_Lista.UpdatesPending());
  EXPECT_EQ(lista->Q_Lista.State(), dsBrowse);
  EXPECT_EQ(lista->UPD_Lista.ModifySQL.Lines(), modifica);
  EXPECT_EQ(banco.Nome(2), "outro");
}

TEST_F(Lista2Test, RefreshingBindsTheFilteredQuerysParametersByPosition) {
  auto* lista = Create<TF_TesteLista2>(&Application());
  lista->Q_Lista.SQL.SetText("SELECT ID, NOME, VALOR FROM ZUMAR.TESTE_TELA WHERE VALOR >= :MINIMO");
  // Set before Show opens the query. The refresh must supply this 10 again, since the filtered
  // statement cannot run without it.
  lista->Q_Lista.ParamByName("MINIMO").SetAsFloat(10);
  lista->Show();
  lista->Q_Lista.Locate("ID", Variant(1));
  banco.fixture.Exec("UPDATE ZUMAR__TESTE_TELA SET NOME = 'novo' WHERE ID = 1");
  lista->AtualizaValueFields("ID");
  EXPECT_EQ(lista->Q_Lista.FieldByName("NOME").AsString(), "novo");
  EXPECT_FALSE(lista->Q_Lista.UpdatesPending());
}

TEST_F(Lista2Test, AFailingRefreshStillGivesTheModifyStatementBack) {
  auto* lista = Mostra();
  const std::vector<std::string> modifica = lista->UPD_Lista.ModifySQL.Lines();
  // Makes the refresh fail as it starts to edit the row, so the modify statement has to be
  // restored on the exception path too.
  lista->Q_Lista.BeforeEdit = [](TDataSet&) { throw Exception("recusado"); };
  EXPECT_THROW(lista->AtualizaValueFields("ID"), Exception);
  lista->Q_Lista.BeforeEdit = nullptr;
  EXPECT_EQ(lista->UPD_Lista.ModifySQL.Lines(), modifica);
}

TEST_F(Lista2Test, PrintingPreviewsAListingOfTheGridOrNothingWithoutOne) {
  std::vector<std::string> titulos;
  const auto anterior = report::SetPreviewHandler([&](report::Report& r) {
    auto* listagem = dynamic_cast<TF_Listagem*>(&r);
    // Another kind of report would add "?" and fail the final comparison.
    titulos.push_back(listagem != nullptr ? listagem->QRLabel1->Caption : "?");
  });
  auto* lista = Mostra();
  // No grid is assigned yet, so this call must preview nothing; the second one accounts for the
  // single expected title.
  lista->B_PrintClick(nullptr);
  lista->Grid = lista->DBGrid1;
  lista->B_PrintClick(nullptr);
  // The handler writes to a local vector, so the previous one is put back before the test ends.
  report::SetPreviewHandler(anterior);
  EXPECT_EQ(titulos, Textos{"Listagem Antigos"});
}

TEST_F(Lista2Test, EnterAlwaysMovesToTheNextControlEvenFromAGrid) {
  auto* lista = Create<TF_TesteLista2>(&Application());
  lista->DBGrid1->SetTabStop(true);
  auto* edit = Create<TEdit>(lista);
  edit->SetParent(lista);
  edit->SetTabStop(true);
  lista->Show();
  user::Focus(lista->DBGrid1);
  user::PressKey(lista->DBGrid1, VK_RETURN);
  EXPECT_EQ(lista->ActiveControl(), edit);
  // The column did not move: in this older list Enter leaves the grid at once, where the newer
  // windows step through its columns first.
  EXPECT_EQ(lista->DBGrid1->SelectedIndex(), 0);
}

}  // namespace
}  // namespace zumar
