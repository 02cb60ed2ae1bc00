/*
 * Tests the lookups of the contract detail form: which rows each search offers, how a chosen or
 * typed code is checked, and how the financial product follows from bank, account and date. The
 * helpers register what to do in the next search dialog, so they are called before the click or
 * key that opens it. The later tests switch to the unified chart of accounts and check the cost
 * object an account allows, both on entry and on saving. Saved results are read back from the
 * table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "finance/contracts/tests/Contratos.h"
#include "framework/Pesquisa/U_PesquisaGlobal5.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"

namespace zumar {
namespace {

using testing::Contratos;
using testing::Dia;
using testing::Textos;
using testing::Valores;

// Three ways of answering the search dialog: cancel after reading it, search for a word, or pick a
// row.
class PesquisasContrato : public Contratos {
 protected:
  // The first column of every row the search dialog offers; then it is cancelled.
  void OfereceENaoEscolhe(std::vector<std::string>& oferecidos) {
    // The vector is captured by reference and filled when the dialog opens, so the caller must
    // keep it alive until then.
    usuario.OnModal("TF_PesquisaGlobal5", [&oferecidos](TCustomForm&) {
      TQuery& q = F_PesquisaGlobal5->Query;
      for (q.First(); !q.Eof(); q.Next()) oferecidos.push_back(q.Fields(0).AsString());
      user::Click(F_PesquisaGlobal5->B_Cancela);
    });
  }
  // The search finds the word typed; a single row closes it with that row.
  void Procura(const std::string& palavra) {
    // The word is copied, because the handler runs after this call has returned.
    usuario.OnModal("TF_PesquisaGlobal5", [palavra](TCustomForm&) {
      user::Type(F_PesquisaGlobal5->Word_Search, palavra);
      user::Click(F_PesquisaGlobal5->B_Localiza);
    });
  }
  // The row of the search whose column has this value is chosen.
  void Escolhe(int coluna, const std::string& valor) {
    usuario.OnModal("TF_PesquisaGlobal5", [coluna, valor](TCustomForm&) {
      TQuery& q = F_PesquisaGlobal5->Query;
      for (q.First(); !q.Eof(); q.Next())
        if (q.Fields(coluna).AsString() == valor) break;
      user::Click(F_PesquisaGlobal5->B_OK);
    });
  }
};

// The company-1 spot contract at Banco do Brasil's dollar account.
const Valores kSpotNoBB = {{"CODIGO_BANCO", Variant(1)},
                           {"CONTA_CORRENTE", Variant("99001")},
                           {"SEQUENCIAL_CONTA_CORRENTE", Variant(7)}};

TEST_F(PesquisasContrato, TheProductIsPickedByItselfIncludingOneValidFromTheContractDate) {
  struct Caso {
    const char* name;
    TDateTime data;
    const char* produto;
    const char* descricao;  // beside the product's code
  };
  // The two dates lie on either side of the change: product 3 on 30 November, product 5 from 1
  // December, its first valid day included.
  const Caso casos[] = {
      {"the day before the December table", Dia(30, 11), "3", "CÂMBIO PRONTO"},
      {"the first day of the December table", Dia(1, 12), "5",
       "CÂMBIO PRONTO - TABELA DE DEZEMBRO"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    NovoContrato(kSpotNoBB, [&](TF_ContratoCambioDetalhe& d) {
      d.cxDBDateEditDATA_CONTRATO->SetEditValue(Variant(c.data));
      // Entering the date and leaving it for another control makes the form pick the product;
      // setting the value alone does not stand for a user's input.
      user::Focus(d.cxDBDateEditDATA_CONTRATO);
      user::Focus(d.DBEditVALOR_TOTAL);
      EXPECT_EQ(Texto(d, "ID_PRODUTO_FINANCEIRO"), c.produto);
      EXPECT_EQ(Texto(d, "PRODUTO_FINANCEIRO"), c.descricao);
      EXPECT_EQ(d.LabelProdutoFinanceiro->Caption(), c.descricao);
    });
  }
}

TEST_F(PesquisasContrato, TheProductSearchOffersOnlyProductsValidBeforeTheContractDate) {
  std::vector<std::string> oferecidos;
  Valores valores = kSpotNoBB;
  // The same day on which the form by itself picks product 5. The search leaves that product out,
  // because it offers those valid from before the contract date and not from the date itself.
  valores.emplace_back("DATA_CONTRATO", Variant(Dia(1, 12)));
  NovoContrato(valores, [&](TF_ContratoCambioDetalhe& d) {
    OfereceENaoEscolhe(oferecidos);
    user::Click(d.BtnBuscaProdutoFinanceiro);
  });
  EXPECT_EQ(oferecidos, Textos{"3"});
}

TEST_F(PesquisasContrato, TheProductSearchAsksForBankAccountAndDateFirst) {
  struct Caso {
    const char* name;
    Valores valores;
    const char* mensagem;
  };
  // Each case supplies one more value than the one before, so the messages also show the order of
  // the checks: bank, account, date.
  const Caso casos[] = {
      {"no bank", {}, "O Banco não foi informado. Por favor Verifique!"},
      {"no account",
       {{"CODIGO_BANCO", Variant(1)}},
       "A Conta Corrente não foi informada. Por favor Verifique!"},
      {"no date", kSpotNoBB, "A Data do Contrato não foi informada. Por favor Verifique!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    usuario.ClearMessages();
    // The record of modal forms grows over the cases, so the count is compared with its value
    // before. One more is the detail form itself; a search dialog would make it two.
    const std::size_t modais = usuario.ModalForms().size();
    NovoContrato(c.valores,
                 [&](TF_ContratoCambioDetalhe& d) { user::Click(d.BtnBuscaProdutoFinanceiro); });
    EXPECT_EQ(usuario.MessageTexts(), Textos{c.mensagem});
    EXPECT_EQ(usuario.ModalForms().size(), modais + 1);
  }
}

TEST_F(PesquisasContrato, ATypedProductOfAnotherBankIsRefusedAndCleared) {
  Valores valores = kSpotNoBB;
  valores.emplace_back("DATA_CONTRATO", Variant(Dia(10, 12)));
  NovoContrato(valores, [&](TF_ContratoCambioDetalhe& d) {
    // Product 2 is refused: the focus goes back to the edit and the field is left null. The valid
    // 3 typed next is accepted from there.
    DigitaESai(d, d.NumEditProdutoFinanceiro, "2");
    EXPECT_EQ(d.ActiveControl(), d.NumEditProdutoFinanceiro);
    EXPECT_TRUE(d.MainTable->FieldByName("ID_PRODUTO_FINANCEIRO").IsNull());
    DigitaESai(d, d.NumEditProdutoFinanceiro, "3");
    EXPECT_EQ(d.LabelProdutoFinanceiro->Caption(), "CÂMBIO PRONTO");
  });
  // Exactly one message, so the second product passed without complaint.
  EXPECT_EQ(usuario.MessageTexts(),
            Textos{"Produto Financeiro não encontrado para esse Banco, Conta Corrente e Data "
                   "Validade. Por favor Verifique!"});
}

TEST_F(PesquisasContrato, AChosenCodeIsWrittenAndCheckedAsATypedOne) {
  NovoContrato({}, [&](TF_ContratoCambioDetalhe& d) {
    user::SelectPage(d.PageControl1, d.TabMovimento);
    // The search for histories shows the description in column 0, so the code is matched in column
    // 1.
    Escolhe(1, "40");
    user::PressKey(d.DBEditCODIGO_HISTORICO, VK_F3);
    EXPECT_EQ(Texto(d, "CODIGO_HISTORICO"), "40");
    // The description is filled in as well, which shows that the chosen code went through the same
    // lookup as a typed one.
    EXPECT_EQ(Texto(d, "DESC_HISTORICO"), "LIBERAÇÃO DE CONTRATO DE CÂMBIO");
  });
  EXPECT_EQ(usuario.ModalForms(), (Textos{"TF_ContratoCambioDetalhe", "TF_PesquisaGlobal5"}));
}

TEST_F(PesquisasContrato, TheAccountSearchOffersTheActiveAccountsOfTheContractsCompany) {
  std::vector<std::string> oferecidos;
  NovoContrato({}, [&](TF_ContratoCambioDetalhe& d) {
    OfereceENaoEscolhe(oferecidos);
    user::Click(d.SpeedButton3);
  });
  // Sorted as text, so 350002 comes before 45678. The account number 350002 is expected twice, and
  // a sorted vector keeps such duplicates where a set would hide them.
  std::sort(oferecidos.begin(), oferecidos.end());
  EXPECT_EQ(oferecidos,
            (Textos{"13000456", "22001", "350001", "350002", "350002", "45678", "77123", "99001"}));
}

TEST_F(PesquisasContrato, EverySearchOpensOnTheSchemaUnderEitherChartOfAccounts) {
  struct Caso {
    const char* name;
    int plano;
    // A function and not a button, since each case opens a new form. Lambdas without captures
    // convert to this pointer type.
    TSpeedButton* (*botao)(TF_ContratoCambioDetalhe&);
    Textos oferecidos;
  };
  // The texts are those of the first column: codes for banks and currencies, descriptions for the
  // others. They are in text order, which puts 237 before 33.
  const Caso casos[] = {
      {"banks",
       0,
       [](TF_ContratoCambioDetalhe& d) { return d.SpeedButton1; },
       {"1", "237", "33", "341", "356", "399", "409", "41", "422", "637", "745", "756"}},
      {"currencies",
       0,
       [](TF_ContratoCambioDetalhe& d) { return d.SpeedButton2; },
       {"1", "2", "3", "4"}},
      {"accounting accounts",
       0,
       [](TF_ContratoCambioDetalhe& d) { return d.SpeedButton4; },
       {"COMPRA DE GADO", "DESPESAS BANCÁRIAS", "EMBALAGENS", "FRETES E CARRETOS",
        "JUROS SOBRE ADIANTAMENTO DE CÂMBIO"}},
      {"histories",
       0,
       [](TF_ContratoCambioDetalhe& d) { return d.SpeedButton5; },
       {"DEPÓSITO", "ESTORNO DE PAGAMENTO", "LIBERAÇÃO DE CONTRATO DE CÂMBIO",
        "PAGAMENTO DE TÍTULO", "TARIFA DE CÂMBIO"}},
      {"cost objects of the commitment",
       0,
       [](TF_ContratoCambioDetalhe& d) { return d.b_objeto_custo; },
       {"DESOSSA", "EXPEDIÇÃO"}},
      {"cost objects the account allows",
       1,
       [](TF_ContratoCambioDetalhe& d) { return d.b_objeto_custo; },
       {"DESOSSA", "EXPEDIÇÃO"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    // Written before the form is created, so that the form opens under the chart of accounts of
    // the case.
    fixture.Exec("UPDATE ZUMAR__CONFIG_ZUMAR SET PLANO_CONTAS_UNIFICADO = " +
                 std::to_string(c.plano));
    Textos oferecidos;
    NovoContrato({{"CONTA", Variant("3103")}}, [&](TF_ContratoCambioDetalhe& d) {
      // A button lying on a tab sheet needs its page selected before it can be clicked. For a
      // button with another parent the cast gives null and no page is changed.
      if (auto* aba = dynamic_cast<TTabSheet*>(c.botao(d)->Parent()))
        user::SelectPage(d.PageControl1, aba);
      // The form may have disabled this button for the account; enabling it lets the search itself
      // be tested.
      d.b_objeto_custo->SetEnabled(true);
      OfereceENaoEscolhe(oferecidos);
      user::Click(c.botao(d));
    });
    std::sort(oferecidos.begin(), oferecidos.end());
    EXPECT_EQ(oferecidos, c.oferecidos);
  }
}

TEST_F(PesquisasContrato, AContractMadeThroughTheLookupsIsSavedAndListed) {
  auto* lista = Lista(1);
  NoDetalhe(lista, lista->B_Novo, [&](TF_ContratoCambioDetalhe& d) {
    user::Type(d.DBEdit1, "20260010");
    // Each Procura serves the one search opened by the click after it.
    Procura("DO BRASIL");
    user::Click(d.SpeedButton1);
    Procura("99001");
    user::Click(d.SpeedButton3);
    user::Type(d.cxDBDateEditDATA_CONTRATO, "10/12/2026");
    user::Type(d.DBEditVALOR_TOTAL, "1000");
    Procura("DÓLAR");
    user::Click(d.SpeedButton2);
    user::SelectPage(d.PageControl1, d.TabMovimento);
    Procura("DESPESAS BANC");
    user::Click(d.SpeedButton4);
    Procura("LIBERA");
    user::Click(d.SpeedButton5);
    user::Type(d.cxDBDateEdit1, "10/12/2026");
    user::Click(d.B_Grava);
  });
  EXPECT_EQ(usuario.MessageTexts(), Textos{});
  // The columns are joined into one text to compare them at once. A null in any of them would make
  // the whole text null in SQLite. Product 5 was never entered: it follows from the bank, the
  // account and 10 December.
  EXPECT_EQ(Banco("SELECT NUMERO_CONTRATO || ' ' || CODIGO_BANCO || ' ' || "
                  "SEQUENCIAL_CONTA_CORRENTE || ' ' || MOEDA || ' ' || CODIGO_CONTA_CONTABIL || "
                  "' ' || CODIGO_HISTORICO || ' ' || ID_PRODUTO_FINANCEIRO || ' ' || VALOR_TOTAL "
                  "FROM ZUMAR_FIN__CONTRATO_CAMBIO WHERE NUMERO_CONTRATO = '20260010'"),
            "20260010 1 7 2 6 40 5 1000");
  // After the save the list's query stands on the new contract, so its key can be read there.
  const int id = lista->MainTable->FieldByName("ID_CONTRATO_CAMBIO").AsInteger();
  EXPECT_EQ(Celula(lista, id, "Nro. Contrato"), "2026/0010");
  EXPECT_EQ(Celula(lista, id, "Produto Financeiro"), "CÂMBIO PRONTO - TABELA DE DEZEMBRO");
}

class PlanoUnificado : public PesquisasContrato {
 protected:
  // Runs before the test body, so each form the test opens already finds the unified chart.
  PlanoUnificado() { fixture.Exec("UPDATE ZUMAR__CONFIG_ZUMAR SET PLANO_CONTAS_UNIFICADO = 1"); }
};

TEST_F(PlanoUnificado, AnAccountWithOneCostObjectFillsItAndLocksIt) {
  NovoContrato({}, [&](TF_ContratoCambioDetalhe& d) {
    EXPECT_EQ(d.LabelContaContabil->Caption(), "Conta Contábil");
    user::SelectPage(d.PageControl1, d.TabMovimento);
    DigitaESai(d, d.DBEditCODIGO_CONTA_CONTABIL, "3101");
    EXPECT_EQ(Texto(d, "CODIGO_OBJETO_CUSTO"), "10");
    EXPECT_EQ(Texto(d, "DESC_OBJETO_CUSTO"), "ABATE");
    // The lock has to cover both ways in: the button is disabled and the edit is read-only, and F3
    // in the edit must open no search, which the unchanged count of modal forms shows.
    EXPECT_FALSE(d.b_objeto_custo->Enabled());
    EXPECT_TRUE(d.DBEditCODIGO_OBJETO_CUSTO->ReadOnly());
    const std::size_t modais = usuario.ModalForms().size();
    user::PressKey(d.DBEditCODIGO_OBJETO_CUSTO, VK_F3);
    EXPECT_EQ(usuario.ModalForms().size(), modais);
  });
}

// A contract ready to save, with the accounting account and cost object given.
Valores ProntoParaGravar(int conta, const char* codigo, Variant objeto) {
  // The account is given twice, as its key and as its code, and callers pass a matching pair such
  // as 6 and 3104. The values go into the dataset in this order.
  return {{"NUMERO_CONTRATO", Variant("20260099")},
          {"CODIGO_BANCO", Variant(1)},
          {"MOEDA", Variant(2)},
          {"CONTA_CORRENTE", Variant("99001")},
          {"SEQUENCIAL_CONTA_CORRENTE", Variant(7)},
          {"CODIGO_CONTA_CONTABIL", Variant(conta)},
          {"CONTA", Variant(codigo)},
          {"CODIGO_HISTORICO", Variant(40)},
          {"DATA_CREDITO", Variant(Dia(10, 12))},
          {"CODIGO_OBJETO_CUSTO", objeto}};
}

TEST_F(PlanoUnificado, SavingClearsACostObjectOfAnAccountWithoutCostCentre) {
  auto* lista = Lista(1);
  NoDetalhe(lista, lista->B_Novo, [&](TF_ContratoCambioDetalhe& d) {
    // Written straight to the dataset and not typed into the edits, so the rule under test is the
    // one applied on saving.
    for (const auto& [campo, valor] : ProntoParaGravar(6, "3104", Variant(40)))
      d.MainTable->FieldByName(campo).SetValue(valor);
    user::Click(d.B_Grava);
  });
  EXPECT_EQ(usuario.MessageTexts(), Textos{});
  // A cleared cost object is null in the table; IFNULL turns it into a text that can be compared.
  EXPECT_EQ(Banco("SELECT IFNULL(CODIGO_OBJETO_CUSTO, 'nenhum') FROM ZUMAR_FIN__CONTRATO_CAMBIO "
                  "WHERE NUMERO_CONTRATO = '20260099'"),
            "nenhum");
}

TEST_F(PlanoUnificado, SavingRefusesACostObjectTheAccountDoesNotAllow) {
  struct Caso {
    const char* name;
    Variant objeto;
    Textos mensagens;
    bool gravado;
  };
  // The refused case comes first and stores nothing, so the count of 1 for the same contract
  // number in the second case comes from that case alone.
  const Caso casos[] = {
      {"not allowed",
       Variant(40),
       {"Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
       false},
      {"allowed", Variant(30), {}, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    usuario.ClearMessages();
    auto* lista = Lista(1);
    NoDetalhe(lista, lista->B_Novo, [&](TF_ContratoCambioDetalhe& d) {
      for (const auto& [campo, valor] : ProntoParaGravar(5, "3103", c.objeto))
        d.MainTable->FieldByName(campo).SetValue(valor);
      user::Click(d.B_Grava);
      // After a refusal the row is still being inserted; cancelling it lets the form close.
      if (!c.gravado) d.MainTable->Cancel();
    });
    EXPECT_EQ(usuario.MessageTexts(), c.mensagens);
    EXPECT_EQ(*fixture.Real("SELECT COUNT(*) FROM ZUMAR_FIN__CONTRATO_CAMBIO WHERE "
                            "NUMERO_CONTRATO = '20260099'"),
              c.gravado ? 1.0 : 0.0);
  }
}

}  // namespace
}  // namespace zumar
