#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "finance/contracts/U_ContratoCambioDetalheMovimento.h"
#include "finance/contracts/tests/Contratos.h"
#include "framework/Pesquisa/U_PesquisaGlobal5.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"

namespace zumar {
namespace {

using testing::Contratos;
using testing::Dia;
using testing::Textos;
using Dialogo = TF_ContratoCambioDetalheMovimento;

// An expense as typed in the dialog.
struct Despesa {
  std::string conta = "350001";
  std::string historico = "30";
  std::string empenho = "3104";
  std::string valor = "100";
};

class DespesasContrato : public Contratos {
 protected:
  // Contract `id` of company `empresa` opened for a change on the expenses tab.
  void NaAba(int id, const std::function<void(TF_ContratoCambioDetalhe&)>& passo, int empresa = 1) {
    NaAbaDoContrato(id, &TF_ContratoCambioDetalhe::TabDespesasFinanceiras, passo, empresa);
  }
  // Fills the dialog and saves; a refused save leaves it, its change undone.
  void Grava(const Despesa& x) {
    usuario.OnModal("TF_ContratoCambioDetalheMovimento", [this, x](TCustomForm& f) {
      auto& dialogo = static_cast<Dialogo&>(f);
      Preenche(dialogo, x);
      usuario.Answer(mrNo);
      user::Click(dialogo.B_Grava);
      if (dialogo.Visible()) user::Click(dialogo.B_Sair);
    });
  }
  static void Preenche(Dialogo& f, const Despesa& x) {
    if (f.MainTable->State() == dsInsert) {
      user::Retype(f.DBEdit1, x.conta);
      user::Focus(f.DBEdit2);
      f.MainTable->FieldByName("DATA").SetAsDateTime(Dia(15, 12));
    }
    user::Retype(f.DBEdit2, x.historico);
    user::Focus(f.DBEdit3);
    user::Retype(f.DBEdit3, x.empenho);
    user::Focus(f.DBEdit5);
    user::Retype(f.DBEdit5, x.valor);
  }
  static double Total(TF_ContratoCambioDetalhe& d, const char* campo) {
    return d.Q_ValidaValorMovimento->FieldByName(campo).AsFloat();
  }
  std::string Gravadas(int contrato) {
    return Banco(
        "SELECT group_concat(VALOR, ' ') FROM (SELECT VALOR FROM "
        "ZUMAR_FIN__CONTRATO_CAMBIO_MOVIMENTO WHERE TIPO = 'D' AND ID_CONTRATO_CAMBIO = " +
        std::to_string(contrato) + " ORDER BY ID_CONTRATO_CAMBIO_MOVIMENTO)");
  }
};

TEST_F(DespesasContrato, TheTabShowsTheTotalsInTheContractsCurrency) {
  NaAba(2, [](TF_ContratoCambioDetalhe& d) {
    EXPECT_EQ(d.LabelValorContrato->Caption(), "Valor Contrato (US$)");
    EXPECT_EQ(d.LabelValorAberto->Caption(), "Valor Aberto (US$)");
    EXPECT_EQ(d.DBTextVALOR_DESPESA_CONTRATO->Caption(), "420,00");
    EXPECT_EQ(d.DBTextVALOR_MOEDA_CONTRATO->Caption(), "300.000,00");
    EXPECT_EQ(d.cxGrid2DBTableView1->DataController().RecordCount(), 1);
  });
}

TEST_F(DespesasContrato, TheOpenValueCountsBankMovementsOnly) {
  NaAba(2, [this](TF_ContratoCambioDetalhe& d) {
    Grava({.valor = "1000"});
    user::Click(d.b_AdicionaDespesa);
    EXPECT_EQ(Total(d, "VALOR_DESPESA_CONTRATO"), 1420);
    EXPECT_EQ(Total(d, "VALOR_ABERTO"), 200000);
  });
}

TEST_F(DespesasContrato, AnExpenseInAnotherCurrencyIsConvertedByTheRateAndRounded) {
  // R$ 100,00 at 5,325 is US$ 18,779…, counted as 18,78.
  NaAba(2, [this](TF_ContratoCambioDetalhe& d) {
    Grava({.conta = "22001", .historico = "20", .valor = "100"});
    user::Click(d.b_AdicionaDespesa);
    EXPECT_EQ(usuario.MessageTexts(), Textos{});
    EXPECT_DOUBLE_EQ(Total(d, "VALOR_DESPESA_CONTRATO"), 438.78);
  });
  EXPECT_EQ(Gravadas(2), "420 100");
}

TEST_F(DespesasContrato, ExpensesUpToTheContractValuePassAndOneCentMoreIsRefused) {
  struct Caso {
    const char* name;
    const char* valor;
    Textos mensagens;
    const char* gravadas;
  };
  const Caso casos[] = {
      {"equal to the contract", "499580", {}, "420 499580"},
      {"one cent more",
       "499580,01",
       {"O valor total da(s) despesa(s) financeiras(s) ( US$  500000,01 ) está maior que o valor "
        "do contrato ( US$  500000,00 ). ",
        "Dados alterados. Deseja gravar o registro?"},
       "420"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    erp::Fixture banco{erp::Fixture::Data::Demo};
    database.SetHandle(banco.db());
    usuario.ClearMessages();
    NaAba(2, [&](TF_ContratoCambioDetalhe& d) {
      Grava({.valor = c.valor});
      user::Click(d.b_AdicionaDespesa);
    });
    EXPECT_EQ(usuario.MessageTexts(), c.mensagens);
    EXPECT_EQ(banco
                  .Text("SELECT group_concat(VALOR, ' ') FROM (SELECT VALOR FROM "
                        "ZUMAR_FIN__CONTRATO_CAMBIO_MOVIMENTO WHERE TIPO = 'D' AND "
                        "ID_CONTRATO_CAMBIO = 2 ORDER BY ID_CONTRATO_CAMBIO_MOVIMENTO)")
                  .value_or(""),
              c.gravadas);
  }
  database.SetHandle(fixture.db());
}

TEST_F(DespesasContrato, ChangingAnExpenseLeavesItsOwnStoredValueOut) {
  // The 420 already stored raised to the whole contract value.
  NaAba(2, [this](TF_ContratoCambioDetalhe& d) {
    Grava({.valor = "500000"});
    user::Click(d.b_AlteraDespesa);
  });
  EXPECT_EQ(usuario.MessageTexts(), Textos{});
  EXPECT_EQ(Gravadas(2), "500000");
}

TEST_F(DespesasContrato, BadValuesAreRefusedAndNothingIsStored) {
  struct Caso {
    const char* name;
    Despesa despesa;
    int contrato;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"zero", {.valor = "0"}, 2, "Informe o Valor Maior que 0."},
      {"negative", {.valor = "-5"}, 2, "Informe o Valor Maior que 0."},
      {"empty", {.valor = ""}, 2, "Informe o Valor Maior que 0."},
      {"below a cent, which the column holds as 0",
       {.valor = "0,004"},
       2,
       "Informe o Valor Maior que 0."},
      {"unknown commitment", {.empenho = "9999"}, 2, "Empenho inexistente!"},
      {"inactive commitment", {.empenho = "3199"}, 2, "Empenho desativado!!"},
      {"commitment not financial",
       {.empenho = "3106"},
       2,
       "Empenho não ativado para o Financeiro!!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    usuario.ClearMessages();
    NaAba(c.contrato, [&](TF_ContratoCambioDetalhe& d) {
      Grava(c.despesa);
      user::Click(d.b_AdicionaDespesa);
    });
    ASSERT_FALSE(usuario.MessageTexts().empty());
    EXPECT_EQ(usuario.MessageTexts()[0], c.mensagem);
    EXPECT_EQ(Gravadas(2), "420");
  }
}

TEST_F(DespesasContrato, AnotherCurrencyWithoutTheContractsRateIsRefused) {
  fixture.Exec(
      "UPDATE ZUMAR_FIN__CONTRATO_CAMBIO SET VALOR_CAMBIO = 0 WHERE ID_CONTRATO_CAMBIO = 2");
  NaAba(2, [this](TF_ContratoCambioDetalhe& d) {
    Grava({.conta = "22001", .historico = "20"});
    user::Click(d.b_AdicionaDespesa);
  });
  ASSERT_FALSE(usuario.MessageTexts().empty());
  EXPECT_EQ(usuario.MessageTexts()[0],
            "A cotação do contrato precisa ser informada para converter a despesa.");
  EXPECT_EQ(Gravadas(2), "420");
}

TEST_F(DespesasContrato, ANumberOfTwoAccountsIsRefusedAndTheSearchedOneIsStored) {
  NaAba(2, [this](TF_ContratoCambioDetalhe& d) {
    Grava({.conta = "350002"});
    user::Click(d.b_AdicionaDespesa);
  });
  ASSERT_FALSE(usuario.MessageTexts().empty());
  EXPECT_EQ(usuario.MessageTexts()[0],
            "Número de conta corrente existe em mais de um banco. Escolha a conta pela pesquisa "
            "(F3).");
  EXPECT_EQ(Gravadas(2), "420");
}

TEST_F(DespesasContrato, TheAccountChosenInTheSearchIsStoredByItsKey) {
  // "BANRISUL ADIANTAMENTOS US$" shares its number with the export account.
  NaAba(2, [this](TF_ContratoCambioDetalhe& d) {
    usuario.OnModal("TF_ContratoCambioDetalheMovimento", [this](TCustomForm& f) {
      auto& dialogo = static_cast<Dialogo&>(f);
      usuario.OnModal("TF_PesquisaGlobal5", [](TCustomForm&) {
        TQuery& q = F_PesquisaGlobal5->Query;
        for (q.First(); !q.Eof(); q.Next())
          if (q.Fields(1).AsString() == "BANRISUL ADIANTAMENTOS US$") break;
        user::Click(F_PesquisaGlobal5->B_OK);
      });
      user::Click(dialogo.b_PesquisaConta);
      EXPECT_EQ(dialogo.DBTextNOME_CONTA_CORRENTE->Caption(), "BANRISUL ADIANTAMENTOS US$");
      Preenche(dialogo, {.conta = "350002", .valor = "10"});
      user::Click(dialogo.B_Grava);
    });
    user::Click(d.b_AdicionaDespesa);
  });
  EXPECT_EQ(usuario.MessageTexts(), Textos{});
  EXPECT_EQ(Banco("SELECT SEQUENCIAL_CONTA_CORRENTE FROM ZUMAR_FIN__CONTRATO_CAMBIO_MOVIMENTO "
                  "WHERE ID_CONTRATO_CAMBIO = 2 AND VALOR = 10"),
            "9");
}

TEST_F(DespesasContrato, ACreditHistoryIsRefusedInExpenseModeByEveryPath) {
  struct Caso {
    const char* name;
    std::function<void(TF_ContratoCambioDetalhe&)> abre;
  };
  const Caso casos[] = {
      {"tab button", [](TF_ContratoCambioDetalhe& d) { user::Click(d.b_AdicionaDespesa); }},
      {"context menu", [](TF_ContratoCambioDetalhe& d) { user::ClickMenuItem(d.Adiciona1); }},
      {"double click", [](TF_ContratoCambioDetalhe& d) { user::DblClick(d.cxGrid2); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    usuario.ClearMessages();
    std::string caption;
    bool modoDespesa = false;
    NaAba(2, [&](TF_ContratoCambioDetalhe& d) {
      usuario.OnModal("TF_ContratoCambioDetalheMovimento", [&](TCustomForm& f) {
        auto& dialogo = static_cast<Dialogo&>(f);
        caption = dialogo.Caption();
        modoDespesa = dialogo.vDespesasFinanceiras;
        Preenche(dialogo, {.historico = "10", .valor = "1"});
        usuario.Answer(mrNo);
        user::Click(dialogo.B_Grava);
        if (dialogo.Visible()) user::Click(dialogo.B_Sair);
      });
      c.abre(d);
    });
    EXPECT_EQ(caption, "Contrato Câmbio - Detalhes Despesa Financeira");
    EXPECT_TRUE(modoDespesa);
    ASSERT_GE(usuario.MessageTexts().size(), 2u);
    EXPECT_EQ(usuario.MessageTexts()[1],
              "Histórico bancário não permitido! Informe históricos com Espécie Débito.");
    EXPECT_EQ(
        Banco("SELECT group_concat(CODIGO_HISTORICO) FROM ZUMAR_FIN__CONTRATO_CAMBIO_MOVIMENTO "
              "WHERE ID_CONTRATO_CAMBIO = 2 AND TIPO = 'D'"),
        "30");
  }
}

TEST_F(DespesasContrato, AnUnknownHistoryIsRefusedWhenLeavingIt) {
  NaAba(2, [this](TF_ContratoCambioDetalhe& d) {
    Grava({.historico = "77"});
    user::Click(d.b_AdicionaDespesa);
  });
  ASSERT_FALSE(usuario.MessageTexts().empty());
  EXPECT_EQ(usuario.MessageTexts()[0], "Histórico Bancário inexistente!");
  EXPECT_EQ(Gravadas(2), "420");
}

TEST_F(DespesasContrato, UnderAUnifiedPlanTheCommitmentIsAnAccountingAccount) {
  fixture.Exec("UPDATE ZUMAR__CONFIG_ZUMAR SET PLANO_CONTAS_UNIFICADO = 1");
  struct Caso {
    const char* name;
    const char* empenho;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"unknown", "9999", "Conta contábil inexistente!"},
      {"inactive", "3199", "Conta contábil desativada!!"},
      {"not financial", "3106", "Conta contábil não ativada para o Financeiro!!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    usuario.ClearMessages();
    NaAba(2, [&](TF_ContratoCambioDetalhe& d) {
      Grava({.empenho = c.empenho});
      user::Click(d.b_AdicionaDespesa);
    });
    ASSERT_FALSE(usuario.MessageTexts().empty());
    EXPECT_EQ(usuario.MessageTexts()[0], c.mensagem);
  }
}

TEST_F(DespesasContrato, WithoutExpensesChangeAndDeleteAreDisabled) {
  NaAba(4, [](TF_ContratoCambioDetalhe& d) {
    EXPECT_FALSE(d.b_AlteraDespesa->Enabled());
    EXPECT_FALSE(d.b_ExcluirDespesa->Enabled());
    EXPECT_TRUE(d.b_AdicionaDespesa->Enabled());
    user::ClickMenuItem(d.Modifica1);
  });
  EXPECT_EQ(usuario.ModalForms(), (Textos{"TF_ContratoCambioDetalhe"}));
}

TEST_F(DespesasContrato, DeletingAnExpenseUpdatesTheTotals) {
  NaAba(2, [this](TF_ContratoCambioDetalhe& d) {
    usuario.Answer(mrYes);
    user::Click(d.b_ExcluirDespesa);
    EXPECT_EQ(Total(d, "VALOR_DESPESA_CONTRATO"), 0);
    EXPECT_FALSE(d.b_AlteraDespesa->Enabled());
  });
  EXPECT_EQ(Gravadas(2), "<nulo>");
}

}  // namespace
}  // namespace zumar
