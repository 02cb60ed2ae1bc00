#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/modalities/tests/Modalidades.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"

namespace zumar {
namespace {

// Payable 1 belongs to supplier 101, a company at Banco do Brasil; the
// favoured party 901 is a person with an account at Itaú.
class Favorecido : public testing::Modalidades {
 protected:
  Favorecido() {
    fixture.Exec(
        "INSERT INTO ZUMAR_MAT__FORNECEDOR (CODIGO_FORNECEDOR, CGC, CODIGO_AGENCIA, "
        "CODIGO_BANCO, CONTA_CORRENTE_FORNECEDOR, DIGITO_AGENCIA, DIGITO_CONTA_CORRENTE, "
        "RAZAO_SOCIAL, SITUACAO, TIPO_PESSOA) VALUES (901, '52998224725', 500, 341, 7788, '1', "
        "'9', 'MARIA DA SILVA', 'A', 'F')");
    fixture.Exec(
        "INSERT INTO ZUMAR_MAT__FORNECEDOR (CODIGO_FORNECEDOR, CGC, RAZAO_SOCIAL, SITUACAO, "
        "TIPO_PESSOA) VALUES (902, '33444555000190', 'SEM BANCO LTDA', 'A', 'J')");
  }
  void ComFavorecido(int favorecido) {
    fixture.Exec("UPDATE ZUMAR_FIN__TITULO_PAGAR SET CODIGO_FAVORECIDO = " +
                 std::to_string(favorecido) + " WHERE SEQUENCIAL_TITULO_PAGAR = 1");
    AbreTitulo(1);
  }
  // A new row of the payable with this paying bank and launch form.
  void NovaLinha(int banco, const std::string& codigo) {
    linhas.Append();
    linhas.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetAsInteger(1);
    MostraBanco(banco, "", codigo);
  }
  std::vector<std::string> Favorecidos() const {
    return {Coluna("RAZAO_SOCIAL_FAVORECIDO"), Coluna("TIPO_PESSOA_FAVORECIDO"),
            Coluna("CNPJ_CPF_FAVORECIDO")};
  }
  std::vector<std::string> Conta() const {
    return {Coluna("CODIGO_BANCO_FORNECEDOR"), Coluna("CODIGO_AGENCIA_FORNECEDOR"),
            Coluna("DIGITO_AGENCIA_FORNECEDOR"), Coluna("CONTA_CORRENTE_FORNECEDOR"),
            Coluna("DIGITO_CONTA_FORNECEDOR")};
  }
};

TEST_F(Favorecido, ANewRowTakesTheSupplierAsFavouredParty) {
  ComFavorecido(0);
  NovaLinha(1, "01");
  EXPECT_EQ(Favorecidos(),
            (std::vector<std::string>{"AGROPECUÁRIA BOA VISTA LTDA", "J", "11222333000181"}));
}

TEST_F(Favorecido, ThePayablesFavouredPartyReplacesTheSupplierOnANewRow) {
  ComFavorecido(901);
  NovaLinha(1, "01");
  EXPECT_EQ(Favorecidos(), (std::vector<std::string>{"MARIA DA SILVA", "F", "52998224725"}));
  EXPECT_EQ(Conta(), (std::vector<std::string>{"341", "500", "1", "7788", "9"}));
}

TEST_F(Favorecido, ABancoDoBrasilTributeKeepsNoFavouredData) {
  ComFavorecido(0);
  NovaLinha(1, "16");
  EXPECT_EQ(Favorecidos(), (std::vector<std::string>{"", "", ""}));
}

TEST_F(Favorecido, EditingARowFillsOnlyTheItauPayerAndDrawer) {
  ComFavorecido(901);
  linhas.Edit();
  linhas.FieldByName("RAZAO_SOCIAL_FAVORECIDO").SetAsString("OUTRO");
  linhas.FieldByName("CNPJ_CPF_FAVORECIDO").SetAsString("");
  MostraBanco(341, "", "30");
  EXPECT_EQ(Coluna("RAZAO_SOCIAL_FAVORECIDO"), "OUTRO");
  EXPECT_EQ(Coluna("CNPJ_CPF_FAVORECIDO"), "");
  EXPECT_EQ(Coluna("RAZAO_SOCIAL_SACADOR"), "OUTRO");
  EXPECT_EQ(Coluna("RAZAO_SOCIAL_PAGADOR"), "FRIGORÍFICO ZUMAR S.A.");
  EXPECT_EQ(Coluna("CNPJ_CPF_PAGADOR"), "12345678000195");
}

TEST_F(Favorecido, ANewRowTakesTheSuppliersAccountWhenShown) {
  ComFavorecido(0);
  usuario.OnModal("TF_Titulo_Pagar_Detalhe_Modalidade", [&](TCustomForm& f) {
    EXPECT_EQ(Conta(), (std::vector<std::string>{"1", "1234", "5", "11223", "4"}));
    f.SetModalResult(mrCancel);
  });
  usuario.Answer(mrNo);
  dialogo->NovoRegistro(linhas);
}

TEST_F(Favorecido, ASupplierWithoutBankDataLeavesTheAccountEmptyWithoutAMessage) {
  fixture.Exec(
      "UPDATE ZUMAR_FIN__TITULO_PAGAR SET CODIGO_FORNECEDOR = 902 "
      "WHERE SEQUENCIAL_TITULO_PAGAR = 1");
  ComFavorecido(0);
  usuario.OnModal("TF_Titulo_Pagar_Detalhe_Modalidade", [&](TCustomForm& f) {
    EXPECT_EQ(Conta(), (std::vector<std::string>{"", "", "", "", ""}));
    f.SetModalResult(mrCancel);
  });
  usuario.Answer(mrNo);
  dialogo->NovoRegistro(linhas);
  EXPECT_EQ(usuario.MessageTexts(),
            std::vector<std::string>{"Dados alterados. Deseja gravar o registro?"});
}

// The lock of one showing is undone at the next, so a payable without a
// favoured party gets writable account edits again.
TEST_F(Favorecido, TheLockOfAFavouredPartyIsUndoneForTheNextPayable) {
  bool travada = false, livre = true;
  ComFavorecido(901);
  usuario.OnModal("TF_Titulo_Pagar_Detalhe_Modalidade", [&](TCustomForm& f) {
    travada = dialogo->dbCcFornBB->ReadOnly() && !dialogo->psqBancoBB1->Enabled() &&
              !dialogo->B_AtualizaCadForn->Enabled() &&
              dialogo->Find<TDBEdit>("dbeFavorecidoItau")->ReadOnly() &&
              dialogo->Find<TDBEdit>("dbeCnpjCpfItau")->ReadOnly() &&
              dialogo->Find<TDBEdit>("edtSofisaCnpjCpf")->ReadOnly() &&
              dialogo->rgTipoPessoaBB->ReadOnly();
    f.SetModalResult(mrCancel);
  });
  usuario.Answer(mrNo);
  dialogo->AlteraRegistro(linhas);
  ComFavorecido(0);
  usuario.OnModal("TF_Titulo_Pagar_Detalhe_Modalidade", [&](TCustomForm& f) {
    livre = !dialogo->dbCcFornBB->ReadOnly() && dialogo->psqBancoBB1->Enabled() &&
            !dialogo->Find<TDBEdit>("dbeFavorecidoItau")->ReadOnly() &&
            !dialogo->rgTipoPessoaBB->ReadOnly() && dialogo->dbCcFornBB->Color() != clBtnFace &&
            dialogo->B_AtualizaCadForn->Enabled();
    f.SetModalResult(mrCancel);
  });
  usuario.Answer(mrNo);
  dialogo->AlteraRegistro(linhas);
  EXPECT_TRUE(travada);
  EXPECT_TRUE(livre);
}

}  // namespace
}  // namespace zumar
