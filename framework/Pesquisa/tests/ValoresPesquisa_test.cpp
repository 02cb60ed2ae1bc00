#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Pesquisa/C_PesquisaGlobalXE.h"
#include "framework/Pesquisa/U_PesquisaGlobal.h"
#include "framework/Pesquisa/U_PesquisaGlobal5.h"
#include "framework/Pesquisa/U_PesquisaGlobal5Report.h"
#include "framework/Pesquisa/tests/BancoPesquisa.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/User.h"

namespace zumar {
namespace {

using testing::BancoPesquisa;
using testing::Coluna1;
using testing::Ordenados;

// Payables of two companies; every search below is bound to company 1.
struct BancoEmpresas : BancoPesquisa {
  BancoEmpresas() {
    const std::vector<std::tuple<int, int, const char*>> titulos = {{11, 1, "NF 100"},
                                                                    {12, 1, "NF 200"},
                                                                    {13, 1, "DUP 300"},
                                                                    {21, 2, "NF 100"},
                                                                    {22, 2, "NF 250"}};
    for (int empresa : {1, 2}) fixture.Insert("ZUMAR_FIS.EMPRESA", {{"CODIGO_EMPRESA", empresa}});
    for (const auto& [seq, empresa, numero] : titulos)
      fixture.Insert("ZUMAR_FIN.TITULO_PAGAR", {{"SEQUENCIAL_TITULO_PAGAR", seq},
                                                {"CODIGO_EMPRESA", empresa},
                                                {"NUMERO_TITULO", numero}});
  }
};

const std::string kTitulosDaEmpresa =
    "select sequencial_titulo_pagar \"Título\", numero_titulo \"Número\" "
    "from zumar_fin.titulo_pagar where codigo_empresa = :CODIGO_EMPRESA";

// A screen's values: the company its statements name and a bank none of them uses.
const ValoresCondicao kEmpresa1 = {{"CODIGO_EMPRESA", Variant(1)}, {"CODIGO_BANCO", Variant(341)}};

struct Vistos {
  std::vector<int> aoAbrir, ordenados, filtrados, reordenados;
};

template <class Dialogo>
Vistos PercorreComValores(Dialogo& d, TQuery& q) {
  ScriptedUser user;
  Vistos v;
  user.OnModal([&](TCustomForm&) {
    v.aoAbrir = Ordenados(Coluna1(q));
    d.DBGrid1->TitleClick(0);
    v.ordenados = Coluna1(q);
    user::Type(d.Word_Search, "nf");
    user::Click(d.B_Localiza);
    v.filtrados = Ordenados(Coluna1(q));
    d.DBGrid1->TitleClick(1);
    v.reordenados = Coluna1(q);
    user::Click(d.B_Cancela);
  });
  d.Open(kTitulosDaEmpresa, 1, 2, 1, pgWordSearch, "", kEmpresa1);
  EXPECT_TRUE(user.Surprises().empty());
  return v;
}

void EsperaEmpresa1(const Vistos& v) {
  EXPECT_EQ(v.aoAbrir, (std::vector<int>{11, 12, 13}));
  EXPECT_EQ(v.ordenados, (std::vector<int>{11, 12, 13}));
  EXPECT_EQ(v.filtrados, (std::vector<int>{11, 12}));
  EXPECT_EQ(v.reordenados, (std::vector<int>{11, 12}));
}

TEST(TF_PesquisaGlobal5, BoundCompanyHoldsThroughTitleSortAndSearch) {
  BancoEmpresas banco;
  auto d = CreateOwned<TF_PesquisaGlobal5>();
  EsperaEmpresa1(PercorreComValores(*d, d->Query));
}

TEST(TF_PesquisaGlobalXE, BoundCompanyHoldsThroughTitleSortAndSearch) {
  BancoEmpresas banco;
  auto d = CreateOwned<TF_PesquisaGlobalXE>();
  EsperaEmpresa1(PercorreComValores(*d, d->cdsMain));
}

TEST(TF_PesquisaGlobal, ValuesSetBeforeTheStatementHoldThroughSortAndWord) {
  BancoEmpresas banco;
  auto d = CreateOwned<TF_PesquisaGlobal>();
  d->Valores = kEmpresa1;
  d->Query.SQL.SetText(
      "select sequencial_titulo_pagar, numero_titulo from zumar_fin.titulo_pagar "
      "where codigo_empresa = :codigo_empresa and numero_titulo like :WordSearch");
  d->WordSearch = true;
  ScriptedUser user;
  std::vector<int> aoAbrir, ordenados, filtrados;
  user.OnModal([&](TCustomForm&) {
    aoAbrir = Ordenados(Coluna1(d->Query));
    CliqueTituloPesquisa(*d->DBGrid1, d->DBGrid1->Columns(1));
    CliqueTituloPesquisa(*d->DBGrid1, d->DBGrid1->Columns(1));
    ordenados = Coluna1(d->Query);
    d->Word_Search->SetText("nf");
    user::Click(d->B_Pesquisa);
    filtrados = Ordenados(Coluna1(d->Query));
    user::Click(d->B_Cancela);
  });
  d->Open();
  EXPECT_EQ(aoAbrir, (std::vector<int>{11, 12, 13}));
  EXPECT_EQ(ordenados, (std::vector<int>{12, 11, 13}));  // "NUMERO_TITULO" descending
  EXPECT_EQ(filtrados, (std::vector<int>{11, 12}));
  EXPECT_TRUE(d->Valores.empty());
}

TEST(TF_PesquisaGlobal5Report, BoundCompanyHoldsThroughEverySearch) {
  BancoEmpresas banco;
  auto d = CreateOwned<TF_PesquisaGlobal5Report>();
  d->parametrosPesquisa.Sql = kTitulosDaEmpresa;
  d->parametrosPesquisa.Valores = kEmpresa1;
  ScriptedUser user;
  std::vector<int> aoAbrir, filtrados;
  user.OnModal([&](TCustomForm&) {
    aoAbrir = Ordenados(Coluna1(d->Query));
    d->ComboBox2->SetItemIndex(d->ComboBox2->Items().IndexOf("Iniciado"));
    user::Type(d->Word_Search, "nf");
    user::Click(d->B_Localiza);
    filtrados = Ordenados(Coluna1(d->Query));
    user::Click(d->B_Cancela);
  });
  d->Open();
  EXPECT_EQ(aoAbrir, (std::vector<int>{11, 12, 13}));
  EXPECT_EQ(filtrados, (std::vector<int>{11, 12}));
  EXPECT_TRUE(d->parametrosPesquisa.Valores.empty());
}

}  // namespace
}  // namespace zumar
