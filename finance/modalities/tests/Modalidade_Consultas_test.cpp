// The reference lookups of the modality dialog: the paying bank, the banks
// of the credit tabs, the tribute payment codes, the fixed lists and the bank
// register, on the demo database.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "finance/banks/U_Banco.h"
#include "finance/modalities/ListasConsulta.h"
#include "finance/modalities/tests/Modalidades.h"
#include "framework/Pesquisa/PesquisasGlobais.h"
#include "framework/Pesquisa/U_PesquisaGlobal.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/User.h"

namespace zumar::testing {
namespace {

class Consultas : public Modalidades {
 protected:
  Consultas() {
    CriaPesquisasGlobais(&Application());
    // The rows as the payable detail reads them: with the tribute code.
    linhas.Close();
    linhas.SQL.Clear();
    linhas.SQL.Add(
        "SELECT M.*, B.NOME BANCO_MODALIDADE, B.LEIAUTE_PAGFOR, C.NOME BANCO_CREDITO, "
        "       P.CODIGO CODIGO_PARAMETRO_PAG_INSS, P.DESCRICAO DESCRICAO_PARAMETRO_PAG_INSS "
        "  FROM ZUMAR_FIN.TITULO_PAGAR_MODALIDADE M "
        "  LEFT JOIN ZUMAR_FIN.BANCO B ON B.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE "
        "  LEFT JOIN ZUMAR_FIN.BANCO C ON C.CODIGO_BANCO = M.CODIGO_BANCO_FORNECEDOR "
        "  LEFT JOIN ZUMAR_RH.PARAMETRO_PAGAMENTO_INSS P "
        "    ON P.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS "
        " ORDER BY M.ID_TITULO_PAGAR_MODALIDADE");
    linhas.Open();
  }
  ~Consultas() override { LiberaPesquisasGlobais(); }

