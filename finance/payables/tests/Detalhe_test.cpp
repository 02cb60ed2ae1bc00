// The payable detail's life on demo title 3 (CT-4410, other expenses, reais,
// 18,000.00, paid 10,000.00 and 3,000.00 through its modality row, the second
// payment reversed), opened from the list as the contract screens open it;
// the server's date is 17/12/2026.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/tests/Titulos.h"
#include "framework/testing/ControlesDeDados.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/User.h"

namespace zumar::testing {
namespace {

using Textos = std::vector<std::string>;

constexpr const char* kPergunta = "Dados alterados. Deseja gravar o registro?";
constexpr const char* kPedidoCheque =
    "ATENÇÃO: Já foi efetuado um pedido de cheque para este título !";

class Detalhe : public Titulos {
 protected:
  // Title 3 on the detail, the record not yet in edit.
  TF_Titulo_Pagar_Detalhe& Titulo(double chave = 3) {
    Abre(chave);
    TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
    d.AtivaOuDesativa = true;
    return d;
  }
  // Shows the detail modally; the step runs while it is open, then the user closes it.
  void Mostra(
      TF_Titulo_Pagar_Detalhe& d, ScriptedUser::Step passo = [](TCustomForm&) {}) {
    usuario.OnModal("TF_Titulo_Pagar_Detalhe", std::move(passo));
    d.ShowModal();
  }
};

TEST_F(Detalhe, SavingRefusesAnEmptyNumberOrSpeciesAndPostsNothing) {
  struct Caso {
    const char* name;
    const char* campo;
    const char* valor;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"empty number", "NUMERO_TITULO", "", "Numero do Titulo Precisa Ser Preenchido !"},
      {"a number of blanks", "NUMERO_TITULO", "   ", "Numero do Titulo Precisa Ser Preenchido !"},
      {"empty species", "CODIGO_ESPECIE", "",
       "Espécie de Título não permitida para o usuário! Por favor, verifique!"},
      {"a species of blanks", "CODIGO_ESPECIE", "  ",
       "Espécie de Título não permitida para o usuário! Por favor, verifique!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    TF_Titulo_Pagar_Detalhe& d = Titulo();
    usuario.ClearMessages();
    d.MainTable->Edit();
    Campo("OBSERVACAO").SetAsString("NÃO GRAVAR");
    Campo(c.campo).SetAsString(c.valor);
    EXPECT_THROW(d.B_GravaClick(d.B_Grava), EAbort);
    EXPECT_EQ(usuario.MessageTexts(), Textos{c.mensagem});
    EXPECT_EQ(d.MainTable->State(), dsEdit);
    EXPECT_EQ(Banco("SELECT NUMERO_TITULO || ' ' || OBSERVACAO FROM ZUMAR_FIN__TITULO_PAGAR "
                    "WHERE SEQUENCIAL_TITULO_PAGAR = 3"),
              "CT-4410 FRETES DE OUTUBRO");
    d.MainTable->Cancel();
  }
}

TEST_F(Detalhe, SavingStoresTheTitleAndCloses) {
  TF_Titulo_Pagar_Detalhe& d = Titulo();
  Mostra(d, [&](TCustomForm&) {
    Campo("OBSERVACAO").SetAsString("FRETES DE NOVEMBRO");
    user::Click(d.B_Grava);
  });
  EXPECT_EQ(Banco("SELECT OBSERVACAO FROM ZUMAR_FIN__TITULO_PAGAR WHERE "
                  "SEQUENCIAL_TITULO_PAGAR = 3"),
            "FRETES DE NOVEMBRO");
  EXPECT_TRUE(usuario.Surprises().empty());
  EXPECT_FALSE(d.Visible());
}

// The electronic-payment note is typed on its own tab and kept by the save;
// the electronic-payment status beside it is never written by this record.
TEST_F(Detalhe, SavingKeepsTheTypedElectronicPaymentNote) {
  // A payroll title: every control is locked but the note.
  fixture.Exec(
      "UPDATE ZUMAR_FIN__TITULO_PAGAR SET OBSERVACAO_PAGFOR = 'AVISAR EMBARQUE AO FAVORECIDO', "
      "STATUS_PAGFOR = 'E', ORIGEM = 'L' WHERE SEQUENCIAL_TITULO_PAGAR = 4");
  TF_Titulo_Pagar_Detalhe& d = Titulo(4);
  Mostra(d, [&](TCustomForm&) {
    user::SelectPage(d.pgcObservacao, d.tbsObservacaoPagEletronico);
    user::Retype(d.edmObservacaoPagEletronico, "NAO AVISAR");
    user::Click(d.B_Grava);
  });
  EXPECT_TRUE(usuario.Surprises().empty());
  EXPECT_EQ(usuario.MessageTexts(), Textos{});
  EXPECT_EQ(Banco("SELECT OBSERVACAO_PAGFOR || '|' || STATUS_PAGFOR FROM ZUMAR_FIN__TITULO_PAGAR "
                  "WHERE SEQUENCIAL_TITULO_PAGAR = 4"),
            "NAO AVISAR|E");
}

// What the user can type into the title is stored by its save, or refused:
// never accepted on the screen and left out of the statement.
TEST_F(Detalhe, EveryControlTheUserCanChangeIsWrittenByTheSave) {
  // Every editable field of the title's own tabs is one of its columns.
  const std::set<std::string> porRegra = {};
  TF_Titulo_Pagar_Detalhe& d = Titulo();
  std::vector<std::string> perdidos;
  Mostra(d, [&](TCustomForm&) {
    const TUpdateSQL& update = *d.MainTable->UpdateObject;
    const std::set<std::string> gravadas =
        ColunasGravadas({update.InsertSQL.Text(), update.ModifySQL.Text()});
    for (const ControleDeDados& c : ControlesDeDados(d, *d.MainTable))
      if (c.editavel && !gravadas.contains(c.campo) && !porRegra.contains(c.campo))
        perdidos.push_back(c.nome + " " + c.campo);
  });
  EXPECT_EQ(perdidos, Textos{});
}

TEST_F(Detalhe, ClosingAChangedTitleAsksWhetherToSave) {
  struct Caso {
    const char* name;
    TModalResult resposta;
    const char* gravado;
    bool nao_gravou;
    bool fica_aberta;
  };
  const Caso casos[] = {
      {"Yes saves", mrYes, "AJUSTE", false, false},
      {"No drops the change", mrNo, "FRETES DE OUTUBRO", true, false},
      {"Cancel keeps the form and the typed value", mrCancel, "FRETES DE OUTUBRO", false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    TF_Titulo_Pagar_Detalhe& d = Titulo();
    d.nao_gravou = false;
    usuario.ClearMessages();
    d.MainTable->Edit();
    Campo("OBSERVACAO").SetAsString("AJUSTE");
    usuario.Answer(c.resposta);
    TCloseAction acao = caHide;
    if (c.fica_aberta)
      EXPECT_THROW(d.FormClose(&d, acao), EAbort);
    else
      d.FormClose(&d, acao);
    EXPECT_EQ(usuario.MessageTexts(), Textos{kPergunta});
    EXPECT_EQ(acao == caNone, c.fica_aberta);
    EXPECT_EQ(d.nao_gravou, c.nao_gravou);
    EXPECT_EQ(Banco("SELECT OBSERVACAO FROM ZUMAR_FIN__TITULO_PAGAR WHERE "
                    "SEQUENCIAL_TITULO_PAGAR = 3"),
              c.gravado);
    if (c.fica_aberta) {
      EXPECT_EQ(Campo("OBSERVACAO").AsString(), "AJUSTE");
      d.MainTable->Cancel();
      d.MainTable->CancelUpdates();
    }
    fixture.Exec(
        "UPDATE ZUMAR_FIN__TITULO_PAGAR SET OBSERVACAO = 'FRETES DE OUTUBRO' WHERE "
        "SEQUENCIAL_TITULO_PAGAR = 3");
  }
}

TEST_F(Detalhe, ViewingANationalTitleAndClosingAsksNothing) {
  TF_Titulo_Pagar_Detalhe& d = Titulo();
  Mostra(d);
  EXPECT_TRUE(usuario.Messages().empty());
  EXPECT_TRUE(usuario.Surprises().empty());
  EXPECT_FALSE(d.nao_gravou);
}

TEST_F(Detalhe, ARequestedChequeIsAnnouncedAtEveryShowingAndTheTitleStaysEditable) {
  fixture.Exec(
      "UPDATE ZUMAR_FIN__TITULO_PAGAR SET PEDIDO_CHEQUE = 1 WHERE "
      "SEQUENCIAL_TITULO_PAGAR = 3");
  TF_Titulo_Pagar_Detalhe& d = Titulo();
  bool numero = false;
  Mostra(d, [&](TCustomForm&) { numero = d.DBEdit1->Enabled(); });
  Mostra(d);
  EXPECT_EQ(usuario.MessageTexts(), (Textos{kPedidoCheque, kPedidoCheque}));
  EXPECT_TRUE(numero);
}

TEST_F(Detalhe, TheEmissionDateReadsMovementUnderBillingMethodC) {
  struct Caso {
    const char* metodo;
    const char* rotulo;
  };
  const Caso casos[] = {{"'METODO_C'", "Movimento"}, {"'METODO_A'", "Emissão"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.metodo);
    fixture.Exec(std::string("UPDATE ZUMAR__CONFIG_ZUMAR SET CALCULO_FATURAMENTO = ") + c.metodo);
    TF_Titulo_Pagar_Detalhe& d = Titulo();
    d.Label6->SetCaption("Emissão");
    Mostra(d);
    EXPECT_EQ(d.Label6->Caption(), c.rotulo);
  }
}

TEST_F(Detalhe, ASecondShowingStartsFromSettledAndNationalCurrency) {
  TF_Titulo_Pagar_Detalhe& d = Titulo();
  Mostra(d, [&](TCustomForm&) {
    for (TLabel* l : {d.LbNacional, d.LbEstrangeira1, d.LbEstrangeira2}) l->SetCaption("US$");
    d.lbMoedaNacional->SetCaption("Dólar");
  });
  std::vector<std::string> legendas;
  Mostra(d, [&](TCustomForm&) {
    for (TLabel* l : {d.LbNacional, d.LbEstrangeira1, d.LbEstrangeira2, d.lbMoedaNacional})
      legendas.push_back(l->Caption());
  });
  // The symbols are appended once per showing, to the plain captions.
  EXPECT_EQ(legendas,
            (Textos{"Liquidado", "Liquidado (US$) ", "Liquidado", "Moeda Nacional (R$) "}));
}

TEST_F(Detalhe, TheAmountPaidOutsideModalitiesLeavesModalityPaymentsOut) {
  struct Caso {
    const char* name;
    const char* sem_modalidade;  // payments no longer tied to a modality row
    double total;
  };
  const Caso casos[] = {
      {"both payments through the modality: the reversal nets to 0", "0", 0},
      {"the first payment outside", "2", 10000},
      {"both outside: every row counts as the history lists it", "2, 3", 13000},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    fixture.Exec("UPDATE ZUMAR_FIN__PAGAMENTO_TITULO SET ID_TITULO_PAGAR_MODALIDADE = 3");
    fixture.Exec(std::string("UPDATE ZUMAR_FIN__PAGAMENTO_TITULO SET ID_TITULO_PAGAR_MODALIDADE "
                             "= NULL WHERE SEQUENCIAL_PAGAMENTO_TITULO IN (") +
                 c.sem_modalidade + ")");
    TF_Titulo_Pagar_Detalhe& d = Titulo();
    Mostra(d);
    EXPECT_DOUBLE_EQ(d.TotalPagoSemModalidade(), c.total);
  }
}

TEST_F(Detalhe, TheNextShowingReadsTheWholeHistoryAgain) {
  TF_Titulo_Pagar_Detalhe& d = Titulo();
  Mostra(d);
  d.TotalPagoSemModalidade();
  int linhas = 0;
  bool imprime = false;
  Mostra(d, [&](TCustomForm&) {
    linhas = d.Q_Baixa->RecordCount();
    imprime = d.b_imprimir->Enabled();
  });
  // Two payments, the reversed one again and its reversal.
  EXPECT_EQ(linhas, 4);
  EXPECT_TRUE(imprime);
}

TEST_F(Detalhe, StoringTheTitleKeepsItInEditAndLeavesTheTransactionToTheCaller) {
  TF_Titulo_Pagar_Detalhe& d = Titulo();
  d.MainTable->Edit();
  Campo("OBSERVACAO").SetAsString("ANTES DAS LINHAS");
  database.StartTransaction();
  d.Gravar(*d.MainTable);
  EXPECT_EQ(d.MainTable->State(), dsEdit);
  EXPECT_TRUE(database.InTransaction());
  database.Rollback();
  EXPECT_EQ(Banco("SELECT OBSERVACAO FROM ZUMAR_FIN__TITULO_PAGAR WHERE "
                  "SEQUENCIAL_TITULO_PAGAR = 3"),
            "FRETES DE OUTUBRO");
}

TEST_F(Detalhe, TheInstallmentGeneratorLivesAsLongAsTheScreen) {
  Cria();
  ASSERT_NE(F_GerarParcelasContasPagar, nullptr);
  EXPECT_EQ(F_GerarParcelasContasPagar->Owner(), &Application());
  Free(lista);
  lista = nullptr;
  EXPECT_EQ(F_GerarParcelasContasPagar, nullptr);
}

}  // namespace
}  // namespace zumar::testing
