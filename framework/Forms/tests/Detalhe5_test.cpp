#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Forms/C_DetailGrid5.h"
#include "framework/Forms/Direitos.h"
#include "framework/Forms/tests/Tela.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TDataSource.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/User.h"

namespace zumar {
namespace {

using testing::Banco;

// A detail screen as the business screens build one: edits on the list's
// query, a child grid, a grid view and a button of its own.
class TF_TesteDetalhe : public TF_DetailGrid5 {
 public:
  explicit TF_TesteDetalhe(TComponent* AOwner) : TF_DetailGrid5(AOwner) {
    E_Nome = Edit("E_Nome", "NOME", 0);
    E_Valor = Edit("E_Valor", "VALOR", 1);
    Grade = Create<TDBGrid>(this);
    Grade->SetName("Grade");
    Grade->SetParent(this);
    Visao = Create<TcxGridDBTableView>(this);
    Visao->SetName("Visao");
    B_Extra = CriaBotao(this, ToolBar1, "B_Extra", "E&xtra", "");
    E_Nome->OnExit = [this](TObject*) { ++saidas; };
    SetActiveControl(E_Nome);
  }
  TDBEdit* Edit(const char* nome, const char* campo, int ordem) {
    auto* e = Create<TDBEdit>(this);
    e->SetName(nome);
    e->SetParent(this);
    e->SetTabStop(true);
    e->SetTabOrder(ordem);
    e->SetDataSource(&DS);
    e->SetDataField(campo);
    return e;
  }
  TDataSource DS;
  TDBEdit* E_Nome;
  TDBEdit* E_Valor;
  TDBGrid* Grade;
  TcxGridDBTableView* Visao;
  TSpeedButton* B_Extra;
  int saidas = 0;
};

class Detalhe5Test : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::PreparaTabela(lista, upd);
    lista.DatabaseName = "Data_Base";
    lista.CachedUpdates = true;
    lista.UpdateObject = &upd;
    lista.Open();
    detalhe = Create<TF_TesteDetalhe>(&Application());
    detalhe->DS.SetDataSet(&lista);
    lista.BeforePost = [this](TDataSet&) { banco.Anota("post"); };
    int id = 4;
    lista.OnNewRecord = [id](TDataSet& d) mutable { d.FieldByName("ID").SetAsInteger(id++); };
    detalhe->OnCommit = [this](int codigo) { banco.Anota("OnCommit " + std::to_string(codigo)); };
  }
  void TearDown() override { lista.BeforePost = nullptr; }

  Banco banco;
  TUpdateSQL upd;
  TQuery lista;
  TF_TesteDetalhe* detalhe = nullptr;
};

using Textos = std::vector<std::string>;

TEST_F(Detalhe5Test, SavingANewRowRunsPostApplyAndCommitInOneTransaction) {
  ScriptedUser usuario;
  usuario.OnModal([&](TCustomForm&) {
    user::Retype(detalhe->E_Nome, "quatro");
    user::Retype(detalhe->E_Valor, "4");
    banco.gravando = true;
    user::Click(detalhe->B_Grava);
    banco.gravando = false;
  });
  detalhe->NovoRegistro(lista);
  EXPECT_EQ(banco.transcricao, (Textos{"BEGIN", "post", "INSERT", "OnCommit 0", "COMMIT"}));
  EXPECT_EQ(banco.Nome(4), "quatro");
  EXPECT_EQ(lista.State(), dsBrowse);
  EXPECT_FALSE(lista.UpdatesPending());
  EXPECT_EQ(usuario.Messages().size(), 0u);
}

TEST_F(Detalhe5Test, AFailingApplyRollsBackAndLeavesTheRowInEditWithTheUserInput) {
  ScriptedUser usuario;
  TDataSetState estado = dsInactive;
  std::string nome, valor;
  bool aberta = false;
  usuario
      .OnModal([&](TCustomForm&) {
        user::Retype(detalhe->E_Nome, "quatro");
        user::Retype(detalhe->E_Valor, "-1");  // the table refuses negative values
        banco.gravando = true;
        user::Click(detalhe->B_Grava);
        banco.gravando = false;
      })
      .OnModal([&](TCustomForm& f) {
        aberta = f.Visible();
        estado = lista.State();
        nome = lista.FieldByName("NOME").AsString();
        valor = lista.FieldByName("VALOR").AsString();
        user::Retype(detalhe->E_Valor, "4");
        user::Click(detalhe->B_Grava);
      });
  detalhe->NovoRegistro(lista);
  EXPECT_EQ(banco.transcricao, (Textos{"BEGIN", "post", "INSERT", "ROLLBACK"}));
  EXPECT_TRUE(aberta);
  EXPECT_EQ(estado, dsEdit);
  EXPECT_EQ(nome, "quatro");
  EXPECT_EQ(valor, "-1");
  ASSERT_EQ(usuario.Messages().size(), 1u);
  EXPECT_EQ(usuario.Messages()[0].Type, mtError);
  // Corrected, the same row saves once.
  EXPECT_EQ(banco.Nome(4), "quatro");
  EXPECT_EQ(banco.Linhas(), 4);
  EXPECT_FALSE(lista.UpdatesPending());
}