  // The row in edit with a paying bank, the field set, then the field left.
  void Sai(const std::string& campo, const std::string& coluna, const Variant& valor) {
    if (linhas.State() == dsBrowse) linhas.Edit();
    linhas.FieldByName(coluna).SetValue(valor);
    auto* edit = dialogo->Find<TWinControl>(campo);
    try {
      edit->OnExit(edit);
    } catch (const EAbort&) {
      // A refusal keeps the user in the field.
    }
  }
  // The dialog shown over the row of a paying bank.
  void Mostra(int banco, const std::string& codigo = "01") {
    MostraBanco(banco, "", codigo);
    linhas.FieldByName("LEIAUTE_PAGFOR").Clear();
    dialogo->DBEdit2->OnExit = nullptr;
    dialogo->Show();
  }
  void PressionaF3(const std::string& campo) {
    auto* edit = dialogo->Find<TWinControl>(campo);
    TKey f3 = VK_F3;
    edit->OnKeyDown(edit, f3, TShiftState::None);
  }
  void Cancela() {
    usuario.OnModal("TF_PesquisaGlobal",
                    [](TCustomForm&) { user::Click(F_PesquisaGlobal->B_Cancela); });
  }
};

TEST_F(Consultas, TheBankOfACreditTabIsNamedAsItsTabSays) {
  struct Caso {
    const char* nome;
    const char* campo;
    Variant banco;
    std::string credito;  // BANCO_CREDITO after leaving
    std::vector<std::string> mensagens;
  };
  const Caso casos[] = {
      {"filled", "dbeCodBancoFornItau", Variant(237), "BANCO BRADESCO S.A.", {}},
      {"cleared", "dbeCodBancoFornItau", Variant::Null(), "", {}},
      {"guarded: 0 keeps the name", "DBEdit6", Variant(0), "ANTES", {}},
      {"strict: empty passes", "edtSofisaBancoFornecedor", Variant::Null(), "ANTES", {}},
      {"strict: unknown is refused",
       "edtSofisaBancoFornecedor",
       Variant(999),
       "",
       {"Banco do Fornecedor não Localizado! Por favor, verifique!"}},
      {"Bradesco tells of an unknown bank",
       "dbeCodBancoFornBradesco",
       Variant(999),
       "",
       {"Banco não encontrado. Verifique!"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    usuario.ClearMessages();
    MostraBanco(341, "");
    linhas.FieldByName("BANCO_CREDITO").SetAsString("ANTES");
    if (!c.banco.IsNull()) dialogo->Find<TDBEdit>(c.campo)->SetText(c.banco.AsString());
    Sai(c.campo, "CODIGO_BANCO_FORNECEDOR", c.banco);
    EXPECT_EQ(Coluna("BANCO_CREDITO"), c.credito);
    EXPECT_EQ(usuario.MessageTexts(), c.mensagens);
  }
}

TEST_F(Consultas, BancoDoBrasilCreditToBankOneEmptiesTheClearingCode) {
  for (int banco : {1, 237}) {
    SCOPED_TRACE(banco);
    MostraBanco(1, "");
    linhas.FieldByName("CODIGO_COMPENSACAO").SetAsString("018");
    Sai("dbeCodBancoForn", "CODIGO_BANCO_FORNECEDOR", Variant(banco));
    EXPECT_EQ(Coluna("CODIGO_COMPENSACAO"), banco == 1 ? "" : "018");
  }
}

TEST_F(Consultas, APayingBankWithoutElectronicPaymentsHidesEveryTab) {
  MostraBanco(341, "");
  Sai("DBEdit2", "CODIGO_BANCO_MODALIDADE", Variant(356));
  EXPECT_EQ(usuario.MessageTexts(),
            std::vector<std::string>{"Banco não Localizado! Por favor, verifique!"});
  EXPECT_TRUE(AbasVisiveis().empty());
}

TEST_F(Consultas, APayingBankShowsItsTabUnderItsLayout) {
  MostraBanco(341, "");
  Sai("DBEdit2", "CODIGO_BANCO_MODALIDADE", Variant(237));
  EXPECT_TRUE(usuario.MessageTexts().empty());
  EXPECT_EQ(Coluna("BANCO_MODALIDADE"), "BANCO BRADESCO S.A.");
  EXPECT_EQ(dialogo->leiaute_pagfor, "CNAB 500");
  EXPECT_EQ(AbasVisiveis(), std::vector<std::string>{"TabBradesco"});
}

TEST_F(Consultas, TheTributePaymentCodeFindsItsRow) {
  struct Caso {
    const char* nome;
    const char* campo;
    Variant codigo;
    std::string chave;
    std::string descricao;
    std::vector<std::string> mensagens;
  };
  const Caso casos[] = {
      {"found",
       "dbtCodigoPagamentoItau",
       Variant("2631"),
       "2",
       "CONTRIBUIÇÃO RETIDA SOBRE NF/FATURA",
       {}},
      {"zero looks nothing up", "dbtCodigoPagamentoItau", Variant("0"), "7", "ANTES", {}},
      {"unknown",
       "dbtCodigoPagamentoItau",
       Variant("9999"),
       "",
       "",
       {"Atenção! \rCódigo de Pagamento não localizado!"}},
      {"HSBC found", "DBEdit11", Variant("2100"), "1", "EMPRESAS EM GERAL - CNPJ", {}},
      {"HSBC unknown leaves no key", "DBEdit11", Variant("9999"), "", "", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    usuario.ClearMessages();
    MostraBanco(341, "");
    linhas.FieldByName("ID_PARAMETRO_PAGAMENTO_INSS").SetAsInteger(7);
    linhas.FieldByName("DESCRICAO_PARAMETRO_PAG_INSS").SetAsString("ANTES");
    Sai(c.campo, "CODIGO_PARAMETRO_PAG_INSS", c.codigo);
    EXPECT_EQ(Coluna("ID_PARAMETRO_PAGAMENTO_INSS"), c.chave);
    EXPECT_EQ(Coluna("DESCRICAO_PARAMETRO_PAG_INSS"), c.descricao);
    EXPECT_EQ(usuario.MessageTexts(), c.mensagens);
  }
}

TEST_F(Consultas, F3SearchesOnlyWhenTheFieldOrButtonAllowsIt) {
  MostraBanco(1, "");
  dialogo->dbtCodBancoFornBB->SetEnabled(false);
  PressionaF3("dbtCodBancoFornBB");
  dialogo->psqCodigoPagamentoItau->SetVisible(false);
  PressionaF3("dbtCodigoPagamentoItau");
  EXPECT_TRUE(usuario.ModalForms().empty());
  Cancela();
  PressionaF3("edtSofisaBancoFornecedor");
  EXPECT_EQ(usuario.ModalForms(), std::vector<std::string>{"TF_PesquisaGlobal"});
}

TEST_F(Consultas, ABankChosenInTheSearchIsLookedUpAtOnce) {
  Mostra(341);
  usuario.OnModal("TF_PesquisaGlobal", [](TCustomForm&) {
    TQuery& q = F_PesquisaGlobal->Query;
    ASSERT_TRUE(q.Locate("Código", Variant(33)));
    user::Click(F_PesquisaGlobal->B_OK);
  });
  user::Click(dialogo->psqBancoItau1);
  EXPECT_EQ(Coluna("CODIGO_BANCO_FORNECEDOR"), "33");
  EXPECT_EQ(Coluna("BANCO_CREDITO"), "BANCO SANTANDER (BRASIL) S.A.");
}

TEST_F(Consultas, TheCitibankBranchIsNamedFromItsList) {
  const std::pair<Variant, std::string> casos[] = {
      {Variant("016"), "RIBEIRÃO PRETO"}, {Variant("999"), ""}, {Variant::Null(), ""}};
  for (const auto& [codigo, filial] : casos) {
    SCOPED_TRACE(filial);
    MostraBanco(745, "");
    dialogo->lblFilialCitiBank->SetCaption("ANTES");
    Sai("dbeFilialCitiBank", "CODIGO_FILIAL", codigo);
    EXPECT_EQ(dialogo->lblFilialCitiBank->Caption(), filial);
  }
}

TEST_F(Consultas, TheGpsListHoldsEveryCodeByItsDocumentType) {
  TQuery lista(kDataBase);
  lista.SQL.SetText(dialogo->SQL_TipoDocUnb);
  lista.Open();
  std::map<std::string, int> porTipo;
  std::string anterior;
  for (lista.First(); !lista.Eof(); lista.Next()) {
    const std::string tipo = lista.Fields(2).AsString();
    EXPECT_LE(anterior, tipo);
    anterior = tipo;
    ++porTipo[tipo];
  }
  EXPECT_EQ(porTipo,
            (std::map<std::string, int>{
                {"1", 4}, {"2", 13}, {"3", 30}, {"6", 12}, {"7", 12}, {"8", 3}, {"9", 2}}));
  ASSERT_TRUE(lista.Locate("Código", Variant(2100)));
  EXPECT_EQ(lista.Fields(1).AsString(), "Empresas em Geral CNPJ");
}

TEST_F(Consultas, AGpsCodeChosenIsWrittenAsText) {
  Mostra(409, "07");
  usuario.OnModal("TF_PesquisaGlobal", [](TCustomForm&) {
    ASSERT_TRUE(F_PesquisaGlobal->Query.Locate("Código", Variant(2208)));
    user::Click(F_PesquisaGlobal->B_OK);
  });
  user::Click(dialogo->psqTipoDocUnb);
  EXPECT_EQ(Coluna("TIPO_DOCUMENTO"), "6");
}

TEST_F(Consultas, TheRegisterButtonsOpenTheBankList) {
  Mostra(341);
  usuario.Result(mrCancel);
  user::Click(dialogo->SpeedButton7);
  EXPECT_EQ(usuario.ModalForms(), std::vector<std::string>{"TF_Banco"});
  EXPECT_EQ(F_Banco, nullptr);
}

// Leaving the name gives a kind only to a row without one: a company chosen
// as "Jurídica" stays so.
TEST_F(Consultas, LeavingTheFavouredPartysNameGivesAKindOnlyWhenThereIsNone) {
  MostraBanco(637, "");
  linhas.FieldByName("TIPO_PESSOA_FAVORECIDO").SetAsString("J");
  Sai("edtSofisaFavorecido", "RAZAO_SOCIAL_FAVORECIDO", Variant("MARIA"));
  EXPECT_EQ(Coluna("TIPO_PESSOA_FAVORECIDO"), "J");
  linhas.FieldByName("TIPO_PESSOA_FAVORECIDO").Clear();
  Sai("edtSofisaFavorecido", "RAZAO_SOCIAL_FAVORECIDO", Variant("MARIA"));
  EXPECT_EQ(Coluna("TIPO_PESSOA_FAVORECIDO"), dialogo->PessoaPadrao());
}

TEST_F(Consultas, HsbcCreditDefaultsThePurposeToSuppliers) {
  MostraBanco(399, "");
  Sai("DBEdit5", "FINALIDADE_DOC", Variant::Null());
  EXPECT_EQ(Coluna("FINALIDADE_DOC"), "20");
}

}  // namespace
}  // namespace zumar::testing
