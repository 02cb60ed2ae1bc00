/*
 * Tests the newer list window, whose base class already brings the main query, update object and
 * data source, so the descendant adds just a caption, table statements and a grid. Showing the
 * window opens the list and sets its buttons from the user's rights and from whether there are
 * rows. The tests compare those states as one value, then cover posting through a detail window,
 * printing, sorting from two kinds of grid, and a filter function registered globally that has to
 * be unregistered after use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Forms/C_DetailGrid5.h"
#include "framework/Forms/C_EntryGrid5.h"
#include "framework/Forms/Filtros.h"
#include "framework/Forms/tests/Tela.h"
#include "framework/Relatorios/U_Listagem5.h"
#include "platform/db/TDataSource.h"
#include "platform/report/Report.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/User.h"

namespace zumar {
namespace {

using testing::Banco;
using Textos = std::vector<std::string>;

class TF_TesteLista : public TF_EntryGrid5 {
 public:
  explicit TF_TesteLista(TComponent* AOwner) : TF_EntryGrid5(AOwner) {
    SetCaption("Testes");
    testing::PreparaTabela(*MainTable, *UPD_MainTable);
    DBGrid1 = Create<TDBGrid>(this);
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetParent(this);
    DBGrid1->SetDataSource(DS_MainTable);
    DBGrid1->AddColumn("ID");
    DBGrid1->AddColumn("NOME");
  }
  TDBGrid* DBGrid1;
};

class Lista5Test : public ::testing::Test {
 protected:
  TF_TesteLista* Mostra() {
    auto* lista = Create<TF_TesteLista>(&Application());
    lista->Show();
    return lista;
  }
  Banco banco;
};

// Holds the four buttons first and then their four menu items, so a whole window state compares in
// one step. Le fills it by position and must keep this order.
struct Botoes {
  bool novo, altera, exclui, print, novo1, altera1, exclui1, imprime1;
  bool operator==(const Botoes&) const = default;
};

Botoes Le(const TF_EntryGrid5& l) {
  return {l.B_Novo->Enabled(), l.B_Altera->Enabled(), l.B_Exclui->Enabled(), l.B_Print->Enabled(),
          l.Novo1->Enabled(),  l.Altera1->Enabled(),  l.Exclui1->Enabled(),  l.Imprime1->Enabled()};
}

TEST_F(Lista5Test, RightsAndRowsDecideTheButtonsAndTheirMenuItems) {
  struct Case {
    const char* name;
    int no_insert, no_update, no_delete;
    // Without rows, Alter, Delete and Print go off whatever the rights are; New depends on the
    // insert right alone.
    bool vazia;
    Botoes esperado;
  };
  const std::vector<Case> cases = {
      {"every right", 0, 0, 0, false, {true, true, true, true, true, true, true, true}},
      {"no insert", 1, 0, 0, false, {false, true, true, true, false, true, true, true}},
      {"no update keeps Alter for a read-only look",
       0,
       1,
       0,
       false,
       {true, true, true, true, true, true, true, true}},
      {"no delete", 0, 0, 1, false, {true, true, false, true, true, true, false, true}},
      {"empty list", 0, 0, 0, true, {true, false, false, false, true, false, false, false}},
      {"empty list without insert",
       1,
       0,
       0,
       true,
       {false, false, false, false, false, false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    banco.Direitos(c.no_insert, c.no_update, c.no_delete);
    if (c.vazia) banco.fixture.Exec("DELETE FROM ZUMAR__TESTE_TELA");
    auto* lista = Mostra();
    EXPECT_EQ(Le(*lista), c.esperado);
    // Alter remains enabled without the update right, so this flag is what still tells a read-only
    // look from a real change.
    EXPECT_EQ(lista->NO_Update, c.no_update == 1);
    // The window and its open query go before the database is restored for the next case.
    Free(lista);
    banco.Restaura();
  }
}

TEST_F(Lista5Test, PostingTheFirstRowThroughTheDetailEnablesTheRowButtons) {
  banco.fixture.Exec("DELETE FROM ZUMAR__TESTE_TELA");
  auto* lista = Mostra();
  auto* detalhe = Create<TF_DetailGrid5>(lista);
  // Gives the new record its key, which the lookup of row 1 below relies on.
  lista->MainTable->OnNewRecord = [](TDataSet& d) { d.FieldByName("ID").SetAsInteger(1); };
  ScriptedUser usuario;
  // Registered before NovoRegistro, because that call shows the detail modally and returns only
  // after it closes. The callback plays the user: it fills in the name and saves.
  usuario.OnModal([&](TCustomForm&) {
    lista->MainTable->FieldByName("NOME").SetAsString("primeiro");
    user::Click(detalhe->B_Grava);
  });
  detalhe->NovoRegistro(*lista->MainTable);
  // The list started empty with its row buttons off; saving the first row must turn them on
  // without showing the window again.
  EXPECT_EQ(Le(*lista), (Botoes{true, true, true, true, true, true, true, true}));
  EXPECT_EQ(banco.Nome(1), "primeiro");
  lista->MainTable->OnNewRecord = nullptr;
}

TEST_F(Lista5Test, AHiddenPrintButtonIsNeverEnabled) {
  auto* lista = Create<TF_TesteLista>(&Application());
  // Hidden and disabled before Show, since showing the list is what sets the buttons. Alter being
  // enabled afterwards proves that there are rows, so Print stayed off only because it is hidden.
  lista->B_Print->SetVisible(false);
  lista->B_Print->SetEnabled(false);
  lista->Show();
  EXPECT_FALSE(lista->B_Print->Enabled());
  EXPECT_TRUE(lista->B_Altera->Enabled());
}

TEST_F(Lista5Test, PrintingPreviewsAListingOfTheGridTitledWithTheCaption) {
  std::vector<std::string> titulos;
  const auto anterior = report::SetPreviewHandler([&](report::Report& r) {
    auto* listagem = dynamic_cast<TF_Listagem5*>(&r);
    titulos.push_back(listagem != nullptr ? listagem->QRLabel1->Caption : "?");
  });
  auto* lista = Mostra();
  // With no grid assigned this click previews nothing, so the two clicks yield one title.
  user::Click(lista->B_Print);
  lista->Grid = lista->DBGrid1;
  user::Click(lista->B_Print);
  report::SetPreviewHandler(anterior);
  EXPECT_EQ(titulos, Textos{"Listagem Testes"});
}

TEST_F(Lista5Test, ClickingATitleOrdersByThatFieldKeepingTheMarkers) {
  auto* lista = Mostra();
  lista->CliqueTitulo(lista->DBGrid1->Columns(1));
  // The statement already has its markers, so it is not wrapped in a subselect: both markers stay
  // and the clause goes under the second. It names no direction, which SQL takes as ascending.
  EXPECT_EQ(lista->MainTable->SQL.Lines(),
            (Textos{"SELECT ID, NOME, VALOR FROM ZUMAR.TESTE_TELA", "/* Clausula WHERE */",
                    "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
  std::vector<std::string> nomes;
  for (lista->MainTable->First(); !lista->MainTable->Eof(); lista->MainTable->Next())
    nomes.push_back(lista->MainTable->FieldByName("NOME").AsString());
  EXPECT_EQ(nomes, (Textos{"dois", "três", "um"}));
}

