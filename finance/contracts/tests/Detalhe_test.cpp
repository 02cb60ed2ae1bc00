#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "finance/contracts/tests/Contratos.h"
#include "framework/Pesquisa/U_PesquisaGlobal5.h"
#include "framework/testing/ControlesDeDados.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"

namespace zumar {
namespace {

using testing::Contratos;
using testing::Dia;
using testing::Textos;
using testing::Valores;

class DetalheContrato : public Contratos {};

// A contract ready to save but for the "Liberação Crédito" tab.
const Valores kContratoSemLiberacao = {{"NUMERO_CONTRATO", Variant("20260099")},
                                       {"CODIGO_BANCO", Variant(1)},
                                       {"MOEDA", Variant(2)},
                                       {"VALOR_TOTAL", Variant(1000.0)},
                                       {"VALOR_CAMBIO", Variant(5.3)},
                                       {"DATA_CONTRATO", Variant(Dia(10, 12))}};

TEST_F(DetalheContrato, SavingChecksTheReleaseTabInOrderShowingTheTabAndTheEditToFill) {
  struct Caso {
    const char* name;
    Valores valores;
    const char* mensagem;
    std::string foco;
  };
  const Caso casos[] = {
      {"no account", {}, "A conta corrente precisa ser informada!", "DBEditCONTA_CORRENTE"},
      {"no accounting account",
       {{"CONTA_CORRENTE", Variant("99001")}, {"SEQUENCIAL_CONTA_CORRENTE", Variant(7)}},
       "A conta contábil precisa ser informada!",
       "DBEditCODIGO_CONTA_CONTABIL"},
      {"no history",
       {{"CONTA_CORRENTE", Variant("99001")}, {"CODIGO_CONTA_CONTABIL", Variant(6)}},
       "O histórico precisa ser informado!",
       "DBEditCODIGO_HISTORICO"},
      {"no release date",
       {{"CONTA_CORRENTE", Variant("99001")},
        {"CODIGO_CONTA_CONTABIL", Variant(6)},
        {"CODIGO_HISTORICO", Variant(40)}},
       "A data do movimento bancário precisa ser informada!",
       "cxDBDateEdit1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    usuario.ClearMessages();
    Valores valores = kContratoSemLiberacao;
    valores.insert(valores.end(), c.valores.begin(), c.valores.end());
    NovoContrato(valores, [&](TF_ContratoCambioDetalhe& d) {
      user::Click(d.B_Grava);
      EXPECT_EQ(d.PageControl1->ActivePage(), d.TabMovimento);
      ASSERT_NE(d.ActiveControl(), nullptr);
      EXPECT_EQ(d.ActiveControl()->Name(), c.foco);
      EXPECT_EQ(d.MainTable->State(), dsInsert);
    });
    EXPECT_EQ(usuario.MessageTexts(), Textos{c.mensagem});
    EXPECT_EQ(*fixture.Real("SELECT COUNT(*) FROM ZUMAR_FIN__CONTRATO_CAMBIO"), 5.0);
  }
}

TEST_F(DetalheContrato, ANegativeValueRateOrDesagioIsRefusedNamingTheField) {
  struct Caso {
    const char* campo;
    const char* mensagem;
    std::string foco;
  };
  const Caso casos[] = {
      {"VALOR_TOTAL", "O campo \"Valor Contrato\" não pode ser negativo!", "DBEditVALOR_TOTAL"},
      {"VALOR_CAMBIO", "O campo \"Cotação\" não pode ser negativo!", "DBEditVALOR_CAMBIO"},
      {"VALOR_DESAGIO", "O campo \"Valor Deságio na Operação\" não pode ser negativo!",
       "edtValorDesagioMovimentoBancario"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    usuario.ClearMessages();
    Valores valores = kContratoSemLiberacao;
    valores.insert(valores.end(), {{"CONTA_CORRENTE", Variant("99001")},
                                   {"SEQUENCIAL_CONTA_CORRENTE", Variant(7)},
                                   {"CODIGO_CONTA_CONTABIL", Variant(6)},
                                   {"CODIGO_HISTORICO", Variant(40)},
                                   {"DATA_CREDITO", Variant(Dia(10, 12))},
                                   {c.campo, Variant(-1.0)}});
    NovoContrato(valores, [&](TF_ContratoCambioDetalhe& d) {
      user::Click(d.B_Grava);
      ASSERT_NE(d.ActiveControl(), nullptr);
      EXPECT_EQ(d.ActiveControl()->Name(), c.foco);
      EXPECT_EQ(d.MainTable->State(), dsInsert);
    });
    EXPECT_EQ(usuario.MessageTexts(), Textos{c.mensagem});
    EXPECT_EQ(*fixture.Real("SELECT COUNT(*) FROM ZUMAR_FIN__CONTRATO_CAMBIO"), 5.0);
  }
}

// What the user can type into an existing or a new contract is stored by
// its save, or the control is read-only.
TEST_F(DetalheContrato, EveryControlTheUserCanChangeIsWrittenByTheSave) {
  // Fields that are no column of the contract: the numbers typed for the
  // bank account and the accounting account, whose keys the lookups store
  // (SEQUENCIAL_CONTA_CORRENTE, CODIGO_CONTA_CONTABIL).
  const std::set<std::string> porRegra = {"CONTA_CORRENTE", "CONTA"};
  auto* lista = Lista(1);
  Vai(lista, 1);
  for (TControl* botao :
       {static_cast<TControl*>(lista->B_Altera), static_cast<TControl*>(lista->B_Novo)}) {
    SCOPED_TRACE(botao->Name());
    Textos perdidos;
    NoDetalhe(lista, botao, [&](TF_ContratoCambioDetalhe& d) {
      const TUpdateSQL& u = *d.MainTable->UpdateObject;
      const std::set<std::string> gravadas =
          testing::ColunasGravadas({u.InsertSQL.Text(), u.ModifySQL.Text()});
      for (const testing::ControleDeDados& c : testing::ControlesDeDados(d, *d.MainTable))
        if (c.editavel && !gravadas.contains(c.campo) && !porRegra.contains(c.campo))
          perdidos.push_back(c.nome + " " + c.campo);
      d.MainTable->Cancel();
    });
    EXPECT_EQ(perdidos, Textos{});
  }
}

TEST_F(DetalheContrato, AContractWithEverythingFilledIsSavedWithItsOperationDescription) {
  Valores valores = kContratoSemLiberacao;
  valores.insert(valores.end(), {{"CONTA_CORRENTE", Variant("99001")},
                                 {"SEQUENCIAL_CONTA_CORRENTE", Variant(7)},
                                 {"CODIGO_CONTA_CONTABIL", Variant(6)},
                                 {"CODIGO_HISTORICO", Variant(40)},
                                 {"DATA_CREDITO", Variant(Dia(10, 12))}});
  auto* lista = Lista(1);
  NoDetalhe(lista, lista->B_Novo, [&](TF_ContratoCambioDetalhe& d) {
    for (const auto& [campo, valor] : valores) d.MainTable->FieldByName(campo).SetValue(valor);
    user::Click(d.B_Grava);
  });
  EXPECT_EQ(usuario.MessageTexts(), Textos{});
  EXPECT_EQ(Banco("SELECT NUMERO_CONTRATO || ' ' || OPERACAO || ' ' || CODIGO_EMPRESA FROM "
                  "ZUMAR_FIN__CONTRATO_CAMBIO WHERE NUMERO_CONTRATO = '20260099'"),
            "20260099 P 1");
  EXPECT_EQ(lista->MainTable->FieldByName("DESCRICAO_OPERACAO").AsString(), "Pronto");
}

TEST_F(DetalheContrato,
       AnExistingContractKeepsItsOperationBankAccountCurrencyRateProductAndRelease) {
  auto* lista = Lista(1);
  Vai(lista, 1);
  NoDetalhe(lista, lista->B_Altera, [&](TF_ContratoCambioDetalhe& d) {
    const std::vector<TControl*> travados = {d.cxDBRadioGroupOPERACAO,
                                             d.DBEditCODIGO_BANCO,
                                             d.SpeedButton1,
                                             d.NumEditProdutoFinanceiro,
                                             d.BtnBuscaProdutoFinanceiro,
                                             d.DBEditMOEDA,
                                             d.SpeedButton2,
                                             d.DBEditVALOR_CAMBIO,
                                             d.DBEditCONTA_CORRENTE,
                                             d.SpeedButton3,
                                             d.cxDBDateEdit1,
                                             d.DBEditVALOR_TOTAL_CONVERSAO};
    for (TControl* c : travados) {
      SCOPED_TRACE(c->Name());
      EXPECT_FALSE(c->Enabled());
    }
    EXPECT_EQ(d.DBEditCODIGO_BANCO->Color(), clMenu);
    EXPECT_TRUE(d.DBEditVALOR_TOTAL->Enabled());
    EXPECT_EQ(d.LabelContaContabil->Caption(), "Empenho");
    d.MainTable->Cancel();
  });
}

TEST_F(DetalheContrato, AnOpenedContractShowsItsProductsDescription) {
  struct Caso {
    const char* name;
    int contrato;
    const char* descricao;
  };
  const Caso casos[] = {
      {"spot exchange 2026/0001", 1, "CÂMBIO PRONTO"},
      {"advance 2026/0002", 2, "ACC - ADIANTAMENTO SOBRE CONTRATO DE CÂMBIO"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    auto* lista = Lista(1);
    Vai(lista, c.contrato);
    NoDetalhe(lista, lista->B_Altera, [&](TF_ContratoCambioDetalhe& d) {
      EXPECT_EQ(d.LabelProdutoFinanceiro->Caption(), c.descricao);
      d.MainTable->Cancel();
    });
  }
}

TEST_F(DetalheContrato, ANewContractOpensEverythingButTheValueInReais) {
  NovoContrato({}, [&](TF_ContratoCambioDetalhe& d) {
    for (TControl* c : std::vector<TControl*>{d.cxDBRadioGroupOPERACAO, d.DBEditCODIGO_BANCO,
                                              d.SpeedButton3, d.cxDBDateEdit1})
      EXPECT_TRUE(c->Enabled());
    EXPECT_EQ(d.DBEditCONTA_CORRENTE->Color(), clWindow);
    EXPECT_FALSE(d.DBEditVALOR_TOTAL_CONVERSAO->Enabled());
    EXPECT_EQ(d.PageControl1->ActivePage(), d.TabGeral);
    EXPECT_FALSE(d.TabMovimentoFechado->TabVisible());
  });
}

TEST_F(DetalheContrato, AnAccountMustBeActiveOfTheContractsCompanyAtItsBank) {
  struct Caso {
    const char* name;
    Variant banco;
    const char* conta;
    const char* mensagem;
    std::string foco;
  };
  const Caso casos[] = {
      {"no bank", Variant::Null(), "45678", "É Necessário Informar o Banco!", "DBEditCODIGO_BANCO"},
      {"another bank", Variant(33), "45678", "Conta Corrente inexistente ou não está ativa!",
       "DBEditCONTA_CORRENTE"},
      {"another company", Variant(341), "09876", "Conta Corrente inexistente ou não está ativa!",
       "DBEditCONTA_CORRENTE"},
      {"inactive", Variant(1), "45679", "Conta Corrente inexistente ou não está ativa!",
       "DBEditCONTA_CORRENTE"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    usuario.ClearMessages();
    NovoContrato({{"CODIGO_BANCO", c.banco}}, [&](TF_ContratoCambioDetalhe& d) {
      DigitaESai(d, d.DBEditCONTA_CORRENTE, c.conta);
      EXPECT_EQ(d.ActiveControl()->Name(), c.foco);
      EXPECT_TRUE(d.MainTable->FieldByName("SEQUENCIAL_CONTA_CORRENTE").IsNull());
    });
    EXPECT_EQ(usuario.MessageTexts(), Textos{c.mensagem});
  }
}

TEST_F(DetalheContrato, AnAccountFoundGivesItsNameCurrencyAndCaptions) {
  NovoContrato({{"CODIGO_BANCO", Variant(1)}}, [&](TF_ContratoCambioDetalhe& d) {
    DigitaESai(d, d.DBEditCONTA_CORRENTE, "99001");
    EXPECT_EQ(Texto(d, "SEQUENCIAL_CONTA_CORRENTE"), "7");
    EXPECT_EQ(Texto(d, "DESC_CONTA_CORRENTE"), "BB CÂMBIO US$");
    EXPECT_EQ(Texto(d, "CIFRA_CC"), "US$");
    EXPECT_EQ(d.LabelValorContratoCC->Caption(), "Valor Contrato (US$)");
    EXPECT_EQ(d.LabelValorLiquido->Caption(), "Valor Líquido (US$)");
  });
  EXPECT_EQ(usuario.MessageTexts(), Textos{});
}

TEST_F(DetalheContrato, LeavingTheCurrencyFillsTheRateOnlyWhenEmpty) {
  struct Caso {
    const char* name;
    Variant taxa;
    bool hoje;
  };
  const Caso casos[] = {
      {"no rate yet: today's index value", Variant::Null(), true},
      {"a rate typed stays", Variant(4.5), false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    NovoContrato({{"VALOR_CAMBIO", c.taxa}}, [&](TF_ContratoCambioDetalhe& d) {
      DigitaESai(d, d.DBEditMOEDA, "2");
      EXPECT_EQ(Texto(d, "INDICE"), "DÓLAR AMERICANO");
      EXPECT_EQ(Texto(d, "CIFRA"), "US$");
      const double taxa = d.MainTable->FieldByName("VALOR_CAMBIO").AsFloat();
      if (c.hoje)
        EXPECT_GT(taxa, 5.0);
      else
        EXPECT_EQ(taxa, 4.5);
    });
  }
}

TEST_F(DetalheContrato, AnUnknownCurrencyLeavesTheDescriptionsEmptyWithoutMessage) {
  NovoContrato({{"INDICE", Variant("X")}}, [&](TF_ContratoCambioDetalhe& d) {
    DigitaESai(d, d.DBEditMOEDA, "77");
    EXPECT_EQ(Texto(d, "INDICE"), "");
    EXPECT_TRUE(d.MainTable->FieldByName("VALOR_CAMBIO").IsNull());
  });
  EXPECT_EQ(usuario.MessageTexts(), Textos{});
}

TEST_F(DetalheContrato, UnknownCodesAreRefusedKeepingTheFocusAndTheTextTyped) {
  struct Caso {
    const char* name;
    TDBEdit* (*edit)(TF_ContratoCambioDetalhe&);
    const char* texto;
    const char* mensagem;
  };
  auto historico = [](TF_ContratoCambioDetalhe& d) { return d.DBEditCODIGO_HISTORICO; };
  auto conta = [](TF_ContratoCambioDetalhe& d) { return d.DBEditCODIGO_CONTA_CONTABIL; };
  const Caso casos[] = {
      {"unknown history", historico, "99", "Histórico Bancário inexistente!"},
      {"inactive accounting account", conta, "3199",
       "Conta Contábil inexistente ou não está ativa!"},
      {"unknown accounting account", conta, "9.9.9",
       "Conta Contábil inexistente ou não está ativa!"},
      {"a number written wrong", historico, "4-4", "'4-4' não é um número válido."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    usuario.ClearMessages();
    NovoContrato({}, [&](TF_ContratoCambioDetalhe& d) {
      user::SelectPage(d.PageControl1, d.TabMovimento);
      DigitaESai(d, c.edit(d), c.texto);
      EXPECT_EQ(d.ActiveControl(), c.edit(d));
      EXPECT_EQ(c.edit(d)->Text(), c.texto);
    });
    EXPECT_EQ(usuario.MessageTexts(), Textos{c.mensagem});
  }
}

}  // namespace
}  // namespace zumar
