// The payable detail's cost lines on the demo titles: title 3 (CT-4410,
// species BOL, 18,000.00 in one line) and title 8 (1544/1 of entry invoice
// 502, 12,300.00 in lines of 7,300.00 and 5,000.00; the invoice's cost is
// 14,600.00 and 10,000.00).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/tests/Titulos.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TField.h"

namespace zumar::testing {
namespace {

class Custos : public Titulos {
 protected:
  std::string Linhas(int titulo) {
    return Banco(
        "SELECT group_concat(printf('%.2f', VALOR), ' ') FROM (SELECT VALOR FROM "
        "ZUMAR_FIN__CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = " +
        std::to_string(titulo) + " ORDER BY VALOR DESC)");
  }
  void SemLinhas(int titulo) {
    fixture.Exec("DELETE FROM ZUMAR_FIN__CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = " +
                 std::to_string(titulo));
  }
  void RateioObrigatorio(int especie, const char* flag) {
    fixture.Exec(std::string("UPDATE ZUMAR_FIN__ESPECIE_TITULO SET "
                             "OBRIGATORIO_RATEIO_CUSTO_PAGAR = ") +
                 flag + " WHERE SEQUENCIAL_ESPECIE_TITULO = " + std::to_string(especie));
  }
};

TEST_F(Custos, TheDistributionMustAddUpToTheTitlesValueToTheCent) {
  struct Caso {
    const char* name;
    const char* obrigatorio;  // the species' flag
    double valor;             // the title's, on the screen
    double linha;             // its one stored line
    bool ativa, aprovacao, alteraDistribuicao;
    std::string mensagem;  // empty: accepted
  };
  const std::string desigual =
      "O total do rateio custo ( 17.000,00 ) não confere com o \nvalor do título ( 18.000,00 ) !";
  const Caso casos[] = {
      {"equal to two decimals", "1", 18000.004, 18000, true, false, false, ""},
      {"a cent apart", "1", 18000, 17999.99, true, false, false,
       "O total do rateio custo ( 17.999,99 ) não confere com o \nvalor do título ( 18.000,00 ) !"},
      {"unbalanced", "1", 18000, 17000, true, false, false, desigual},
      {"species without the flag", "0", 18000, 17000, true, false, false, ""},
      {"species flag unset", "NULL", 18000, 17000, true, false, false, ""},
      {"title only looked at", "1", 18000, 17000, false, false, false, ""},
      {"approved, distribution locked", "1", 18000, 17000, true, true, false, ""},
      {"approved, distribution open", "1", 18000, 17000, true, true, true, desigual},
      {"title of value 0", "1", 0, 17000, true, false, false, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    RateioObrigatorio(4, c.obrigatorio);
    fixture.Exec("UPDATE ZUMAR_FIN__CUSTO_TITULO_PAGAR SET VALOR = " + std::to_string(c.linha) +
                 " WHERE ID_CUSTO_TITULO_PAGAR = 3");
    TF_Titulo_Pagar_Detalhe& d = AbreDetalhe(3);
    d.aprovacao = c.aprovacao;
    d.altera_distribuicao = c.alteraDistribuicao;
    d.AtivaOuDesativa = c.ativa;
    d.MainTable->Edit();
    Campo("VALOR").SetAsFloat(c.valor);
    usuario.ClearMessages();
    if (c.mensagem.empty()) {
      EXPECT_NO_THROW(d.Verifica_Rateio());
      EXPECT_EQ(usuario.MessageTexts(), std::vector<std::string>{});
    } else {
      EXPECT_THROW(d.Verifica_Rateio(), EAbort);
      EXPECT_EQ(usuario.MessageTexts(), std::vector<std::string>{c.mensagem});
    }
    d.MainTable->Cancel();
  }
}

TEST_F(Custos, TitleWithoutLinesSumsToZero) {
  RateioObrigatorio(4, "1");
  SemLinhas(3);
  TF_Titulo_Pagar_Detalhe& d = AbreDetalhe(3);
  EXPECT_THROW(d.Verifica_Rateio(), EAbort);
  EXPECT_EQ(usuario.MessageTexts(),
            std::vector<std::string>{
                "O total do rateio custo ( 0,00 ) não confere com o \nvalor do título ( "
                "18.000,00 ) !"});
}

TEST_F(Custos, AnUnbalancedDistributionKeepsTheTitleInEditAndClearsTheNewInstallment) {
  RateioObrigatorio(4, "1");
  SemLinhas(3);
  TF_Titulo_Pagar_Detalhe& d = AbreDetalhe(3);
  F_GerarParcelasContasPagar->v_new_sequencial = 77;
  EXPECT_THROW(d.Verifica_Rateio(), EAbort);
  EXPECT_EQ(d.MainTable->State(), dsEdit);
  EXPECT_EQ(F_GerarParcelasContasPagar->v_new_sequencial, 0);
}

TEST_F(Custos, AnInvoiceTitleWithoutLinesGetsTheInvoicesLinesAtOnce) {
  SemLinhas(8);
  TF_Titulo_Pagar_Detalhe& d = AbreDetalhe(8);
  d.GeraCustoTituloPagar();
  EXPECT_FALSE(database.InTransaction());
  EXPECT_EQ(Linhas(8), "7300.00 5000.00");
  EXPECT_EQ(d.Q_Custo_Titulo_Pagar->RecordCount(), 2);
}

TEST_F(Custos, LinesThatMatchTheStoredValueAreLeftAlone) {
  TF_Titulo_Pagar_Detalhe& d = AbreDetalhe(8);
  d.GeraCustoTituloPagar();
  EXPECT_EQ(Banco("SELECT group_concat(ID_CUSTO_TITULO_PAGAR, ' ') FROM "
                  "ZUMAR_FIN__CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 8"),
            "8 9");
}

TEST_F(Custos, AChangedValueIsStoredAndTheLinesFollowIt) {
  TF_Titulo_Pagar_Detalhe& d = AbreDetalhe(8);
  d.MainTable->Edit();
  Campo("VALOR").SetAsFloat(24600);
  d.GeraCustoTituloPagar();
  EXPECT_EQ(Banco("SELECT VALOR FROM ZUMAR_FIN__TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 8"),
            "24600");
  EXPECT_EQ(Linhas(8), "14600.00 10000.00");
  EXPECT_EQ(d.MainTable->State(), dsEdit);
}

TEST_F(Custos, ATitleWithoutInvoiceGetsNoLines) {
  SemLinhas(3);
  TF_Titulo_Pagar_Detalhe& d = AbreDetalhe(3);
  d.GeraCustoTituloPagar();
  EXPECT_EQ(Linhas(3), "<nulo>");
}

TEST_F(Custos, ASaveFailingAfterThePostLeavesNoGeneratedLines) {
  SemLinhas(8);
  TF_Titulo_Pagar_Detalhe& d = AbreDetalhe(8);
  d.MainTable->Edit();
  Campo("OBSERVACAO").SetAsString("NOVA OBSERVAÇÃO");
  d.OnCommit = [](int) { throw Exception("falha depois da aplicação"); };
  EXPECT_THROW(d.Grava(), Exception);
  EXPECT_FALSE(database.InTransaction());
  EXPECT_EQ(Linhas(8), "<nulo>");
  EXPECT_EQ(Banco("SELECT IFNULL(OBSERVACAO, '-') FROM ZUMAR_FIN__TITULO_PAGAR "
                  "WHERE SEQUENCIAL_TITULO_PAGAR = 8"),
            "-");
}

TEST_F(Custos, ASuccessfulSaveKeepsTheGeneratedLines) {
  SemLinhas(8);
  TF_Titulo_Pagar_Detalhe& d = AbreDetalhe(8);
  d.MainTable->Edit();
  Campo("OBSERVACAO").SetAsString("NOVA OBSERVAÇÃO");
  d.OnCommit = [](int) {};
  d.Grava();
  EXPECT_FALSE(database.InTransaction());
  EXPECT_EQ(Linhas(8), "7300.00 5000.00");
}

}  // namespace
}  // namespace zumar::testing
