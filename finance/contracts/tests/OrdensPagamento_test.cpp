/*
 * Tests the assignment of payment orders to a contract, through the detail form's tab and the
 * modal dialog it opens. The calls nest: NaAba opens contract 2 on the tab, NoDialogo registers
 * what to do in the next dialog, and a button click then opens that dialog and plays the step.
 * Registration has to come before the click, since the click does not return until the modal form
 * closes. Results are read afterwards from the recorded messages and, through Atribuicoes, from
 * the stored rows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "finance/contracts/U_ContratoCambioDetalheOrdemPagamento.h"
#include "finance/contracts/tests/Contratos.h"
#include "framework/Pesquisa/U_PesquisaGlobal5.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"

namespace zumar {
namespace {

using testing::Contratos;
using testing::Textos;
using Dialogo = TF_ContratoCambioDetalheOrdemPagamento;

// Starts each test with item 1 assigned to contract 2 for 100000 and item 3, worth 25000, assigned
// to nothing.
class OrdensPagamentoContrato : public Contratos {
 protected:
  // Payment order 1003 pays ZU-1004's sales order, linked to contract 2026/0002.
  OrdensPagamentoContrato() {
    fixture.Exec(
        "INSERT INTO ZUMAR_FIN__ORDEM_PAGAMENTO_ITEM (ID_ORDEM_PAGAMENTO_ITEM, "
        "ID_ORDEM_PAGAMENTO, ID_ORDEM_VENDA, ID_INVOICE, TIPO, VALOR_VINCULADO) VALUES "
        "(3, 3, 444, 844, 'A', 25000)");
  }
  // Contract 2026/0002 opened for a change on the payment-orders tab.
  void NaAba(const std::function<void(TF_ContratoCambioDetalhe&)>& passo) {
    NaAbaDoContrato(2, &TF_ContratoCambioDetalhe::tabOrdensPagamento, passo);
  }
  // The next dialog plays the step and saves; what a refusal leaves is dropped.
  void NoDialogo(const std::function<void(Dialogo&)>& passo) {
    // The step is copied into the handler, which runs after this method has returned. What the
    // step itself captures by reference must still live when the button is clicked.
    usuario.OnModal("TF_ContratoCambioDetalheOrdemPagamento", [this, passo](TCustomForm& f) {
      auto& dialogo = static_cast<Dialogo&>(f);
      passo(dialogo);
      // A dialog still visible was not saved. It is left with No as the queued answer, or the
      // modal loop would not end. Leaving may add a message of its own, so the refusal tests
      // compare the first message only.
      if (dialogo.Visible()) {
        usuario.Answer(mrNo);
        user::Click(dialogo.B_Sair);
      }
    });
  }
  static void Ordem(Dialogo& f, const std::string& numero) {
    user::Retype(f.edtOrdemPagamento, numero);
    // Moving the focus out of the number makes the dialog look the order up.
    user::Focus(f.edtValorVinculado);
  }
  static void Grava(Dialogo& f, const std::string& valor) {
    // An empty text clears the field itself, so the save meets a null and not a typed value.
    if (valor.empty())
      f.MainTable->FieldByName("VALOR_VINCULADO").Clear();
    else
      user::Retype(f.edtValorVinculado, valor);
    user::Click(f.B_Grava);
  }
  std::string Atribuicoes() {
    // Gives item:value pairs in key order, such as "1:100000 3:25000". The ordered subquery is
    // there because group_concat takes the rows as they come.
    return Banco(
        "SELECT group_concat(ID_ORDEM_PAGAMENTO_ITEM || ':' || VALOR_VINCULADO, ' ') FROM "
        "(SELECT * FROM ZUMAR_FIN__ORDEM_PAGAMENTO_CONTRATO WHERE ID_CONTRATO_CAMBIO = 2 "
        "ORDER BY ID_ORDEM_PAGAMENTO_CONTRATO)");
  }
};

TEST_F(OrdensPagamentoContrato, AContractWhoseAssignmentsReachItsValueRefusesTheAdd) {
  // Lowers the contract's value to the 100000 already assigned, which leaves a balance of 0.
  fixture.Exec(
      "UPDATE ZUMAR_FIN__CONTRATO_CAMBIO SET VALOR_TOTAL = 100000 WHERE ID_CONTRATO_CAMBIO = 2");
  NaAba([](TF_ContratoCambioDetalhe& d) { user::Click(d.btnAdicionaOrdemPagamento); });
  EXPECT_EQ(usuario.MessageTexts(),
            Textos{"Operação não permitida! Não existe Saldo a Vincular. Por favor verifique!"});
  // The refusal comes before the dialog: the detail form is the one modal form shown.
  EXPECT_EQ(usuario.ModalForms(), Textos{"TF_ContratoCambioDetalhe"});
}

TEST_F(OrdensPagamentoContrato, ANewAssignmentProposesWhatTheContractHasLeftAndIsStored) {
  double proposto = 0;
  NaAba([&](TF_ContratoCambioDetalhe& d) {
    NoDialogo([&](Dialogo& f) {
      // Read before an order is chosen and the amount is typed over.
      proposto = f.MainTable->FieldByName("VALOR_VINCULADO").AsFloat();
      Ordem(f, "1003");
      Grava(f, "25000");
    });
    user::Click(d.btnAdicionaOrdemPagamento);
    // The tab's total is checked while the detail form is still open: 100000 from before plus
    // 25000 make 125000.
    EXPECT_EQ(d.vValorTotalOrdensPagamento, 125000);
  });
  EXPECT_EQ(proposto, 400000);
  EXPECT_EQ(usuario.MessageTexts(), Textos{});
  EXPECT_EQ(Atribuicoes(), "1:100000 3:25000");
}

TEST_F(OrdensPagamentoContrato, KeepingOrLoweringAnAssignmentAlwaysPassesTheSums) {
  // The second pass starts from the 100000 the first one saved again. In both, the row's own
  // stored amount must not count against its new one.
  for (const char* valor : {"100000", "90000"}) {
    SCOPED_TRACE(valor);
    usuario.ClearMessages();
    NaAba([&](TF_ContratoCambioDetalhe& d) {
      NoDialogo([&](Dialogo& f) { Grava(f, valor); });
      user::Click(d.btnAlteraOrdemPagamento);
    });
    EXPECT_EQ(usuario.MessageTexts(), Textos{});
    EXPECT_EQ(Atribuicoes(), std::string("1:") + valor);
  }
}

TEST_F(OrdensPagamentoContrato, OnlyItemsNotYetAssignedAreOfferedButTheRowsOwn) {
  struct Caso {
    const char* name;
    // A pointer to member, since the button belongs to a form that does not exist yet when the
    // table is built.
    TSpeedButton* TF_ContratoCambioDetalhe::*botao;
    Textos oferecidos;
  };
  const Caso casos[] = {
      {"new", &TF_ContratoCambioDetalhe::btnAdicionaOrdemPagamento, {"3"}},
      {"change of item 1's", &TF_ContratoCambioDetalhe::btnAlteraOrdemPagamento, {"1", "3"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    Textos oferecidos;
    NaAba([&](TF_ContratoCambioDetalhe& d) {
      NoDialogo([&](Dialogo& f) {
        // Registered inside the dialog's step, because the search opens on top of the dialog.
        usuario.OnModal("TF_PesquisaGlobal5", [&](TCustomForm&) {
          TQuery& q = F_PesquisaGlobal5->Query;
          for (q.First(); !q.Eof(); q.Next()) oferecidos.push_back(q.Fields(0).AsString());
          user::Click(F_PesquisaGlobal5->B_Cancela);
        });
        user::Click(f.btnOrdemPagamento);
      });
      // The member access on c binds first, so this picks from d the button that the case names.
      user::Click(d.*c.botao);
    });
    EXPECT_EQ(oferecidos, c.oferecidos);
  }
}

TEST_F(OrdensPagamentoContrato, AnItemOverItsValueShowsWhatTheItemHasLeft) {
  // Takes 5000 of item 3 for contract 1, leaving 20000 of its 25000. The 20000,01 typed below is
  // therefore one cent too much.
  fixture.Exec(
      "INSERT INTO ZUMAR_FIN__ORDEM_PAGAMENTO_CONTRATO (ID_ORDEM_PAGAMENTO_CONTRATO, "
      "ID_ORDEM_PAGAMENTO_ITEM, ID_CONTRATO_CAMBIO, VALOR_VINCULADO) VALUES (7, 3, 1, 5000)");
  NaAba([this](TF_ContratoCambioDetalhe& d) {
    NoDialogo([](Dialogo& f) {
      Ordem(f, "1003");
      Grava(f, "20000,01");
    });
    user::Click(d.btnAdicionaOrdemPagamento);
  });
  ASSERT_FALSE(usuario.MessageTexts().empty());
  EXPECT_EQ(usuario.MessageTexts()[0],
            "Operação não permitida! A Ordem de Pagamento não possui saldo suficente. Saldo da "
            "Ordem de Pagamento: 20.000,00.Por favor verifique");
  EXPECT_EQ(Atribuicoes(), "1:100000");
}

// As binary doubles 0.1 + 0.2 gives slightly more than 0.3, so a plain comparison of the sums
// would refuse an assignment that fits exactly.
TEST_F(OrdensPagamentoContrato, SumsEqualInCentsPass) {
  // 0,10 already assigned elsewhere and 0,20 here make the item's 0,30.
  fixture.Exec(
      "UPDATE ZUMAR_FIN__ORDEM_PAGAMENTO_ITEM SET VALOR_VINCULADO = 0.3 WHERE "
      "ID_ORDEM_PAGAMENTO_ITEM = 3");
  fixture.Exec(
      "INSERT INTO ZUMAR_FIN__ORDEM_PAGAMENTO_CONTRATO (ID_ORDEM_PAGAMENTO_CONTRATO, "
      "ID_ORDEM_PAGAMENTO_ITEM, ID_CONTRATO_CAMBIO, VALOR_VINCULADO) VALUES (7, 3, 1, 0.1)");
  NaAba([this](TF_ContratoCambioDetalhe& d) {
    NoDialogo([](Dialogo& f) {
      Ordem(f, "1003");
      Grava(f, "0,2");
    });
    user::Click(d.btnAdicionaOrdemPagamento);
  });
  EXPECT_EQ(usuario.MessageTexts(), Textos{});
  EXPECT_EQ(Atribuicoes(), "1:100000 3:0.2");
}

TEST_F(OrdensPagamentoContrato, BadInputIsRefused) {
  struct Caso {
    const char* name;
    const char* numero;
    const char* valor;
    const char* mensagem;
  };
  // The cases with a bad order carry a valid amount and those with a bad amount a valid order, so
  // each message has one cause. An order already assigned gets the same message as one that cannot
  // be found.
  const Caso casos[] = {
      {"not a number", "abc", "10", "ATENÇÃO! Ordem Pagamento não Localizado. Por favor verifique"},
      {"an order already assigned", "1001", "10",
       "ATENÇÃO! Ordem Pagamento não Localizado. Por favor verifique"},
      {"no order", "", "10",
       "ATENÇÃO! É Obrigatório informar a Ordem Pagamento. Por favor verifique"},
      {"zero", "1003", "0", "Informe o Valor Maior que 0."},
      {"negative", "1003", "-1", "Informe o Valor Maior que 0."},
      {"empty", "1003", "", "Informe o Valor Maior que 0."},
      {"below a cent, which the column holds as 0", "1003", "0,004",
       "Informe o Valor Maior que 0."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    usuario.ClearMessages();
    NaAba([&](TF_ContratoCambioDetalhe& d) {
      NoDialogo([&](Dialogo& f) {
        Ordem(f, c.numero);
        Grava(f, c.valor);
      });
      user::Click(d.btnAdicionaOrdemPagamento);
    });
    // Stops here when there is no message, as the next line reads the first element.
    ASSERT_FALSE(usuario.MessageTexts().empty());
    EXPECT_EQ(usuario.MessageTexts()[0], c.mensagem);
    EXPECT_EQ(Atribuicoes(), "1:100000");
  }
}

TEST_F(OrdensPagamentoContrato, TheSameNumberTypedAgainIsNotLookedUpAgain) {
  std::string descricao;
  NaAba([&](TF_ContratoCambioDetalhe& d) {
    NoDialogo([&](Dialogo& f) {
      Ordem(f, "1003");
      // The dash marks the description. A second lookup of 1003 would write the order's own text
      // over it.
      f.MainTable->FieldByName("DESCRICAO_ORDEM_PAGAMENTO").SetAsString("-");
      Ordem(f, "1003");
      descricao = f.MainTable->FieldByName("DESCRICAO_ORDEM_PAGAMENTO").AsString();
    });
    user::Click(d.btnAdicionaOrdemPagamento);
  });
  EXPECT_EQ(descricao, "-");
}

TEST_F(OrdensPagamentoContrato, WithoutAssignmentsChangeAndDeleteAreDisabled) {
  fixture.Exec("DELETE FROM ZUMAR_FIN__ORDEM_PAGAMENTO_CONTRATO");
  NaAba([](TF_ContratoCambioDetalhe& d) {
    EXPECT_FALSE(d.btnAlteraOrdemPagamento->Enabled());
    EXPECT_FALSE(d.btnExcluiOrdemPagamento->Enabled());
    // Calls the handler directly, past the disabled button, to show that it opens no dialog by
    // itself when there is no row to change.
    d.btnAlteraOrdemPagamentoClick(d.btnAlteraOrdemPagamento);
  });
  EXPECT_EQ(usuario.ModalForms(), Textos{"TF_ContratoCambioDetalhe"});
}

}  // namespace
}  // namespace zumar
