#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Pesquisa/C_PesquisaGlobalXE.h"
#include "framework/Pesquisa/U_PesquisaGlobal2.h"
#include "framework/Pesquisa/U_PesquisaGlobal5.h"
#include "framework/Pesquisa/tests/BancoPesquisa.h"
#include "platform/db/EDatabaseError.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/User.h"

namespace zumar {
namespace {

using pesquisa::TCaixa;
using testing::BancoPesquisa;
using testing::Coluna1;
using testing::kBancos;
using testing::Ordenados;

void EscolheCaixa(pesquisa::TPesquisaPorColuna& d, TCaixa caixa) {
  switch (caixa) {
    case TCaixa::Maiusculas:
      d.RadioMaiuscula->SetChecked(true);
      break;
    case TCaixa::Minusculas:
      d.RadioMinuscula->SetChecked(true);
      break;
    case TCaixa::Identico:
      d.RadioIdentico->SetChecked(true);
      break;
  }
}

struct CasoBusca {
  const char* name;
  const char* operador;
  TCaixa caixa;
  const char* palavra;
  std::vector<int> codigos;
};

TEST(TF_PesquisaGlobal2, OperatorAndCaseModeFindTheRowsOnTheDatabase) {
  const std::vector<CasoBusca> casos = {
      {"contendo em maiúsculas", "Contendo", TCaixa::Maiusculas, "banco", {1, 341, 999}},
      {"contendo em minúsculas", "Contendo", TCaixa::Minusculas, "BANCO", {1, 341, 999}},
      {"contendo idêntico distingue a caixa", "Contendo", TCaixa::Identico, "banco", {341}},
      {"contendo idêntico", "Contendo", TCaixa::Identico, "Banco", {1, 999}},
      {"iniciado", "Iniciado", TCaixa::Maiusculas, "ba", {1, 999}},
      {"finalizado", "Finalizado", TCaixa::Maiusculas, "co", {237, 341}},
      {"igual", "=", TCaixa::Maiusculas, "santander", {33}},
      {"menor", "<", TCaixa::Identico, "C", {1, 237, 999}},
      {"maior ou igual", ">=", TCaixa::Identico, "Itaú", {33, 341}},
      {"diferente", "<>", TCaixa::Maiusculas, "BRADESCO", {1, 33, 104, 341, 999}},
      {"palavra com apóstrofo é valor", "Contendo", TCaixa::Maiusculas, "d'á", {999}},
      {"palavra não vira instrução", "Contendo", TCaixa::Identico, "' OR '1'='1", {}},
      {"acentos em maiúsculas", "Iniciado", TCaixa::Maiusculas, "itaú", {341}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    BancoPesquisa banco;
    auto d = CreateOwned<TF_PesquisaGlobal2>();
    ScriptedUser user;
    std::vector<int> achados;
    user.OnModal([&](TCustomForm&) {
      d->ComboBox2->SetItemIndex(d->ComboBox2->Items().IndexOf(c.operador));
      EscolheCaixa(*d, c.caixa);
      d->Word_Search->SetText(c.palavra);
      user::Click(d->B_Pesquisa);
      achados = Ordenados(Coluna1(d->Query));
      user::Click(d->B_Cancela);
    });
    EXPECT_TRUE(d->Open(kBancos, 1, 2, 1, pgWordSearch).IsNull());
    EXPECT_EQ(achados, c.codigos);
    EXPECT_TRUE(user.Surprises().empty());
  }
}

TEST(TF_PesquisaGlobal2, SearchPutsItsLineAtTheMarkerAndBindsTheWord) {
  BancoPesquisa banco;
  auto d = CreateOwned<TF_PesquisaGlobal2>();
  ScriptedUser user;
  std::vector<std::string> linhas;
  std::string valor;
  user.OnModal([&](TCustomForm&) {
    d->Word_Search->SetText(" brad ");
    user::Click(d->B_Pesquisa);
    d->Word_Search->SetText("caixa");
    user::Click(d->B_Pesquisa);
    linhas = d->Query.SQL.Lines();
    valor = d->Query.ParamByName("WordSearch").AsString();
    user::Click(d->B_OK);
  });
  EXPECT_EQ(d->Open(kBancos, 2, 2, 1, pgWordSearch).AsString(), "Caixa Econômica Federal");
  EXPECT_EQ(linhas, (std::vector<std::string>{
                        "SELECT * FROM (", kBancos, ")", "/* Clausula WHERE */",
                        "WHERE Upper(\"Nome\") LIKE :WordSearch", "/* Clausula ORDER BY */"}));
  EXPECT_EQ(valor, "%CAIXA%");
  EXPECT_FALSE(d->Query.Active());
}

TEST(TF_PesquisaGlobal2, SingleStyleHidesTheSearch) {
  BancoPesquisa banco;
  auto d = CreateOwned<TF_PesquisaGlobal2>();
  ScriptedUser user;
  user.OnModal([&](TCustomForm&) {
    EXPECT_FALSE(d->Panel1->Visible());
    EXPECT_FALSE(d->Pesquisar1->Enabled());
    EXPECT_EQ(d->Query.RecordCount(), 6);
    user::Click(d->B_OK);
  });
  EXPECT_EQ(d->Open(kBancos, 1, 2, 1, pgSingle).AsInteger(), 1);
}

TEST(TF_PesquisaGlobal5, ASearchWithOneRowClosesAtOnceWithIt) {
  BancoPesquisa banco;
  auto d = CreateOwned<TF_PesquisaGlobal5>();
  ScriptedUser user;
  user.OnModal([&](TCustomForm&) {
    user::Type(d->Word_Search, "sant");
    user::Click(d->B_Localiza);
  });
  EXPECT_EQ(d->Open(kBancos, 1, 2, 1, pgWordSearch, "").AsInteger(), 33);
  EXPECT_EQ(user.ModalForms().size(), 1u);
  EXPECT_EQ(user.Unused(), 0u);
}

TEST(TF_PesquisaGlobal5, ASearchWithTwoRowsStaysOnTheFirst) {
  BancoPesquisa banco;
  auto d = CreateOwned<TF_PesquisaGlobal5>();
  ScriptedUser user;
  user.OnModal([&](TCustomForm& f) {
        user::Type(d->Word_Search, "banco d");
        user::Click(d->B_Localiza);
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_EQ(d->Query.RecordCount(), 2);
        EXPECT_EQ(d->Query.RecNo(), 1);
      })
      .OnModal([&](TCustomForm&) { user::Click(d->B_Cancela); });
  EXPECT_TRUE(d->Open(kBancos, 1, 2, 3, pgWordSearch, "Nome").IsNull());
}

TEST(TF_PesquisaGlobal5, AnEmptyWordDisablesTheSearchAndEnterDoesNothing) {
  BancoPesquisa banco;
  auto d = CreateOwned<TF_PesquisaGlobal5>();
  ScriptedUser user;
  user.OnModal([&](TCustomForm&) {
    d->Word_Search->SetText("");
    EXPECT_FALSE(d->B_Localiza->Enabled());
    user::PressKey(d->Word_Search, VK_RETURN);
    EXPECT_EQ(d->Query.SQL.Count(), 5);
    user::Type(d->Word_Search, "x");
    EXPECT_TRUE(d->B_Localiza->Enabled());
    user::Click(d->B_Cancela);
  });
  d->Open(kBancos, 1, 2, 1, pgWordSearch, "");
}

TEST(TF_PesquisaGlobal5, NeverListsOrShowsRowid) {
  BancoPesquisa banco;
  auto d = CreateOwned<TF_PesquisaGlobal5>();
  ScriptedUser user;
  user.OnModal([&](TCustomForm&) {
    EXPECT_EQ(d->ComboBox1->Items().Items(), (std::vector<std::string>{"Código", "Nome"}));
    EXPECT_EQ(d->ComboBox1->Text(), "Nome");
    ASSERT_EQ(d->DBGrid1->ColumnCount(), 3);
    EXPECT_FALSE(d->DBGrid1->Columns(0)->Visible);
    EXPECT_TRUE(d->DBGrid1->Columns(1)->Visible);
    user::Click(d->B_Cancela);
  });
  d->Open(
      "select codigo_banco \"RowId\", codigo_banco \"Código\", nome \"Nome\" from zumar_fin.banco",
      1, 3, 1, pgWordSearch, "");
}

TEST(TF_PesquisaGlobal5, TitleClickKeepsTheSearchAndOrdersByTheColumn) {
  BancoPesquisa banco;
  auto d = CreateOwned<TF_PesquisaGlobal5>();
  ScriptedUser user;
  std::vector<int> porNome, porCodigo;
  std::vector<std::string> linhas;
  user.OnModal([&](TCustomForm&) {
    user::Type(d->Word_Search, "banco d");
    user::Click(d->B_Localiza);
    d->DBGrid1->TitleClick(1);
    porNome = Coluna1(d->Query);
    d->DBGrid1->TitleClick(0);
    porCodigo = Coluna1(d->Query);
    linhas = d->Query.SQL.Lines();
    user::Click(d->B_Cancela);
  });
  d->Open(kBancos, 1, 2, 3, pgWordSearch, "Código");
  EXPECT_EQ(porNome, (std::vector<int>{999, 1}));
  EXPECT_EQ(porCodigo, (std::vector<int>{1, 999}));
  EXPECT_EQ(linhas,
            (std::vector<std::string>{"SELECT * FROM (", kBancos, ")", "/* Clausula WHERE */",
                                      "WHERE Upper(\"Nome\") LIKE :WordSearch",
                                      "/* Clausula ORDER BY */", "ORDER BY \"Código\""}));
}

TEST(TF_PesquisaGlobalXE, ASecondSearchReplacesTheFirst) {
  BancoPesquisa banco;
  auto d = CreateOwned<TF_PesquisaGlobalXE>();
  ScriptedUser user;
  user.OnModal([&](TCustomForm&) {
    user::Type(d->Word_Search, "banco");
    user::Click(d->B_Localiza);
    d->ComboBox2->SetItemIndex(d->ComboBox2->Items().IndexOf("="));
    d->RadioIdentico->SetChecked(true);
    user::Retype(d->Word_Search, "Bradesco");
    user::PressKey(d->Word_Search, VK_RETURN);
  });
  EXPECT_EQ(d->Open(kBancos, 2, 2, 3, pgWordSearch, "").AsString(), "Bradesco");
  EXPECT_EQ(d->cdsMain.SQL.Lines(),
            (std::vector<std::string>{"SELECT * FROM (", kBancos, ")", "/* Clausula WHERE */",
                                      "WHERE \"Nome\" = :WordSearch", "/* Clausula ORDER BY */"}));
}

TEST(TF_PesquisaGlobalXE, AFailingSearchIsShownAndTheCursorComesBack) {
  BancoPesquisa banco;
  auto d = CreateOwned<TF_PesquisaGlobalXE>();
  ScriptedUser user;
  user.OnModal([&](TCustomForm& f) {
    d->ComboBox1->SetItemIndex(d->ComboBox1->Items().Add("Inexistente"));
    user::Type(d->Word_Search, "x");
    user::Click(d->B_Localiza);
    EXPECT_EQ(Application().Cursor(), crDefault);
    EXPECT_EQ(f.ModalResult(), mrNone);
    user::Click(d->B_Cancela);
  });
  EXPECT_TRUE(d->Open(kBancos, 1, 2, 1, pgWordSearch, "").IsNull());
  ASSERT_EQ(user.Messages().size(), 1u);
  EXPECT_EQ(user.Messages()[0].Type, mtError);
}

TEST(TF_PesquisaGlobalXE, EnterInTheWordSearchesAndFocusesTheGrid) {
  BancoPesquisa banco;
  auto d = CreateOwned<TF_PesquisaGlobalXE>();
  ScriptedUser user;
  user.OnModal([&](TCustomForm&) {
    user::Type(d->Word_Search, "ba");
    user::PressKey(d->Word_Search, VK_RETURN);
    EXPECT_EQ(Ordenados(Coluna1(d->cdsMain)), (std::vector<int>{1, 999}));
    EXPECT_TRUE(d->DBGrid1->Focused());
    user::Click(d->B_Cancela);
  });
  EXPECT_TRUE(d->Open(kBancos, 1, 2, 1, pgWordSearch, " Nome ").IsNull());
  EXPECT_EQ(d->cdsMain.SQL.Lines().back(), "ORDER BY \"Nome\"");
}

TEST(TF_PesquisaGlobalXE, PredicadoBindsTheWord) {
  auto d = CreateOwned<TF_PesquisaGlobalXE>();
  EXPECT_EQ(d->Predicado("Finalizado", " x' "), (pesquisa::TPredicado{"LIKE :WordSearch", "%x'"}));
  EXPECT_THROW(d->Predicado("LIKE", "x"), Exception);
}

TEST(TF_PesquisaGlobalXE, AStatementTheDatabaseRefusesFailsInOpen) {
  BancoPesquisa banco;
  auto d = CreateOwned<TF_PesquisaGlobalXE>();
  ScriptedUser user;
  EXPECT_THROW(d->Open("select inexistente from zumar_fin.banco", 1, 1, 1, pgWordSearch, ""),
               EDatabaseError);
  EXPECT_TRUE(user.ModalForms().empty());
}

}  // namespace
}  // namespace zumar
