#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payorders/OrdemVenda.h"
#include "payorders/tests/Vinculos.h"
#include "platform/ui/DBCtrls.h"

namespace zumar {
namespace {

using testing::Avisos;
using testing::Item;
using testing::NaOrdem;
using testing::Ordens;
using testing::SalvaItem;

constexpr const char* kSomaMaior =
    "Operação não permitida! A Soma Total dos valores vinculados não poderá ser maior que o "
    "Valor da Ordem de Pagamento. Por favor verifique";
constexpr const char* kNaoLocalizada =
    "ATENÇÃO! Ordem de Venda não localizada. Por favor verifique!";
constexpr const char* kErroExcluir = "Erro ao excluir o Item Vinculado.";

std::string ItensDe(Ordens& o, int idOrdem) {
  return o.fixture
      .Text(
          "SELECT group_concat(ID_ORDEM_VENDA || ':' || printf('%.2f', VALOR_VINCULADO) || ':' "
          "|| TIPO, ' ') FROM (SELECT * FROM ZUMAR_FIN__ORDEM_PAGAMENTO_ITEM WHERE "
          "ID_ORDEM_PAGAMENTO = " +
          std::to_string(idOrdem) + " ORDER BY ID_ORDEM_PAGAMENTO_ITEM)")
      .value_or("");
}

// Adds one item to order 1003 (25,000.00 unlinked) as the user does.
struct Resultado {
  std::vector<std::string> mensagens;
  std::string itens;
};
Resultado AdicionaEm1003(const Item& item, std::function<void(Ordens&)> prepara = {}) {
  Ordens ordens;
  if (prepara) prepara(ordens);
  auto* lista = ordens.Lista();
  ScriptedUser usuario;
  NaOrdem(*lista, usuario, 1003, [&](TF_OrdemPagamentoDetalhe& d) {
    SalvaItem(usuario, d, item);
    user::Click(d.B_Adiciona);
  });
  user::Click(lista->B_Altera);
  EXPECT_TRUE(usuario.Surprises().empty());
  return {Avisos(usuario), ItensDe(ordens, 3)};
}

TEST(Q_OrdemPagamentoItemBeforePost, TheLinkedSumMayReachTheOrdersValueAndNoCentMore) {
  struct Caso {
    const char* name;
    double valor;
    std::vector<std::string> mensagens;
    std::string itens;
  };
  const std::vector<Caso> casos = {
      {"exactly the balance", 25000.00, {}, "404:25000.00:A"},
      {"one cent more", 25000.01, {kSomaMaior}, ""},
      {"half a cent more rounds up", 25000.005, {kSomaMaior}, ""},
      {"under half a cent is the balance, stored in cents", 25000.004, {}, "404:25000.00:A"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    const Resultado r = AdicionaEm1003({Variant(404.0), Variant::Null(), c.valor});
    EXPECT_EQ(r.mensagens, c.mensagens);
    EXPECT_EQ(r.itens, c.itens);
  }
}

TEST(Q_OrdemPagamentoItemBeforePost, AChangedItemCountsItsNewValueInsteadOfItsOld) {
  struct Caso {
    const char* name;
    double valor;
    std::vector<std::string> mensagens;
    std::string itens;
  };
  // Order 1001: 100,000.00, all of it linked by one item.
  const std::vector<Caso> casos = {
      {"down to 80,000.00", 80000.00, {}, "402:80000.00:A"},
      {"up by one cent", 100000.01, {kSomaMaior}, "402:100000.00:A"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    Ordens ordens;
    auto* lista = ordens.Lista();
    ScriptedUser usuario;
    NaOrdem(*lista, usuario, 1001, [&](TF_OrdemPagamentoDetalhe& d) {
      SalvaItem(usuario, d, {Variant(402.0), Variant(802.0), c.valor});
      user::Click(d.B_Altera);
    });
    user::Click(lista->B_Altera);
    EXPECT_EQ(Avisos(usuario), c.mensagens);
    EXPECT_EQ(ItensDe(ordens, 1), c.itens);
  }
}

TEST(Q_OrdemPagamentoItemBeforePost, AFurtherItemAfterNovoStillMeetsTheSumCheck) {
  Ordens ordens;
  auto* lista = ordens.Lista();
  ScriptedUser usuario;
  double proposto = -1;
  NaOrdem(*lista, usuario, 1003, [&](TF_OrdemPagamentoDetalhe& d) {
    usuario.OnModal("TF_OrdemPagamentoDetalheItem", [&](TCustomForm& f) {
      auto& dialogo = static_cast<TF_OrdemPagamentoDetalheItem&>(f);
      testing::Preenche(d, {Variant(404.0), Variant::Null(), 20000.00});
      user::Click(dialogo.B_Novo);
      proposto = d.Q_OrdemPagamentoItem->FieldByName("VALOR_VINCULADO").AsFloat();
      testing::Preenche(d, {Variant(404.0), Variant::Null(), 5000.01});
      user::Click(dialogo.B_Grava);
      usuario.Answer(mrNo);
    });
    user::Click(d.B_Adiciona);
  });
  user::Click(lista->B_Altera);
  EXPECT_EQ(proposto, 5000.00);
  EXPECT_EQ(Avisos(usuario), std::vector<std::string>{kSomaMaior});
  EXPECT_EQ(ItensDe(ordens, 3), "404:20000.00:A");
}

TEST(Q_OrdemPagamentoItemBeforePost, AnAmountNotAboveZeroIsRefusedInTheValueEdit) {
  constexpr const char* kNaoPositivo =
      "Atenção! O Valor Vinculado deve ser maior que zero. Por favor verifique";
  struct Caso {
    const char* name;
    double valor;
  };
  const std::vector<Caso> casos = {
      {"negative", -5000.00}, {"zero", 0.0}, {"under half a cent", 0.004}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    Ordens ordens;
    auto* lista = ordens.Lista();
    ScriptedUser usuario;
    bool focado = false;
    NaOrdem(*lista, usuario, 1003, [&](TF_OrdemPagamentoDetalhe& d) {
      usuario.OnModal("TF_OrdemPagamentoDetalheItem", [&](TCustomForm& f) {
        auto& dialogo = static_cast<TF_OrdemPagamentoDetalheItem&>(f);
        testing::Preenche(d, {Variant(404.0), Variant::Null(), c.valor});
        user::Click(dialogo.B_Grava);
        focado = dialogo.ActiveControl() == dialogo.edtValorVinculado;
        usuario.Answer(mrNo);
      });
      user::Click(d.B_Adiciona);
    });
    user::Click(lista->B_Altera);
    EXPECT_EQ(Avisos(usuario), std::vector<std::string>{kNaoPositivo});
    EXPECT_TRUE(focado);
    EXPECT_EQ(ItensDe(ordens, 3), "");
  }
}

TEST(Q_OrdemPagamentoItemBeforePost, TheOrdersValueAndItsItemRoundHalfCentsAlike) {
  Ordens ordens;
  auto* lista = ordens.Lista();
  ScriptedUser usuario;
  std::string valor;
  NaOrdem(*lista, usuario, 1003, [&](TF_OrdemPagamentoDetalhe& d) {
    user::Retype(d.edtValor, "100,125");
    user::Tab();
    valor = d.Ordem().FieldByName("VALOR").AsString();
    SalvaItem(usuario, d, {Variant(404.0), Variant::Null(), 100.125});
    user::Click(d.B_Adiciona);
  });
  user::Click(lista->B_Altera);
  EXPECT_EQ(valor, "100,13");
  EXPECT_EQ(Avisos(usuario), std::vector<std::string>{});
  EXPECT_EQ(ItensDe(ordens, 3), "404:100.13:A");
}

TEST(BuscaOrdemVenda, FindsTheCompanysAndItsBranchesExportOrders) {
  struct Caso {
    const char* name;
    Variant codigo;
    bool achada;
  };
  const std::vector<Caso> casos = {
      {"the company's own", Variant(404.0), true},
      {"a branch's, in dollars", Variant(406.0), true},
      {"a branch's, in another currency", Variant(403.0), true},
      {"another company's", Variant(499.0), false},
      {"not an export order", Variant(405.0), false},
      {"typed text that is no number", Variant("40x"), false},
      {"typed as text", Variant(" 404 "), true},
  };
  Ordens ordens;
  ordens.fixture.Insert("ZUMAR_FIS.EMPRESA", {{"CODIGO_EMPRESA", 9}, {"RAZAO_SOCIAL", "ALHEIA"}});
  ordens.fixture.Insert("ZUMAR_VEN.ORDEM_VENDA", {{"ID_ORDEM_VENDA", 499},
                                                  {"CODIGO_MOEDA", 2},
                                                  {"CODIGO_EMPRESA", 9},
                                                  {"CATEGORIA", "C"},
                                                  {"DESCRICAO", "ALHEIA"}});
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BuscaOrdemVenda(c.codigo, 1).has_value(), c.achada);
  }
}

TEST(Q_OrdemPagamentoItemBeforePost, TheSalesOrderAndInvoiceMustFitTheOrder) {
  struct Caso {
    const char* name;
    Item item;
    std::vector<std::string> mensagens;
    std::string itens;
  };
  const std::vector<Caso> casos = {
      {"a branch's order in dollars", {Variant(406.0), Variant::Null(), 100}, {}, "406:100.00:A"},
      {"no sales order",
       {Variant::Null(), Variant::Null(), 100},
       {"Operação não permitida! É obrigatório informar a Ordem de Venda. Por favor verifique"},
       ""},
      {"not an export order", {Variant(405.0), Variant::Null(), 100}, {kNaoLocalizada}, ""},
      {"another currency",
       {Variant(403.0), Variant::Null(), 100},
       {"Operação não permitida! A Moeda da Ordem de Pagamento(US$ - DÓLAR AMERICANO) é "
        "diferente da Moeda da Ordem de Venda(€-EURO). Por favor verifique!"},
       ""},
      {"an invoice of another sales order",
       {Variant(404.0), Variant(802.0), 100},
       {"ATENÇÃO! Invoice não localizado para esta ordem de venda. Por favor verifique!"},
       ""},
      {"its own invoice", {Variant(404.0), Variant(804.0), 100}, {}, "404:100.00:A"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    const Resultado r = AdicionaEm1003(c.item);
    EXPECT_EQ(r.mensagens, c.mensagens);
    EXPECT_EQ(r.itens, c.itens);
  }
}

TEST(Q_OrdemPagamentoItemBeforePost, WithTheControlOnABalanceNeedsABilledContainer) {
  struct Caso {
    const char* name;
    Item item;
    std::vector<std::string> mensagens;
    std::string itens;
  };
  const char* semContainer =
      "Não é possível gravar porque a Ordem de Venda e Invoice informados não possuem container "
      "faturado!";
  const std::vector<Caso> casos = {
      {"balance, container only released",
       {Variant(401.0), Variant(801.0), 100, "S"},
       {semContainer},
       ""},
      {"advance, container only released",
       {Variant(401.0), Variant(801.0), 100, "A"},
       {},
       "401:100.00:A"},
      {"balance, billed container",
       {Variant(404.0), Variant::Null(), 100, "S"},
       {},
       "404:100.00:S"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    const Resultado r = AdicionaEm1003(c.item);
    EXPECT_EQ(r.mensagens, c.mensagens);
    EXPECT_EQ(r.itens, c.itens);
  }
}

// Deletes the first item of the order; the user confirms.
std::vector<std::string> ExcluiItem(Ordens& ordens, int numero) {
  auto* lista = ordens.Lista();
  ScriptedUser usuario;
  NaOrdem(*lista, usuario, numero, [&](TF_OrdemPagamentoDetalhe& d) {
    usuario.Answer(mrYes);
    user::Click(d.B_Exclui);
  });
  user::Click(lista->B_Altera);
  EXPECT_TRUE(usuario.Surprises().empty());
  return Avisos(usuario);
}

TEST(Q_OrdemPagamentoItemBeforeDelete, ASalesOrderInProductionKeepsItsItem) {
  Ordens ordens;
  EXPECT_EQ(ExcluiItem(ordens, 1001),
            (std::vector<std::string>{"Operação não permitida! Ordem de venda já possui uma "
                                      "produção realizada. Por favor verifique",
                                      kErroExcluir}));
  EXPECT_EQ(ItensDe(ordens, 1), "402:100000.00:A");
}

TEST(Q_OrdemPagamentoItemBeforeDelete, AnItemPaidByExchangeContractsIsKept) {
  Ordens ordens;
  ordens.fixture.Insert("ZUMAR_FIN.ORDEM_PAGAMENTO_ITEM", {{"ID_ORDEM_PAGAMENTO_ITEM", 50},
                                                           {"ID_ORDEM_PAGAMENTO", 3},
                                                           {"ID_ORDEM_VENDA", 404},
                                                           {"TIPO", "A"},
                                                           {"VALOR_VINCULADO", 1000}});
  ordens.fixture.Insert("ZUMAR_FIN.ORDEM_PAGAMENTO_CONTRATO", {{"ID_ORDEM_PAGAMENTO_CONTRATO", 50},
                                                               {"ID_ORDEM_PAGAMENTO_ITEM", 50},
                                                               {"ID_CONTRATO_CAMBIO", 2},
                                                               {"VALOR_VINCULADO", 1000}});
  EXPECT_EQ(ExcluiItem(ordens, 1003),
            (std::vector<std::string>{
                "Registro relacionado a outros cadastros. Operação não permitida.", kErroExcluir}));
  EXPECT_EQ(ItensDe(ordens, 3), "404:1000.00:A");
}

}  // namespace
}  // namespace zumar
