/*
 * Drives the search dialog TF_PesquisaGlobal5Report from its parameters to the list of keys it
 * returns. A test fills parametrosPesquisa, installs an OnModal script where the form is expected,
 * and calls Open, which runs the script while the form is showing. Open gives a list of strings,
 * or null on cancel or error. Rows are read inside the script or through that result, and the
 * parameters must be set again before another Open, because Open resets them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/Pesquisa/U_PesquisaGlobal5Report.h"
#include "framework/Pesquisa/tests/BancoPesquisa.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/User.h"

namespace zumar {
namespace {

using testing::BancoPesquisa;
using testing::Coluna1;

// The SEL column makes the rows markable, and "order by 2" sorts them by bank code. The expected
// key lists below follow that order.
const std::string kMarcaveis =
    "select 0 SEL, codigo_banco \"Código\", nome \"Nome\" from zumar_fin.banco order by 2";
// ATIVO is 0 for codes 999 and 341 and 1 for the other four.
const std::string kComAtivo =
    "select codigo_banco \"Código\", nome \"Nome\", decode(codigo_banco, 999, 0, 341, 0, 1) ATIVO "
    "from zumar_fin.banco";

// The placeholder tells a null result apart from an empty list, which is a valid answer when
// nothing is marked.
std::vector<std::string> Itens(const std::unique_ptr<TStrings>& lista) {
  return lista ? lista->Items() : std::vector<std::string>{"<nenhuma>"};
}

// Fields counts from 0, so Fields(1) is the code only in kMarcaveis, where SEL comes first. If the
// code is missing, the query is left at its end.
void VaiPara(TQuery& q, int codigo) {
  for (q.First(); !q.Eof(); q.Next())
    if (q.Fields(1).AsInteger() == codigo) return;
}

struct CasoMarcacao {
  const char* name;
  std::function<void(TF_PesquisaGlobal5Report&)> usuario;
  std::vector<std::string> esperado;
};

TEST(TF_PesquisaGlobal5Report, MultipleSelectionReturnsTheMarkedKeys) {
  // Inverting a full selection gives an empty list, not null. A double click accepts the dialog
  // and counts its row as marked, so 237 marked plus 33 clicked gives both, in row order.
  // Inverting from 104 must return to 104; the script then unmarks that row, and the other five
  // remain. In the last case the search leaves a single row, which is returned with no mark and no
  // scripted click on OK.
  const std::vector<CasoMarcacao> casos = {
      {"todos",
       [](TF_PesquisaGlobal5Report& d) {
         user::Click(d.b_SelecionarTodos);
         user::Click(d.B_OK);
       },
       {"1", "33", "104", "237", "341", "999"}},
      {"todos invertidos é nenhum",
       [](TF_PesquisaGlobal5Report& d) {
         user::Click(d.b_SelecionarTodos);
         user::Click(d.b_InverterSelecao);
         user::Click(d.B_OK);
       },
       {}},
      {"dois marcados e um duplo clique",
       [](TF_PesquisaGlobal5Report& d) {
         user::Click(d.b_SelecionarTodos);
         user::Click(d.b_DesmarcarTodos);
         VaiPara(d.Query, 237);
         d.Query.Edit();
         d.Query.FieldByName("SEL").SetAsInteger(1);
         d.Query.Post();
         VaiPara(d.Query, 33);
         d.cxGrid1DBTableView1->DblClick();
       },
       {"33", "237"}},
      {"inverter volta à linha corrente",
       [](TF_PesquisaGlobal5Report& d) {
         VaiPara(d.Query, 104);
         user::Click(d.b_InverterSelecao);
         EXPECT_EQ(d.Query.Fields(1).AsInteger(), 104);
         d.Query.Edit();
         d.Query.FieldByName("SEL").SetAsInteger(0);
         d.Query.Post();
         user::Click(d.B_OK);
       },
       {"1", "33", "237", "341", "999"}},
      {"uma só linha dispensa a marca",
       [](TF_PesquisaGlobal5Report& d) {
         user::Type(d.Word_Search, "santan");
         user::Click(d.B_Localiza);
       },
       {"33"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    BancoPesquisa banco;
    auto d = CreateOwned<TF_PesquisaGlobal5Report>();
    d->parametrosPesquisa.Sql = kMarcaveis;
    d->parametrosPesquisa.utilizaMultiplasSelecao = true;
    ScriptedUser user;
    user.OnModal([&](TCustomForm&) {
      EXPECT_TRUE(d->pnlMultiplasSelecao->Visible());
      // SEL serves the marking only, so it is not offered as a column to search in.
      EXPECT_EQ(d->ComboBox1->Items().Items(), (std::vector<std::string>{"Código", "Nome"}));
      c.usuario(*d);
    });
    EXPECT_EQ(Itens(d->Open()), c.esperado);
    EXPECT_TRUE(user.Surprises().empty());
    // Open clears its parameters, so one caller's statement or marking mode does not reach the
    // next caller.
    EXPECT_EQ(d->parametrosPesquisa.Sql, "");
    EXPECT_FALSE(d->parametrosPesquisa.utilizaMultiplasSelecao);
  }
}

TEST(TF_PesquisaGlobal5Report, WithoutMarkingTheCurrentRowIsTheResult) {
  BancoPesquisa banco;
  auto d = CreateOwned<TF_PesquisaGlobal5Report>();
  d->parametrosPesquisa.Sql = testing::kBancos;
  // ResultField counts from 1, so 2 is the name column. With neither SEL nor ATIVO in use, both
  // optional panels stay hidden.
  d->parametrosPesquisa.ResultField = 2;
  ScriptedUser user;
  user.OnModal([&](TCustomForm&) {
    EXPECT_FALSE(d->pnlMultiplasSelecao->Visible());
    EXPECT_FALSE(d->pnlAtivo->Visible());
    d->Query.Last();
    user::Click(d->B_OK);
  });
  EXPECT_EQ(Itens(d->Open()), std::vector<std::string>{"Banco D'Ávila"});
}

TEST(TF_PesquisaGlobal5Report, ActiveFilterKeepsActiveOrInactiveRows) {
  BancoPesquisa banco;
  auto d = CreateOwned<TF_PesquisaGlobal5Report>();
  d->parametrosPesquisa.Sql = kComAtivo;
  ScriptedUser user;
  std::vector<int> ativos, inativos, todos;
  user.OnModal([&](TCustomForm&) {
    EXPECT_TRUE(d->pnlAtivo->Visible());
    EXPECT_EQ(d->ComboBox1->Items().Items(), (std::vector<std::string>{"Código", "Nome"}));
    // The dialog starts with active rows only. Each toggle repeats the search at once: adding the
    // inactive rows gives all six, and removing the active ones leaves 341 and 999.
    ativos = testing::Ordenados(Coluna1(d->Query));
    user::Toggle(d->chkInativos);
    // This state has both boxes checked, so rows of either situation are kept.
    todos = testing::Ordenados(Coluna1(d->Query));
    user::Toggle(d->chkAtivos);
    inativos = testing::Ordenados(Coluna1(d->Query));
    EXPECT_EQ(d->Query.SQL.Lines().back(), " AND ATIVO = 0 ");
    user::Click(d->B_Cancela);
  });
  EXPECT_EQ(d->Open(), nullptr);
  EXPECT_EQ(ativos, (std::vector<int>{1, 33, 104, 237}));
  EXPECT_EQ(todos, (std::vector<int>{1, 33, 104, 237, 341, 999}));
  EXPECT_EQ(inativos, (std::vector<int>{341, 999}));
}

TEST(TF_PesquisaGlobal5Report, RefusesToSearchWithNeitherSituation) {
  BancoPesquisa banco;
  auto d = CreateOwned<TF_PesquisaGlobal5Report>();
  d->parametrosPesquisa.Sql = kComAtivo;
  ScriptedUser user;
  std::vector<std::string> antes, depois;
  user.OnModal([&](TCustomForm&) {
    user::Toggle(d->chkAtivos);  // neither box: refused, the last search stays
    // Taken after the refused toggle, so the comparison covers the second refusal, the one from
    // the search button. Both refusals show the same message, hence two in the list.
    antes = d->Query.SQL.Lines();
    user::Type(d->Word_Search, "x");
    user::Click(d->B_Localiza);
    depois = d->Query.SQL.Lines();
    user::Click(d->B_Cancela);
  });
  d->Open();
  const std::string aviso = "Informe uma das situações, \"Ativo\" ou \"Inativo\" !";
  EXPECT_EQ(user.MessageTexts(), (std::vector<std::string>{aviso, aviso}));
  EXPECT_EQ(user.Messages()[0].Type, mtInformation);
  EXPECT_EQ(depois, antes);
}

TEST(TF_PesquisaGlobal5Report, AnErrorInsideOpenIsShownAndGivesNoList) {
  BancoPesquisa banco;
  auto d = CreateOwned<TF_PesquisaGlobal5Report>();
  d->parametrosPesquisa.Sql = "select inexistente from zumar_fin.banco";
  // A value other than the default, so that the later check can show the reset to 1 even when Open
  // fails. No OnModal script is needed, because the statement fails before the form is shown.
  d->parametrosPesquisa.ResultField = 4;
  ScriptedUser user;
  EXPECT_EQ(d->Open(), nullptr);
  ASSERT_EQ(user.Messages().size(), 1u);
  EXPECT_EQ(user.Messages()[0].Type, mtError);
  EXPECT_EQ(d->parametrosPesquisa.ResultField, Variant(1));
  EXPECT_TRUE(user.ModalForms().empty());
}

TEST(TF_PesquisaGlobal5Report, InactiveRowsAreDrawnInRedAndTheSelectedInWhite) {
  BancoPesquisa banco;
  auto d = CreateOwned<TF_PesquisaGlobal5Report>();
  d->parametrosPesquisa.Sql = kComAtivo;
  ScriptedUser user;
  std::vector<TColor> cores;
  user.OnModal([&](TCustomForm&) {
    user::Toggle(d->chkInativos);
    auto* v = d->cxGrid1DBTableView1;
    // The draw handler is called directly with a fresh canvas for each record, so a colour set for
    // one row cannot carry over to the next.
    for (int r = 0; r < v->DataController().RecordCount(); ++r) {
      TcxCanvas canvas;
      TcxGridTableDataCellViewInfo info;
      info.RecordIndex = r;
      // Only the first record is selected. Its white text goes with a brush colour of its own,
      // while the red of the last two comes from ATIVO being 0.
      info.Selected = r == 0;
      bool feito = false;
      v->OnCustomDrawCell(v, canvas, info, feito);
      cores.push_back(canvas.Font.Color);
      if (r == 0) EXPECT_EQ(canvas.BrushColor, 6956042);
    }
    user::Click(d->B_Cancela);
  });
  d->Open();
  EXPECT_EQ(cores, (std::vector<TColor>{clWhite, clBlack, clBlack, clBlack, clRed, clRed}));
}

}  // namespace
}  // namespace zumar