TEST_F(Detalhe5Test, AFailingChangeRollsBackAndKeepsTheChangedValues) {
  ScriptedUser usuario;
  TDataSetState estado = dsInactive;
  std::string nome;
  usuario.OnModal([&](TCustomForm&) {
    user::Retype(detalhe->E_Nome, "mudado");
    user::Retype(detalhe->E_Valor, "-5");
    user::Click(detalhe->B_Grava);
    estado = lista.State();
    nome = lista.FieldByName("NOME").AsString();
    detalhe->SetModalResult(mrCancel);
  });
  usuario.Answer(mrNo);  // the close prompt: discard
  lista.First();
  detalhe->AlteraRegistro(lista);
  EXPECT_EQ(estado, dsEdit);
  EXPECT_EQ(nome, "mudado");
  EXPECT_EQ(banco.Nome(1), "um");
  EXPECT_EQ(lista.FieldByName("NOME").AsString(), "um");
}

TEST_F(Detalhe5Test, DeletingRunsDeleteApplyAndCommitOrNothingWhenNotConfirmed) {
  struct Case {
    const char* name;
    bool pergunta;
    int retorno;
    TModalResult resposta;
    bool exclui;
  };
  const std::vector<Case> cases = {
      {"answer given as yes", false, mrYes, mrNone, true},
      {"answer given as no", false, mrNo, mrNone, false},
      {"asked, user says yes", true, 0, mrYes, true},
      {"asked, user says no", true, mrYes, mrNo, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    banco.Restaura();
    banco.transcricao.clear();
    lista.Close();
    lista.Open();
    ScriptedUser usuario;
    if (c.resposta != mrNone) usuario.Answer(c.resposta);
    banco.gravando = true;
    detalhe->ExcluiRegistro(lista, c.pergunta, c.retorno);
    banco.gravando = false;
    EXPECT_EQ(banco.Linhas(), c.exclui ? 2 : 3);
    EXPECT_EQ(lista.RecordCount(), c.exclui ? 2 : 3);
    if (c.exclui) {
      EXPECT_EQ(banco.transcricao, (Textos{"BEGIN", "DELETE", "OnCommit 1", "COMMIT"}));
    }
    if (c.pergunta) {
      EXPECT_EQ(usuario.MessageTexts(), Textos{"Deseja excluir registro?"});
    }
    EXPECT_FALSE(lista.UpdatesPending());
  }
}

TEST_F(Detalhe5Test, AFailingDeleteRollsBackAndGivesTheRowBack) {
  detalhe->OnCommit = [](int) { throw Exception("falhou"); };
  banco.gravando = true;
  EXPECT_THROW(detalhe->ExcluiRegistro(lista, false, mrYes), Exception);
  banco.gravando = false;
  EXPECT_EQ(banco.transcricao, (Textos{"BEGIN", "DELETE", "ROLLBACK"}));
  EXPECT_EQ(banco.Linhas(), 3);
  EXPECT_EQ(lista.RecordCount(), 3);
  EXPECT_FALSE(lista.UpdatesPending());
}

TEST_F(Detalhe5Test, ClosePromptYesSavesNoDiscardsCancelKeepsTheScreenOpen) {
  struct Case {
    const char* name;
    TModalResult resposta;
    std::string noBanco;
  };
  const std::vector<Case> cases = {
      {"yes saves", mrYes, "mudado"},
      {"no discards", mrNo, "um"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUser usuario;
    bool abertaAposCancelar = false;
    std::string nomeAposCancelar;
    usuario
        .OnModal([&](TCustomForm& f) {
          user::Retype(detalhe->E_Nome, "mudado");
          user::Click(detalhe->B_Sair);
          (void)f;
        })
        .OnModal([&](TCustomForm& f) {
          abertaAposCancelar = f.Visible();
          nomeAposCancelar = lista.FieldByName("NOME").AsString();
          user::Click(detalhe->B_Sair);
        })
        .Answer(mrCancel)
        .Answer(c.resposta);
    lista.First();
    detalhe->AlteraRegistro(lista);
    EXPECT_TRUE(abertaAposCancelar);
    EXPECT_EQ(nomeAposCancelar, "mudado");
    EXPECT_EQ(usuario.MessageTexts(), (Textos{"Dados alterados. Deseja gravar o registro?",
                                              "Dados alterados. Deseja gravar o registro?"}));
    EXPECT_EQ(banco.Nome(1), c.noBanco);
    EXPECT_EQ(lista.FieldByName("NOME").AsString(), c.noBanco);
    EXPECT_EQ(lista.State(), dsBrowse);
    EXPECT_FALSE(lista.UpdatesPending());
    banco.fixture.Exec("UPDATE ZUMAR__TESTE_TELA SET NOME = 'um' WHERE ID = 1");
    lista.Close();
    lista.Open();
  }
}

TEST_F(Detalhe5Test, ASaveChosenAtTheClosePromptThatFailsKeepsTheScreenOpenInEdit) {
  ScriptedUser usuario;
  bool aberta = false;
  TDataSetState estado = dsInactive;
  std::string valor;
  usuario
      .OnModal([&](TCustomForm&) {
        user::Retype(detalhe->E_Valor, "-3");
        user::Click(detalhe->B_Sair);
      })
      .OnModal([&](TCustomForm& f) {
        aberta = f.Visible();
        estado = lista.State();
        valor = lista.FieldByName("VALOR").AsString();
        user::Click(detalhe->B_Sair);
      })
      .Answer(mrYes)
      .Answer(mrNo);
  lista.First();
  detalhe->AlteraRegistro(lista);
  EXPECT_TRUE(aberta);
  EXPECT_EQ(estado, dsEdit);
  EXPECT_EQ(valor, "-3");
  ASSERT_EQ(usuario.Messages().size(), 3u);
  EXPECT_EQ(usuario.Messages()[1].Type, mtError);
  EXPECT_EQ(*banco.fixture.Real("SELECT VALOR FROM ZUMAR__TESTE_TELA WHERE ID = 1"), 10.0);
  EXPECT_EQ(lista.FieldByName("VALOR").AsFloat(), 10.0);
}

// A value the focused edit's check refuses does not keep the person in the
// screen: closing shows the refusal once, puts the field back to its stored
// value and goes on to the question, whose answer decides. Text that never
// reached its field ("abc" in an amount) is shown as the field's value again.
TEST_F(Detalhe5Test, ClosingWithARefusedFieldPutsItBackAndAsksAboutTheChanges) {
  struct Case {
    const char* name;
    TDBEdit* TF_TesteDetalhe::*outro;  // changed soundly first
    const char* valido;
    TDBEdit* TF_TesteDetalhe::*recusado;
    const char* digitado;
    const char* recusa;
    const char* nome;
    double valor;
  };
  const Case cases[] = {
      {"a value the exit check refuses", &TF_TesteDetalhe::E_Valor, "7", &TF_TesteDetalhe::E_Nome,
       "proibido", "Nome proibido", "um", 7},
      {"a text the field cannot read", &TF_TesteDetalhe::E_Nome, "mudado",
       &TF_TesteDetalhe::E_Valor, "1,2,3", "'1,2,3' não é um número válido.", "mudado", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    detalhe->E_Nome->OnExit = [&](TObject*) {
      if (lista.FieldByName("NOME").AsString() == "proibido") {
        MessageDlg("Nome proibido", mtWarning, mbOK);
        Abort();
      }
    };
    ScriptedUser usuario;
    usuario
        .OnModal([&](TCustomForm&) {
          user::Retype(detalhe->*c.outro, c.valido);
          user::Retype(detalhe->*c.recusado, c.digitado);
          user::Click(detalhe->B_Sair);
        })
        .Answer(mrYes);
    lista.First();
    detalhe->AlteraRegistro(lista);
    EXPECT_EQ(usuario.MessageTexts(),
              (Textos{c.recusa, "Dados alterados. Deseja gravar o registro?"}));
    // What was saved: the sound change, never the refused value.
    EXPECT_EQ(banco.Nome(1), c.nome);
    EXPECT_EQ(*banco.fixture.Real("SELECT VALOR FROM ZUMAR__TESTE_TELA WHERE ID = 1"), c.valor);
    EXPECT_EQ(lista.State(), dsBrowse);
    banco.fixture.Exec("UPDATE ZUMAR__TESTE_TELA SET NOME = 'um', VALOR = 10 WHERE ID = 1");
    lista.Close();
    lista.Open();
  }
}

TEST_F(Detalhe5Test, ClosingWithoutChangesAsksNothing) {
  ScriptedUser usuario;
  usuario.OnModal([&](TCustomForm&) { user::Click(detalhe->B_Sair); });
  detalhe->AlteraRegistro(lista);
  EXPECT_TRUE(usuario.Messages().empty());
  EXPECT_EQ(lista.State(), dsBrowse);
}

TEST_F(Detalhe5Test, TheExitHandlerOfTheFocusedEditRunsOnceBeforeSaving) {
  ScriptedUser usuario;
  std::string nomeNaSaida;
  detalhe->E_Nome->OnExit = [&](TObject*) {
    ++detalhe->saidas;
    nomeNaSaida = lista.FieldByName("NOME").AsString();
  };
  usuario.OnModal([&](TCustomForm&) {
    user::Retype(detalhe->E_Valor, "7");
    user::Retype(detalhe->E_Nome, "cinco");
    detalhe->saidas = 0;
    user::Click(detalhe->B_Grava);
  });
  detalhe->NovoRegistro(lista);
  EXPECT_EQ(detalhe->saidas, 1);
  EXPECT_EQ(nomeNaSaida, "cinco");
  EXPECT_EQ(banco.Nome(4), "cinco");
}

struct Estados {
  bool novo, grava, extra, sair, novo1, grava1, sair1, adiciona1, gradeSomenteLeitura, visaoEdita;
  bool operator==(const Estados&) const = default;
};

Estados Le(const TF_TesteDetalhe& d) {
  return {d.B_Novo->Enabled(),         d.B_Grava->Enabled(),   d.B_Extra->Enabled(),
          d.B_Sair->Enabled(),         d.Novo1->Enabled(),     d.Grava1->Enabled(),
          d.Sair1->Enabled(),          d.Adiciona1->Enabled(), d.Grade->ReadOnly(),
          d.Visao->OptionsData.Editing};
}

constexpr Estados kTudoHabilitado{true, true, true, true, true, true, true, true, false, true};
constexpr Estados kSomenteLeitura{false, false, false, true, false,
                                  false, true,  false, true, false};

TEST_F(Detalhe5Test, WithoutTheUpdateRightTheDetailShowsReadOnlyAndAsksNothingOnClose) {
  banco.Direitos(0, 1, 0);
  ScriptedUser usuario;
  Estados durante{};
  usuario.OnModal([&](TCustomForm&) {
    durante = Le(*detalhe);
    user::Retype(detalhe->E_Nome, "mudado");
    user::Click(detalhe->B_Sair);
  });
  lista.First();
  detalhe->AlteraRegistro(lista);
  EXPECT_EQ(durante, kSomenteLeitura);
  EXPECT_TRUE(usuario.Messages().empty());
  EXPECT_EQ(lista.State(), dsBrowse);
  EXPECT_EQ(lista.FieldByName("NOME").AsString(), "um");
  EXPECT_EQ(banco.Nome(1), "um");
}

TEST_F(Detalhe5Test, ANewRecordAfterAReadOnlyShowingGivesTheStatesBack) {
  detalhe->B_Extra->SetEnabled(false);  // a state of the descendant's own
  banco.Direitos(0, 1, 0);
  ScriptedUser usuario;
  Estados durante{};
  usuario.Result(mrCancel).Result(mrCancel).OnModal([&](TCustomForm&) {
    durante = Le(*detalhe);
    detalhe->SetModalResult(mrCancel);
  });
  usuario.Answer(mrNo);  // the new row is not kept
  detalhe->AlteraRegistro(lista);
  detalhe->AlteraRegistro(lista);  // a second read-only showing in a row
  EXPECT_GT(detalhe->SavedObjectsCount(), 0);
  banco.Direitos(0, 0, 0);
  detalhe->NovoRegistro(lista);
  Estados esperado = kTudoHabilitado;
  esperado.extra = false;
  EXPECT_EQ(durante, esperado);
  EXPECT_EQ(detalhe->SavedObjectsCount(), 0);
  EXPECT_TRUE(static_cast<bool>(detalhe->OnShow));
}

TEST_F(Detalhe5Test, OperationsRefuseWhatAMissingRightForbids) {
  struct Case {
    const char* name;
    int no_insert, no_update, no_delete;
    std::function<void(TF_TesteDetalhe&, TQuery&)> acao;
    const char* mensagem;
  };
  const std::vector<Case> cases = {
      {"new without the insert right", 1, 0, 0,
       [](TF_TesteDetalhe& d, TQuery& q) { d.NovoRegistro(q); }, kSemDireitoIncluir},
      {"delete without the delete right", 0, 0, 1,
       [](TF_TesteDetalhe& d, TQuery& q) { d.ExcluiRegistro(q, true, 0); }, kSemDireitoExcluir},
      {"saving a change without the update right", 0, 1, 0,
       [](TF_TesteDetalhe& d, TQuery& q) {
         d.MainTable = &q;
         d.NO_Update = true;
         q.Edit();
         q.FieldByName("NOME").SetAsString("mudado");
         d.Grava();
       },
       kSemDireitoAlterar},
      {"saving a new row without the insert right", 1, 0, 0,
       [](TF_TesteDetalhe& d, TQuery& q) {
         d.MainTable = &q;
         d.NO_Insert = true;
         q.Insert();
         q.FieldByName("ID").SetAsInteger(9);
         d.Grava();
       },
       kSemDireitoIncluir},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    banco.Direitos(c.no_insert, c.no_update, c.no_delete);
    ScriptedUser usuario;
    EXPECT_THROW(c.acao(*detalhe, lista), EAbort);
    EXPECT_EQ(usuario.MessageTexts(), Textos{c.mensagem});
    EXPECT_TRUE(usuario.ModalForms().empty());
    EXPECT_EQ(banco.Linhas(), 3);
    EXPECT_EQ(banco.Nome(1), "um");
    lista.Cancel();
    lista.CancelUpdates();
  }
}

TEST_F(Detalhe5Test, SavingCommitsATransactionTheCallerHadOpened) {
  banco.database.StartTransaction();
  lista.First();
  detalhe->MainTable = &lista;
  lista.Edit();
  lista.FieldByName("NOME").SetAsString("mudado");
  detalhe->Grava();
  EXPECT_FALSE(banco.database.InTransaction());
  EXPECT_EQ(banco.Nome(1), "mudado");
}

TEST_F(Detalhe5Test, NewFromTheToolBarSavesThenInsertsAndPreparesTheRowAgain) {
  int preparos = 0;
  int id = 10;
  lista.OnNewRecord = [&](TDataSet& d) { d.FieldByName("ID").SetAsInteger(id++); };
  detalhe->OnShow = [&](TObject* s) {
    ++preparos;
    detalhe->FormShow(s);
  };
  ScriptedUser usuario;
  TDataSetState depois = dsInactive;
  usuario.OnModal([&](TCustomForm&) {
    user::Retype(detalhe->E_Nome, "primeiro");
    user::Click(detalhe->B_Novo);
    depois = lista.State();
    user::Retype(detalhe->E_Nome, "segundo");
    user::Click(detalhe->B_Grava);
  });
  detalhe->NovoRegistro(lista);
  EXPECT_EQ(depois, dsInsert);
  EXPECT_EQ(preparos, 2);
  EXPECT_EQ(banco.Nome(10), "primeiro");
  EXPECT_EQ(banco.Nome(11), "segundo");
  lista.OnNewRecord = nullptr;
}

TEST_F(Detalhe5Test, ConsultingDisablesSavingAndNewForTheShowingOnly) {
  detalhe->B_Novo->SetEnabled(false);
  ScriptedUser usuario;
  std::vector<bool> durante;
  usuario.OnModal([&](TCustomForm&) {
    durante = {detalhe->B_Grava->Enabled(), detalhe->B_Novo->Enabled(), detalhe->Grava1->Enabled(),
               detalhe->Novo1->Enabled()};
    detalhe->SetModalResult(mrCancel);
  });
  detalhe->ConsultaRegistro(lista);
  EXPECT_EQ(durante, (std::vector<bool>{false, false, false, false}));
  EXPECT_FALSE(detalhe->B_Novo->Enabled());
  EXPECT_TRUE(detalhe->B_Grava->Enabled());
  EXPECT_TRUE(detalhe->Novo1->Enabled());
}

}  // namespace
}  // namespace zumar
