#include <gtest/gtest.h>

#include <string>

#include "finance/banks/U_Banco_Detalhe_Extrato_Bancario.h"
#include "finance/banks/tests/Bancos.h"
#include "framework/Pesquisa/U_PesquisaGlobal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {
namespace {

using testing::Bancos;
using testing::Textos;

class Regras : public Bancos {
 protected:
  // Opens the rule dialog of a bank through a button of its tab.
  void NaRegra(int banco, TButton* TF_Banco_Detalhe::*botao,
               const std::function<void(TF_Banco_Detalhe_Extrato_Bancario&)>& passo,
               int regra = 0) {
    NoDetalhe(banco, [&](TF_Banco_Detalhe& d) {
      user::SelectPage(d.PageControl1, d.TabExtrato);
      if (regra != 0)
        ASSERT_TRUE(d.Q_HistConcBanco->Locate("ID_HISTOR_CONCILIACAO_EXTRATO", Variant(regra)));
      usuario.OnModal("TF_Banco_Detalhe_Extrato_Bancario",
                      [&](TCustomForm&) { passo(*d.F_Banco_Detalhe_Extrato_Bancario); });
      user::Click(d.*botao);
      d.SetModalResult(mrCancel);
    });
  }
  std::string Regra(const std::string& colunas, const std::string& onde) {
    return Banco("SELECT " + colunas + " FROM ZUMAR_FIN__HISTORICO_CONCILIACAO_EXTRATO WHERE " +
                 onde);
  }
};

TEST_F(Regras, ANewRuleUpdatesTheStatementAndMatchesTheExactText) {
  std::string atualiza, forma;
  NaRegra(341, &TF_Banco_Detalhe::b_adiciona, [&](TF_Banco_Detalhe_Extrato_Bancario& r) {
    atualiza = r.DBCheckBox1->Checked() ? "marcado" : "desmarcado";
    forma = r.rdgFormaBuscaHist->Items()[r.rdgFormaBuscaHist->ItemIndex()];
    user::Retype(r.DBEdit1, "ted recebida");
    user::Click(r.B_Grava);
  });
  EXPECT_EQ(atualiza, "marcado");
  EXPECT_EQ(forma, "Texto Exato");
  EXPECT_EQ(Regra("HISTORICO_CORRESPONDENTE || '/' || ATUALIZA_EXTRATO || '/' || "
                  "FORMA_BUSCA_HIST_BANCARIO",
                  "CODIGO_BANCO = 341"),
            "TED RECEBIDA/1/0");
}

TEST_F(Regras, ARuleWithoutStatementTextIsNotSaved) {
  for (const char* texto : {"", "   "}) {
    SCOPED_TRACE(std::string("'") + texto + "'");
    usuario.ClearMessages();
    usuario.Answer(mrNo);
    NaRegra(341, &TF_Banco_Detalhe::b_adiciona, [&](TF_Banco_Detalhe_Extrato_Bancario& r) {
      if (*texto != '\0') user::Retype(r.DBEdit1, texto);
      user::Click(r.B_Grava);
      r.SetModalResult(mrCancel);
    });
    ASSERT_FALSE(usuario.MessageTexts().empty());
    EXPECT_EQ(usuario.MessageTexts().front(), "Campo descrição precisa ser preenchido.");
    EXPECT_EQ(Regra("COUNT(*)", "CODIGO_BANCO = 341"), "0");
  }
}

TEST_F(Regras, AHistoryOfTheWrongKindOrUnknownIsRefusedAndKept) {
  struct Caso {
    const char* name;
    TDBEdit* TF_Banco_Detalhe_Extrato_Bancario::*edit;
    const char* codigo;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"debit history as credit", &TF_Banco_Detalhe_Extrato_Bancario::DBEdit2, "20",
       "Histórico Bancário não é do tipo 'Crédito'."},
      {"credit history as debit", &TF_Banco_Detalhe_Extrato_Bancario::DBEdit3, "40",
       "Histórico Bancário não é do tipo 'Débito'."},
      {"unknown credit", &TF_Banco_Detalhe_Extrato_Bancario::DBEdit2, "99",
       "Histórico Bancário Inexistente."},
      {"unknown debit", &TF_Banco_Detalhe_Extrato_Bancario::DBEdit3, "99",
       "Histórico Bancário Inexistente."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    usuario.ClearMessages();
    std::string mantido;
    bool focado = false;
    NaRegra(
        1, &TF_Banco_Detalhe::b_modifica,
        [&](TF_Banco_Detalhe_Extrato_Bancario& r) {
          user::Retype(r.*c.edit, c.codigo);
          user::Tab();
          mantido = (r.*c.edit)->Text();
          focado = r.ActiveControl() == r.*c.edit;
          r.SetModalResult(mrCancel);
        },
        1);
    usuario.Answer(mrNo);
    ASSERT_FALSE(usuario.MessageTexts().empty());
    EXPECT_EQ(usuario.MessageTexts().front(), c.mensagem);
    EXPECT_EQ(mantido, c.codigo);
    EXPECT_TRUE(focado);
    Free(F_Banco);
  }
}

TEST_F(Regras, AHistoryOfTheRightKindShowsItsDescriptionAndClearingEmptiesIt) {
  std::string descricao, limpa;
  NaRegra(
      1, &TF_Banco_Detalhe::b_modifica,
      [&](TF_Banco_Detalhe_Extrato_Bancario& r) {
        user::Retype(r.DBEdit3, "50");
        user::Tab();
        descricao = r.DBEditDescDeb->Text();
        user::Focus(r.DBEdit2);
        for (int i = 0; i < 2; ++i) user::PressKey(r.DBEdit2, VK_BACK);
        user::Tab();
        limpa = r.DBEditDescCre->Text();
        user::Click(r.B_Grava);
      },
      1);
  EXPECT_EQ(descricao, "ESTORNO DE PAGAMENTO");
  EXPECT_EQ(limpa, "");
  EXPECT_EQ(Regra("IFNULL(CODIGO_HISTORICO_BANCARIO, 'nulo') || '/' || "
                  "CODIGO_HISTORICO_BANCARIO_DEB",
                  "ID_HISTOR_CONCILIACAO_EXTRATO = 1"),
            "nulo/50");
}

TEST_F(Regras, TheSearchOffersOnlyHistoriesOfItsKind) {
  struct Caso {
    const char* name;
    TSpeedButton* TF_Banco_Detalhe_Extrato_Bancario::*botao;
    Textos codigos;
  };
  const Caso casos[] = {
      {"credit", &TF_Banco_Detalhe_Extrato_Bancario::b_banco, {"10", "40"}},
      {"debit", &TF_Banco_Detalhe_Extrato_Bancario::b_bancoDeb, {"20", "30", "50"}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    Textos oferecidos;
    NaRegra(
        1, &TF_Banco_Detalhe::b_modifica,
        [&](TF_Banco_Detalhe_Extrato_Bancario& r) {
          usuario.OnModal("TF_PesquisaGlobal", [&](TCustomForm&) {
            user::Click(F_PesquisaGlobal->B_Pesquisa);
            TQuery& q = F_PesquisaGlobal->Query;
            for (q.First(); !q.Eof(); q.Next()) oferecidos.push_back(q.Fields(1).AsString());
            user::Click(F_PesquisaGlobal->B_Cancela);
          });
          user::Click(r.*c.botao);
          r.SetModalResult(mrCancel);
        },
        1);
    std::sort(oferecidos.begin(), oferecidos.end());
    EXPECT_EQ(oferecidos, c.codigos);
    Free(F_Banco);
  }
}

TEST_F(Regras, AddingARuleToABankBeingInsertedSavesTheBankFirst) {
  NoDetalhe(0, [&](TF_Banco_Detalhe& d) {
    user::Retype(d.DBEdit1, "930");
    user::Retype(d.DBEdit2, "BANCO COM REGRA");
    user::SelectPage(d.PageControl1, d.TabExtrato);
    usuario.OnModal("TF_Banco_Detalhe_Extrato_Bancario", [&](TCustomForm&) {
      user::Retype(d.F_Banco_Detalhe_Extrato_Bancario->DBEdit1, "PIX RECEBIDO");
      user::Click(d.F_Banco_Detalhe_Extrato_Bancario->B_Grava);
    });
    user::Click(d.b_adiciona);
    d.SetModalResult(mrCancel);
  });
  usuario.Answer(mrNo);
  EXPECT_EQ(Coluna(930, "NOME"), "BANCO COM REGRA");
  EXPECT_EQ(Regra("HISTORICO_CORRESPONDENTE", "CODIGO_BANCO = 930"), "PIX RECEBIDO");
}

}  // namespace
}  // namespace zumar