TEST_F(Lista5Test, ClickingAGridViewTitleTogglesAscendingAndDescending) {
  auto* lista = Mostra();
  auto* visao = Create<TcxGridDBTableView>(lista);
  visao->DBDataController().SetDataSource(lista->DS_MainTable);
  TcxGridColumn* valor = visao->CreateColumn();
  valor->FieldName = "VALOR";
  visao->SetFocusedColumn(valor);
  std::vector<std::string> ordens;
  std::vector<double> primeiros;
  // The lowest value is 5 and the highest 20, so the first row reads 5, 20, 5 as the direction
  // alternates.
  for (int i = 0; i < 3; ++i) {
    lista->CliqueTituloCxGrid(visao, valor);
    ordens.push_back(lista->MainTable->SQL.Lines().back());
    lista->MainTable->First();
    primeiros.push_back(lista->MainTable->FieldByName("VALOR").AsFloat());
  }
  EXPECT_EQ(ordens, (Textos{"ORDER BY \"VALOR\" ASC", "ORDER BY \"VALOR\" DESC",
                            "ORDER BY \"VALOR\" ASC"}));
  EXPECT_EQ(primeiros, (std::vector<double>{5, 20, 5}));
}

TEST_F(Lista5Test, TheFilterStartsFromTheCriteriaConfirmedLastAndKeepsThemOnCancel) {
  std::vector<int> recebidos;
  bool confirma = true;
  // Returning false acts as Cancel. The flag is captured by reference, so the test can change the
  // answer between clicks without registering again.
  RegistraFiltroCriterios([&](TComponent&, TQuery& criterios, TQuery&) {
    recebidos.push_back(criterios.RecordCount());
    if (!confirma) return false;
    criterios.Append();
    criterios.FieldByName("CAMPO").SetAsString("NOME");
    criterios.Post();
    return true;
  });
  auto* lista = Mostra();
  user::Click(lista->B_Filtro);
  confirma = false;
  user::Click(lista->B_Filtro);
  user::Click(lista->B_Filtro);
  RegistraFiltroCriterios({});
  // The first run finds no criteria and confirms one. The second finds that one and cancels, and
  // the third still finds 1, so cancelling neither loses nor adds any.
  EXPECT_EQ(recebidos, (std::vector<int>{0, 1, 1}));
  // The appended criterion went into the criteria query; the list's own table keeps its three
  // rows.
  EXPECT_EQ(banco.Linhas(), 3);
}

// Relies on no filter being registered, which is why the test before this one clears its own.
TEST_F(Lista5Test, WithoutARegisteredFilterTheButtonSaysSo) {
  auto* lista = Mostra();
  ScriptedUser usuario;
  user::Click(lista->B_Filtro);
  EXPECT_EQ(usuario.MessageTexts(), Textos{"O diálogo de filtro não está disponível."});
}

}  // namespace
}  // namespace zumar
