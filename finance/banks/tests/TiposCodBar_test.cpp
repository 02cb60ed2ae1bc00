#include <gtest/gtest.h>

#include <string>

#include "finance/banks/U_Config_Boleto.h"
#include "finance/banks/U_Copia_Config_Boleto.h"
#include "finance/banks/U_TipoCodBar.h"
#include "finance/banks/tests/Bancos.h"
#include "framework/Pesquisa/U_PesquisaGlobal.h"
#include "platform/db/TDataSource.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {
namespace {

using testing::Bancos;
using testing::Textos;

// The demo's types with bank 1's type as its default and each field's kind
// as its radio index; bank 1 gets a second, non-default type without fields.
class Tipos : public Bancos {
 protected:
  Tipos() {
    fixture.Exec(
        "UPDATE ZUMAR_FIN__TIPO_CODBAR SET CODIGO_BARRA_PADRAO = "
        "CASE ID_TIPO_CODBAR WHEN 1 THEN 1 ELSE 0 END");
    fixture.Exec(
        "UPDATE ZUMAR_FIN__CONFIG_BOLETO SET TIPO = "
        "CASE WHEN TIPO IN ('L', '1') THEN 1 ELSE 0 END");
    fixture.Insert("ZUMAR_FIN.TIPO_CODBAR", {{"ID_TIPO_CODBAR", 9},
                                             {"CODIGO_BANCO", 1},
                                             {"DESCRICAO", "BOLETO BB 2"},
                                             {"CODIGO_BARRA_PADRAO", 0}});
  }
  // Opens a type of bank 1 through a button of its tab and plays a step.
  void NoTipo(int id, TButton* TF_Banco_Detalhe::*botao,
              const std::function<void(TF_TipoCodBar&)>& passo, int banco = 1) {
    NoDetalhe(banco, [&](TF_Banco_Detalhe& d) {
      user::SelectPage(d.PageControl1, d.TabTipos);
      if (id != 0) ASSERT_TRUE(d.Q_TipoCodBar->Locate("ID_TIPO_CODBAR", Variant(id)));
      usuario.OnModal("TF_TipoCodBar", [&](TCustomForm&) { passo(*d.F_TipoCodBar); });
      user::Click(d.*botao);
      d.SetModalResult(mrCancel);
    });
  }
  std::string Padroes(int banco) {
    return Banco(
        "SELECT GROUP_CONCAT(ID_TIPO_CODBAR || '=' || IFNULL(CODIGO_BARRA_PADRAO, 'nulo'), ',') "
        "FROM (SELECT * FROM ZUMAR_FIN__TIPO_CODBAR WHERE CODIGO_BANCO = " +
        std::to_string(banco) + " ORDER BY ID_TIPO_CODBAR)");
  }
  int Campos(int tipo) {
    return static_cast<int>(
        *fixture.Real("SELECT COUNT(*) FROM ZUMAR_FIN__CONFIG_BOLETO WHERE ID_TIPO_CODBAR = " +
                      std::to_string(tipo)));
  }
};

TEST_F(Tipos, ASecondDefaultIsRefusedAndMovingTheDefaultTakesTwoSteps) {
  NoTipo(9, &TF_Banco_Detalhe::bt_ModificaTpCodBar, [&](TF_TipoCodBar& t) {
    user::Click(t.Chk_Padrao);
    user::Click(t.B_Grava);
    t.SetModalResult(mrCancel);
  });
  usuario.Answer(mrNo);
  ASSERT_FALSE(usuario.Messages().empty());
  EXPECT_EQ(usuario.Messages().front().Text,
            "Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este "
            "Banco.");
  EXPECT_EQ(usuario.Messages().front().Caption, ".:: Informação ::.");
  EXPECT_EQ(Padroes(1), "1=1,9=0");

  NoTipo(1, &TF_Banco_Detalhe::bt_ModificaTpCodBar, [&](TF_TipoCodBar& t) {
    user::Click(t.Chk_Padrao);
    user::Click(t.B_Grava);
  });
  NoTipo(9, &TF_Banco_Detalhe::bt_ModificaTpCodBar, [&](TF_TipoCodBar& t) {
    user::Click(t.Chk_Padrao);
    user::Click(t.B_Grava);
  });
  EXPECT_EQ(Padroes(1), "1=0,9=1");
}

TEST_F(Tipos, TheDefaultTypeIsDrawnBlueOthersBlackAndSelectedWhite) {
  std::vector<TColor> cores;
  NoDetalhe(1, [&](TF_Banco_Detalhe& d) {
    user::SelectPage(d.PageControl1, d.TabTipos);
    for (int id : {1, 9}) {
      d.Q_TipoCodBar->Locate("ID_TIPO_CODBAR", Variant(id));
      cores.push_back(d.DBGrid1->DrawCell(1).Font.Color);
    }
    user::Focus(d.DBGrid1);
    cores.push_back(d.DBGrid1->DrawCell(d.DBGrid1->SelectedIndex()).Font.Color);
    d.SetModalResult(mrCancel);
  });
  EXPECT_EQ(cores, (std::vector<TColor>{clBlue, clBlack, clWhite}));
}

TEST_F(Tipos, ANewTypeOfABankBeingInsertedSavesTheBankFirst) {
  NoDetalhe(0, [&](TF_Banco_Detalhe& d) {
    user::Retype(d.DBEdit1, "920");
    user::Retype(d.DBEdit2, "BANCO NOVO");
    user::SelectPage(d.PageControl1, d.TabTipos);
    usuario.OnModal("TF_TipoCodBar", [&](TCustomForm&) {
      user::Retype(d.F_TipoCodBar->dbDescricaoTipo, "BOLETO NOVO");
      user::Click(d.F_TipoCodBar->B_Grava);
    });
    user::Click(d.bt_AdicionaTpCodBar);
    d.SetModalResult(mrCancel);
  });
  usuario.Answer(mrNo);
  EXPECT_EQ(Coluna(920, "NOME"), "BANCO NOVO");
  EXPECT_EQ(Banco("SELECT DESCRICAO || '/' || CODIGO_BARRA_PADRAO FROM ZUMAR_FIN__TIPO_CODBAR "
                  "WHERE CODIGO_BANCO = 920"),
            "BOLETO NOVO/0");
}

TEST_F(Tipos, ATypeWithFieldsSurvivesANoAtEitherQuestion) {
  struct Caso {
    const char* name;
    std::vector<TModalResult> respostas;
    int tipos;
    int campos;
  };
  const Caso casos[] = {{"no to the fields", {mrNo}, 1, 5},
                        {"yes to the fields, no to the type", {mrYes, mrNo}, 1, 5},
                        {"yes to both", {mrYes, mrYes}, 0, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    usuario.ClearMessages();
    for (TModalResult r : c.respostas) usuario.Answer(r);
    NoDetalhe(1, [&](TF_Banco_Detalhe& d) {
      user::SelectPage(d.PageControl1, d.TabTipos);
      ASSERT_TRUE(d.Q_TipoCodBar->Locate("ID_TIPO_CODBAR", Variant(1)));
      user::Click(d.bt_ExcluirTpCodBar);
      d.SetModalResult(mrCancel);
    });
    EXPECT_EQ(static_cast<int>(*fixture.Real(
                  "SELECT COUNT(*) FROM ZUMAR_FIN__TIPO_CODBAR WHERE ID_TIPO_CODBAR = 1")),
              c.tipos);
    EXPECT_EQ(Campos(1), c.campos);
    Free(F_Banco);
  }
}

TEST_F(Tipos, ATypeThatPaymentModalitiesUseIsNotDeleted) {
  // Bank 237's type 2 reads the bar codes of payables 3 and 11.
  const int campos = Campos(2);
  usuario.Answer(mrYes);
  usuario.Answer(mrYes);
  NoDetalhe(237, [&](TF_Banco_Detalhe& d) {
    user::SelectPage(d.PageControl1, d.TabTipos);
    ASSERT_TRUE(d.Q_TipoCodBar->Locate("ID_TIPO_CODBAR", Variant(2)));
    user::Click(d.bt_ExcluirTpCodBar);
    d.SetModalResult(mrCancel);
  });
  ASSERT_EQ(usuario.Messages().size(), 1u);
  EXPECT_EQ(usuario.Messages().front().Caption, ".:: Advertência ::.");
  EXPECT_EQ(usuario.Messages().front().Text,
            "Registro relacionado a outros cadastros. Operação não permitida.");
  EXPECT_EQ(*fixture.Real("SELECT COUNT(*) FROM ZUMAR_FIN__TIPO_CODBAR WHERE ID_TIPO_CODBAR = 2"),
            1.0);
  EXPECT_EQ(Campos(2), campos);
}

TEST_F(Tipos, DeletingFromAnEmptyListIsRefused) {
  NoDetalhe(33, [&](TF_Banco_Detalhe& d) {
    user::SelectPage(d.PageControl1, d.TabTipos);
    user::Click(d.bt_ExcluirTpCodBar);
    d.SetModalResult(mrCancel);
  });
  ASSERT_FALSE(usuario.Messages().empty());
  EXPECT_EQ(usuario.Messages().front().Text,
            "Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!");
}

class Campos : public Tipos {
 protected:
  // Opens type 1's field dialog through a button and plays a step in it.
  void NoCampo(TButton* TF_TipoCodBar::*botao, const std::function<void(TF_Config_Boleto&)>& passo,
               int id_campo = 0, int tipo = 1) {
    NoTipo(tipo, &TF_Banco_Detalhe::bt_ModificaTpCodBar, [&](TF_TipoCodBar& t) {
      if (id_campo != 0)
        ASSERT_TRUE(t.Q_Config_Boleto->Locate("SEQUENCIAL_CONFIG_BOLETO", Variant(id_campo)));
      usuario.OnModal("TF_Config_Boleto", [&](TCustomForm&) { passo(*t.F_Config_Boleto); });
      user::Click(t.*botao);
      t.SetModalResult(mrCancel);
    });
  }
};

TEST_F(Campos, TheFieldGridIsGroupedByKindAllGroupsExpanded) {
  std::vector<std::string> linhas;
  fixture.Exec("UPDATE ZUMAR_FIN__CONFIG_BOLETO SET TIPO = 1 WHERE SEQUENCIAL_CONFIG_BOLETO = 5");
  NoTipo(1, &TF_Banco_Detalhe::bt_ModificaTpCodBar, [&](TF_TipoCodBar& t) {
    for (const TcxGridViewRow& r : t.DBTVCfgBoleto->ViewRows())
      linhas.push_back(r.IsGroup ? r.Text : t.DBTVCfgBoleto->DisplayText(r.Record, 1));
    t.SetModalResult(mrCancel);
  });
  EXPECT_EQ(linhas, (Textos{"Tipo : Código Barra", "CODIGO_BANCO", "MOEDA", "FATOR_VENCIMENTO",
                            "VALOR_DOCUMENTO", "Tipo : Linha Digitável", "CAMPO_LIVRE"}));
}

TEST_F(Campos, ANewFieldTakesTheNextOrderOfItsTypeAndKind) {
  struct Caso {
    const char* name;
    int tipo;
    const char* prepara;
    const char* ordem;
  };
  const Caso casos[] = {
      {"after five bar-code fields", 1, "", "6"},
      {"the type's fields are all typed-line ones", 1,
       "UPDATE ZUMAR_FIN__CONFIG_BOLETO SET TIPO = 1 WHERE ID_TIPO_CODBAR = 1", "1"},
      {"a type without fields", 9, "", "1"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    if (*c.prepara != 0) fixture.Exec(c.prepara);
    std::string ordem;
    NoCampo(
        &TF_TipoCodBar::bt_Adiciona,
        [&](TF_Config_Boleto& f) {
          ordem = f.DBEdit1->Text();
          f.SetModalResult(mrCancel);
        },
        0, c.tipo);
    EXPECT_EQ(ordem, c.ordem);
    Free(F_Banco);
  }
}

TEST_F(Campos, AFieldNamesOnlyABarCodeDataColumn) {
  struct Caso {
    const char* name;
    const char* nome;
    bool aceito;
  };
  const Caso casos[] = {{"bar-code data", "NOSSO_NUMERO", true},
                        {"not a column", "NAO_EXISTE", false},
                        {"the row's amount", "VALOR", false},
                        {"the PIX key", "CHAVE_PIX", false},
                        {"the row's key", "ID_TITULO_PAGAR_MODALIDADE", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    usuario.ClearMessages();
    std::string descricao;
    NoCampo(&TF_TipoCodBar::bt_Adiciona, [&](TF_Config_Boleto& f) {
      user::Retype(f.DBEdit2, c.nome);
      user::Tab();
      descricao = f.DBEdit3->Text();
      user::Retype(f.DBEdit4, "30");
      user::Retype(f.DBEdit5, "5");
      user::Click(f.B_Grava);
      f.SetModalResult(mrCancel);
    });
    usuario.Answer(mrNo);
    const Textos invalido = {"Nome de Campo Inválido!", "Nome de Campo Inválido!"};
    EXPECT_EQ(descricao, c.aceito ? c.nome : "");
    const Textos mensagens = usuario.MessageTexts();
    if (!c.aceito) {
      ASSERT_GE(mensagens.size(), 2u);
      EXPECT_EQ(Textos(mensagens.begin(), mensagens.begin() + 2), invalido);
    }
    EXPECT_EQ(
        Banco(std::string(
                  "SELECT COUNT(*) FROM ZUMAR_FIN__CONFIG_BOLETO WHERE ID_TIPO_CODBAR = 1 AND "
                  "NOME_CAMPO = '") +
              c.nome + "'"),
        c.aceito ? "1" : "0");
    Free(F_Banco);
  }
}

TEST_F(Campos, TheColumnSearchListsOnlyBarCodeDataColumns) {
  Textos oferecidos;
  NoCampo(&TF_TipoCodBar::bt_Adiciona, [&](TF_Config_Boleto& f) {
    usuario.OnModal("TF_PesquisaGlobal", [&](TCustomForm&) {
      TQuery& q = F_PesquisaGlobal->Query;
      for (q.First(); !q.Eof(); q.Next()) oferecidos.push_back(q.Fields(0).AsString());
      user::Click(F_PesquisaGlobal->B_Cancela);
    });
    user::Click(f.B_Campo);
    f.SetModalResult(mrCancel);
  });
  usuario.Answer(mrNo);
  EXPECT_FALSE(oferecidos.empty());
  for (const char* fora : {"VALOR", "CHAVE_PIX", "ID_TITULO_PAGAR_MODALIDADE", "ID_TIPO_CODBAR"})
    EXPECT_EQ(std::count(oferecidos.begin(), oferecidos.end(), fora), 0) << fora;
  EXPECT_EQ(std::count(oferecidos.begin(), oferecidos.end(), "NOSSO_NUMERO"), 1);
}

class Copia : public Tipos {
 protected:
  // Copies type 1 of bank 1 to the destination typed, answering the dialog.
  void Copia1(const std::string& destino, bool ok_duas_vezes = false) {
    NoDetalhe(1, [&](TF_Banco_Detalhe& d) {
      user::SelectPage(d.PageControl1, d.TabTipos);
      ASSERT_TRUE(d.Q_TipoCodBar->Locate("ID_TIPO_CODBAR", Variant(1)));
      usuario.OnModal("TF_Copia_Config_Boleto", [&, destino](TCustomForm& f) {
        auto& c = dynamic_cast<TF_Copia_Config_Boleto&>(f);
        origem = c.L_BancoOrigem->Caption() + " | " + c.L_TipoCodBarOrigem->Caption();
        user::Retype(c.edtBanco, destino);
        user::Click(c.B_OK);
        aberto = f.Visible() && f.ModalResult() == mrNone;
        if (ok_duas_vezes) f.SetModalResult(mrCancel);
      });
      user::Click(d.b_copiaTpCodBar);
      d.SetModalResult(mrCancel);
    });
  }
  std::string origem;
  bool aberto = false;
};

TEST_F(Copia, TheCopyIsNeverTheDestinationsDefaultAndItsFieldsCarryTheDestination) {
  Copia1("237");
  EXPECT_EQ(origem, "1 - BANCO DO BRASIL S.A. | 1 - BOLETO BANCO DO BRASIL");
  EXPECT_EQ(Padroes(237), "2=0,4=nulo");
  EXPECT_EQ(Banco("SELECT GROUP_CONCAT(CODIGO_BANCO || ':' || NOME_CAMPO, ',') FROM "
                  "ZUMAR_FIN__CONFIG_BOLETO WHERE ID_TIPO_CODBAR = 4"),
            "237:CODIGO_BANCO,237:MOEDA,237:FATOR_VENCIMENTO,237:VALOR_DOCUMENTO,237:CAMPO_LIVRE");
  EXPECT_EQ(Padroes(1), "1=1,9=0");
}

TEST_F(Copia, TheSourceBankAsDestinationGetsASecondType) {
  Copia1("1");
  EXPECT_EQ(Padroes(1), "1=1,4=nulo,9=0");
  EXPECT_EQ(Campos(4), 5);
}

TEST_F(Copia, AMissingDestinationKeepsTheDialogOpenAndCopiesNothing) {
  Copia1("999", true);
  ASSERT_FALSE(usuario.Messages().empty());
  EXPECT_EQ(usuario.Messages().front().Text,
            "Banco Destino informado (999) não encontrado !\nInforme um Banco válido!");
  EXPECT_TRUE(aberto);
  EXPECT_EQ(Banco("SELECT COUNT(*) FROM ZUMAR_FIN__TIPO_CODBAR"), "4");
}

TEST_F(Copia, CopyingNeedsTheInsertRight) {
  fixture.User("JOAO").Rights("JOAO", 1, 0, 0);
  NoDetalhe(1, [&](TF_Banco_Detalhe& d) {
    user::SelectPage(d.PageControl1, d.TabTipos);
    user::Click(d.b_copiaTpCodBar);
    d.SetModalResult(mrCancel);
  });
  EXPECT_EQ(usuario.MessageTexts(), Textos{"Usuário sem permissão para incluir registros."});
  EXPECT_EQ(usuario.ModalForms(), Textos{"TF_Banco_Detalhe"});
  EXPECT_EQ(Banco("SELECT COUNT(*) FROM ZUMAR_FIN__TIPO_CODBAR"), "4");
}

TEST_F(Copia, AFailingBlockRollsBackAndSaysWhy) {
  // A field that cannot be copied: its key is taken already.
  fixture.Insert(
      "ZUMAR_FIN.CONFIG_BOLETO",
      {{"SEQUENCIAL_CONFIG_BOLETO", 13}, {"ID_TIPO_CODBAR", 77}, {"NOME_CAMPO", "MOEDA"}});
  Copia1("237");
  ASSERT_FALSE(usuario.Messages().empty());
  EXPECT_EQ(
      usuario.Messages().front().Text.rfind("Problemas ao Copiar Tipo. Processo Cancelado!\n\n", 0),
      0u);
  EXPECT_EQ(Padroes(237), "2=0");
}

}  // namespace
}  // namespace zumar
