#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payorders/tests/Vinculos.h"
#include "platform/base/Exceptions.h"

namespace zumar {
namespace {

using testing::Avisos;
using testing::Item;
using testing::NaOrdem;
using testing::Ordens;
using testing::SalvaItem;

// A receivable of invoice 804 that an item of it settles.
void ComTitulo(Ordens& o) {
  o.fixture.Insert("ZUMAR_FIN.TITULO_RECEBER", {{"SEQUENCIAL_TITULO_RECEBER", 950},
                                                {"CODIGO_EMPRESA", 1},
                                                {"CODIGO_CLIENTE", 202},
                                                {"NUMERO_TITULO", "ZU-1004"},
                                                {"DATA_EMISSAO", "2026-12-08"},
                                                {"DATA_VENCIMENTO", "2027-01-08"},
                                                {"VALOR", 30000.0},
                                                {"CODIGO_INDICE", 2},
                                                {"ID_INVOICE", 804},
                                                {"ID_ORDEM_VENDA", 404}});
}

void SemControle(Ordens& o) {
  o.fixture.Exec(
      "UPDATE ZUMAR_VEN__PARAMETRO_EXPORTACAO SET ATIVA_CONTROLE_FINANCEIRO_OP = 0 "
      "WHERE CODIGO_EMPRESA = 1");
}

double Itens(Ordens& o) {
  return o.Conta(
      "SELECT COUNT(*) FROM ZUMAR_FIN__ORDEM_PAGAMENTO_ITEM WHERE ID_ORDEM_PAGAMENTO = 3");
}
double Liquidado(Ordens& o) {
  return o.Conta(
      "SELECT COALESCE(SUM(VALOR), 0) FROM ZUMAR_FIN__LIQUIDACAO_TITULO_RECEBER "
      "WHERE ID_ORDEM_PAGAMENTO = 3");
}

const Item kItem{Variant(404.0), Variant(804.0), 1000.00};

// Adds the item to order 1003 as the user does; the warnings shown.
std::vector<std::string> AdicionaItem(Ordens& ordens) {
  auto* lista = ordens.Lista();
  ScriptedUser usuario;
  NaOrdem(*lista, usuario, 1003, [&](TF_OrdemPagamentoDetalhe& d) {
    SalvaItem(usuario, d, kItem);
    user::Click(d.B_Adiciona);
  });
  user::Click(lista->B_Altera);
  return Avisos(usuario);
}

TEST(GeraLiquidacaoItem, SavingStoresTheItemOnceWithItsSettlement) {
  Ordens ordens;
  ComTitulo(ordens);
  EXPECT_EQ(AdicionaItem(ordens), std::vector<std::string>{});
  EXPECT_EQ(Itens(ordens), 1);
  EXPECT_EQ(Liquidado(ordens), 1000.00);
}

TEST(GeraLiquidacaoItem, AFailureAfterTheSettlementLeavesNeitherItNorTheItem) {
  Ordens ordens;
  ComTitulo(ordens);
  auto* lista = ordens.Lista();
  ScriptedUser usuario;
  NaOrdem(*lista, usuario, 1003, [&](TF_OrdemPagamentoDetalhe& d) {
    auto& dialogo = *d.F_OrdemPagamentoDetalheItem;
    const TOnCommit liquida = dialogo.OnCommit;
    dialogo.OnCommit = [liquida](int operacao) {
      liquida(operacao);
      throw Exception("Falha depois da liquidação.");
    };
    SalvaItem(usuario, d, kItem);
    user::Click(d.B_Adiciona);
    dialogo.OnCommit = liquida;
  });
  user::Click(lista->B_Altera);
  EXPECT_EQ(Avisos(usuario), std::vector<std::string>{"Falha depois da liquidação."});
  EXPECT_EQ(Itens(ordens), 0);
  EXPECT_EQ(Liquidado(ordens), 0);
}

// An item of order 1003 already settled for 1,000.00.
void ComItemLiquidado(Ordens& o) {
  ComTitulo(o);
  o.fixture.Insert("ZUMAR_FIN.ORDEM_PAGAMENTO_ITEM", {{"ID_ORDEM_PAGAMENTO_ITEM", 60},
                                                      {"ID_ORDEM_PAGAMENTO", 3},
                                                      {"ID_ORDEM_VENDA", 404},
                                                      {"ID_INVOICE", 804},
                                                      {"TIPO", "A"},
                                                      {"VALOR_VINCULADO", 1000.0}});
  o.fixture.Insert("ZUMAR_FIN.LIQUIDACAO_TITULO_RECEBER", {{"ID_ORDEM_PAGAMENTO_ITEM", 60},
                                                           {"ID_ORDEM_PAGAMENTO", 3},
                                                           {"SEQUENCIAL_TITULO_RECEBER", 950},
                                                           {"DATA_LIQUIDACAO", "2026-12-14"},
                                                           {"VALOR", 1000.0}});
}

void ExcluiPrimeiro(Ordens& ordens) {
  auto* lista = ordens.Lista();
  ScriptedUser usuario;
  NaOrdem(*lista, usuario, 1003, [&](TF_OrdemPagamentoDetalhe& d) {
    usuario.Answer(mrYes);
    user::Click(d.B_Exclui);
  });
  user::Click(lista->B_Altera);
  EXPECT_EQ(Avisos(usuario), std::vector<std::string>{});
}

TEST(ExcluiLiquidacaoItem, DeletingAnItemUndoesItsSettlement) {
  Ordens ordens;
  ComItemLiquidado(ordens);
  ExcluiPrimeiro(ordens);
  EXPECT_EQ(Itens(ordens), 0);
  EXPECT_EQ(Liquidado(ordens), 0);
}

TEST(GeraLiquidacaoItem, WithTheControlOffNothingIsSettledOrUndone) {
  {
    SCOPED_TRACE("saving");
    Ordens ordens;
    ComTitulo(ordens);
    SemControle(ordens);
    AdicionaItem(ordens);
    EXPECT_EQ(Itens(ordens), 1);
    EXPECT_EQ(Liquidado(ordens), 0);
  }
  {
    SCOPED_TRACE("deleting");
    Ordens ordens;
    ComItemLiquidado(ordens);
    SemControle(ordens);
    ExcluiPrimeiro(ordens);
    EXPECT_EQ(Itens(ordens), 0);
    EXPECT_EQ(Liquidado(ordens), 1000.00);
  }
}

// What the settlement cannot do refuses the item whole, in the system's
// words and without the statement: a receivable open in a currency that is
// neither the order's nor the national one, or a row the database refuses.
TEST(GeraLiquidacaoItem, ASettlementThatCannotBeMadeRefusesTheItemInTheSystemsWords) {
  struct Caso {
    const char* name;
    const char* preparo;  // on the embedded engine, after the dollar receivable
    std::string mensagem;
  };
  const std::vector<Caso> casos = {
      {"a receivable in euros on the dollar sales order",
       "INSERT INTO ZUMAR_FIN__TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, "
       "CODIGO_CLIENTE, NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, CODIGO_INDICE, "
       "ID_INVOICE, ID_ORDEM_VENDA) VALUES (907, 1, 202, 'ZU-1907', '2026-12-08', '2026-12-09', "
       "1000, 3, 804, 404)",
       "ORA-20002: Operação não permitida! O Título a Receber ZU-1907 está em € - EURO, moeda "
       "diferente da Ordem de Pagamento (US$ - DÓLAR AMERICANO) e da moeda nacional (R$ - REAL): "
       "não há como liquidá-lo. Por favor verifique!"},
      {"a settlement row the database refuses",
       "CREATE TRIGGER RECUSA_LIQUIDACAO BEFORE INSERT ON ZUMAR_FIN__LIQUIDACAO_TITULO_RECEBER "
       "BEGIN SELECT RAISE(ABORT, 'Liquidação bloqueada pelo banco.'); END",
       "ORA-20000: Não foi possível liquidar os títulos do item: Liquidação bloqueada pelo "
       "banco."},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.name);
    Ordens ordens;
    ComTitulo(ordens);
    ordens.fixture.Exec(caso.preparo);
    EXPECT_EQ(AdicionaItem(ordens), std::vector<std::string>{caso.mensagem});
    EXPECT_EQ(Itens(ordens), 0);
    EXPECT_EQ(Liquidado(ordens), 0);
  }
}

}  // namespace
}  // namespace zumar
