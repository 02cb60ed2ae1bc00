#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/Pesquisa/U_PesquisaGlobal5.h"
#include "framework/testing/ControlesDeDados.h"
#include "payorders/Codigos.h"
#include "payorders/tests/Ordens.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/User.h"

namespace zumar {
namespace {

using testing::ColunasGravadas;
using testing::ControleDeDados;
using testing::ControlesDeDados;
using testing::Ordens;
using testing::Seleciona;
using Textos = std::vector<std::string>;

struct Caso {
  const char* name;
  TDBEditCodigo* TF_OrdemPagamentoDetalhe::*edit;
  const char* codigo;     // the field the edit shows
  const char* descricao;  // the field the look-up fills
  const char* digitado;
  Textos mensagens;
  bool ficaNoEdit;
  std::string valor;     // the code stored
  std::string descrito;  // the description shown
};

const char* const kBancoNaoLocalizado =
    "ATENÇÃO! Banco Recebedor não localizado. Por favor verifique!";
const char* const kMoedaNaoLocalizada = "ATENÇÃO! Moeda não localizada. Por favor verifique!";

TEST(CabecalhoLookups, LeavingTheBankOrCurrencyLooksTheCodeUp) {
  using D = TF_OrdemPagamentoDetalhe;
  const std::vector<Caso> casos = {
      {"bank found",
       &D::edtBancoRecebedor,
       "CODIGO_BANCO",
       "DESCRICAO_BANCO",
       "1",
       {},
       false,
       "1",
       "BANCO DO BRASIL S.A."},
      {"bank unknown",
       &D::edtBancoRecebedor,
       "CODIGO_BANCO",
       "DESCRICAO_BANCO",
       "999",
       {kBancoNaoLocalizado},
       true,
       "999",
       ""},
      {"letters in a bank code are dropped",
       &D::edtBancoRecebedor,
       "CODIGO_BANCO",
       "DESCRICAO_BANCO",
       "9a9",
       {kBancoNaoLocalizado},
       true,
       "99",
       ""},
      {"bank code with a decimal part",
       &D::edtBancoRecebedor,
       "CODIGO_BANCO",
       "DESCRICAO_BANCO",
       "41,5",
       {kBancoNaoLocalizado},
       true,
       "41",
       ""},
      {"currency found",
       &D::edtMoeda,
       "CODIGO_INDICE",
       "DESCRICAO_INDICE",
       "3",
       {},
       false,
       "3",
       "€ - EURO"},
      {"currency unknown",
       &D::edtMoeda,
       "CODIGO_INDICE",
       "DESCRICAO_INDICE",
       "99",
       {kMoedaNaoLocalizada},
       true,
       "99",
       ""},
      {"a currency code of letters alone types nothing",
       &D::edtMoeda,
       "CODIGO_INDICE",
       "DESCRICAO_INDICE",
       "US$",
       {},
       false,
       "2",
       "US$ - DÓLAR AMERICANO"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    Ordens ordens;
    auto* lista = ordens.Lista();
    Seleciona(*lista, 1003);
    auto* detalhe = lista->F_OrdemPagamentoDetalhe;
    ScriptedUser usuario;
    bool ficou = false;
    std::string valor, descrito;
    usuario.OnModal([&](TCustomForm&) {
      TDBEditCodigo* edit = detalhe->*c.edit;
      user::Retype(edit, c.digitado);
      user::Tab();
      ficou = detalhe->ActiveControl() == edit;
      TQuery& o = *lista->MainTable;
      valor = o.FieldByName(c.codigo).AsString();
      descrito = o.FieldByName(c.descricao).AsString();
      o.Cancel();
    });
    user::Click(lista->B_Altera);
    EXPECT_EQ(usuario.MessageTexts(), c.mensagens);
    EXPECT_EQ(ficou, c.ficaNoEdit);
    EXPECT_EQ(valor, c.valor);
    EXPECT_EQ(descrito, c.descrito);
  }
}

TEST(CabecalhoLookups, AWarningOfTheLookUpIsAWarning) {
  Ordens ordens;
  auto* lista = ordens.Lista();
  Seleciona(*lista, 1003);
  ScriptedUser usuario;
  usuario.OnModal([&](TCustomForm&) {
    user::Retype(lista->F_OrdemPagamentoDetalhe->edtMoeda, "99");
    user::Tab();
    lista->MainTable->Cancel();
  });
  user::Click(lista->B_Altera);
  ASSERT_EQ(usuario.Messages().size(), 1u);
  EXPECT_EQ(usuario.Messages()[0].Type, mtWarning);
}

TEST(CabecalhoLookups, TheBankSearchFillsTheCodeAndItsName) {
  Ordens ordens;
  auto* lista = ordens.Lista();
  Seleciona(*lista, 1003);
  auto* detalhe = lista->F_OrdemPagamentoDetalhe;
  ScriptedUser usuario;
  std::string codigo, nome;
  usuario
      .OnModal("TF_OrdemPagamentoDetalhe",
               [&](TCustomForm&) {
                 user::PressKey(detalhe->edtBancoRecebedor, VK_F3);
                 codigo = lista->MainTable->FieldByName("CODIGO_BANCO").AsString();
                 nome = lista->MainTable->FieldByName("DESCRICAO_BANCO").AsString();
                 lista->MainTable->Cancel();
               })
      .OnModal("TF_PesquisaGlobal5", [&](TCustomForm& f) {
        auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(f);
        pesquisa.Query.Locate("Código", Variant(237.0));
        f.SetModalResult(mrOk);
      });
  user::Click(lista->B_Altera);
  EXPECT_EQ(codigo, "237");
  EXPECT_EQ(nome, "BANCO BRADESCO S.A.");
}

// What the user can type into the order, its items or its movements is
// stored by their saves, or the control is read-only.
TEST(OrdemGravada, EveryControlTheUserCanChangeIsWrittenByTheSave) {
  Ordens ordens;
  auto* lista = ordens.Lista();
  Seleciona(*lista, 1003);
  auto* detalhe = lista->F_OrdemPagamentoDetalhe;
  ScriptedUser usuario;
  // Fields that are no column of the order or its movements: the numbers
  // typed for the bank account and the accounting account, whose keys the
  // lookups store (SEQUENCIAL_CONTA_CORRENTE, CODIGO_CONTA_CONTABIL).
  const std::set<std::string> porRegra = {"NUMERO_CONTA", "CONTA"};
  Textos perdidos;
  usuario.OnModal([&](TCustomForm&) {
    struct Registro {
      TQuery* dados;
      TUpdateSQL* gravacao;
    };
    for (const Registro& r :
         {Registro{lista->MainTable, lista->MainTable->UpdateObject},
          Registro{detalhe->Q_OrdemPagamentoItem, detalhe->Q_OrdemPagamentoItem->UpdateObject},
          Registro{detalhe->Q_OrdemPagamentoMovimento,
                   detalhe->Q_OrdemPagamentoMovimento->UpdateObject}}) {
      const std::set<std::string> gravadas =
          ColunasGravadas({r.gravacao->InsertSQL.Text(), r.gravacao->ModifySQL.Text()});
      for (const ControleDeDados& c : ControlesDeDados(Application(), *r.dados))
        if (c.editavel && !gravadas.contains(c.campo) && !porRegra.contains(c.campo))
          perdidos.push_back(c.nome + " " + c.campo);
    }
    lista->MainTable->Cancel();
  });
  user::Click(lista->B_Altera);
  EXPECT_EQ(perdidos, Textos{});
}

}  // namespace
}  // namespace zumar
