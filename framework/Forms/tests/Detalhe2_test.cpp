#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Forms/C_DetailGrid2.h"
#include "framework/Forms/Direitos.h"
#include "framework/Forms/tests/Tela.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TDataSource.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/User.h"

namespace zumar {
namespace {

using testing::Banco;
using Textos = std::vector<std::string>;

// An older detail that replaces Grava, as the payment dialog does.
class TF_TesteDetalhe2 : public TF_DetailGrid2 {
 public:
  explicit TF_TesteDetalhe2(TComponent* AOwner) : TF_DetailGrid2(AOwner) {
    E_Nome = Edit("E_Nome", "NOME", 0);
    E_Valor = Edit("E_Valor", "VALOR", 1);
    Grade = Create<TDBGrid>(this);
    Grade->SetName("Grade");
    Grade->SetParent(this);
    FirstTabField = E_Nome;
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
  void Grava() override {
    ++gravacoes;
    TF_DetailGrid2::Grava();
  }
  TDataSource DS;
  TDBEdit* E_Nome;
  TDBEdit* E_Valor;
  TDBGrid* Grade;
  int gravacoes = 0;
};

class Detalhe2Test : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::PreparaTabela(lista, upd);
    lista.DatabaseName = "Data_Base";
    lista.CachedUpdates = true;
    lista.UpdateObject = &upd;
    lista.Open();
    int id = 4;
    lista.OnNewRecord = [id](TDataSet& d) mutable { d.FieldByName("ID").SetAsInteger(id++); };
    lista.BeforePost = [this](TDataSet&) { banco.Anota("post"); };
    detalhe = Create<TF_TesteDetalhe2>(&Application());
    detalhe->DS.SetDataSet(&lista);
    detalhe->OnCommit = [this](int codigo) { banco.Anota("OnCommit " + std::to_string(codigo)); };
  }
  void TearDown() override { lista.BeforePost = nullptr; }

  Banco banco;
  TUpdateSQL upd;
  TQuery lista;
  TF_TesteDetalhe2* detalhe = nullptr;
};

TEST_F(Detalhe2Test, TheButtonsRunTheDescendantsSaveInOneTransaction) {
  ScriptedUser usuario;
  usuario.OnModal([&](TCustomForm&) {
    user::Retype(detalhe->E_Nome, "quatro");
    user::Retype(detalhe->E_Valor, "4");
    banco.gravando = true;
    user::Click(detalhe->B_Grava);
    banco.gravando = false;
  });
  detalhe->NovoRegistro(lista);
  EXPECT_EQ(detalhe->gravacoes, 1);
  EXPECT_EQ(banco.transcricao, (Textos{"BEGIN", "post", "INSERT", "OnCommit 0", "COMMIT"}));
  EXPECT_EQ(banco.Nome(4), "quatro");
  EXPECT_FALSE(lista.UpdatesPending());
}

TEST_F(Detalhe2Test, AFailingSaveRollsBackAndKeepsTheRowInEditWithTheInput) {
  ScriptedUser usuario;
  TDataSetState estado = dsInactive;
  std::string valor;
  usuario.OnModal([&](TCustomForm&) {
    user::Retype(detalhe->E_Nome, "quatro");
    user::Retype(detalhe->E_Valor, "-1");
    banco.gravando = true;
    user::Click(detalhe->B_Grava);
    banco.gravando = false;
    estado = lista.State();
    valor = lista.FieldByName("VALOR").AsString();
    detalhe->SetModalResult(mrCancel);
  });
  usuario.Answer(mrNo);
  detalhe->NovoRegistro(lista);
  EXPECT_EQ(banco.transcricao, (Textos{"BEGIN", "post", "INSERT", "ROLLBACK"}));
  EXPECT_EQ(estado, dsEdit);
  EXPECT_EQ(valor, "-1");
  EXPECT_EQ(banco.Linhas(), 3);
  EXPECT_FALSE(lista.UpdatesPending());
}

TEST_F(Detalhe2Test, DeletingAlwaysAsksAndRunsOnlyOnYes) {
  struct Case {
    const char* name;
    TModalResult resposta;
    int linhas;
  };
  const std::vector<Case> cases = {{"no keeps the row", mrNo, 3}, {"yes deletes it", mrYes, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUser usuario;
    usuario.Answer(c.resposta);
    detalhe->ExcluiRegistro(lista);
    EXPECT_EQ(usuario.MessageTexts(), Textos{"Deseja excluir registro?"});
    EXPECT_EQ(banco.Linhas(), c.linhas);
    EXPECT_EQ(lista.RecordCount(), c.linhas);
  }
}

TEST_F(Detalhe2Test, ClosingWithTextNotYetStoredInTheFocusedEditAsksNothing) {
  ScriptedUser usuario;
  usuario.OnModal([&](TCustomForm&) {
    user::Type(detalhe->E_Nome, "xyz");
    user::Click(detalhe->B_Sair);
  });
  detalhe->AlteraRegistro(lista);
  EXPECT_TRUE(usuario.Messages().empty());
  EXPECT_EQ(lista.State(), dsBrowse);
  EXPECT_EQ(banco.Nome(1), "um");
}

TEST_F(Detalhe2Test, ClosePromptYesRunsTheDescendantsSave) {
  ScriptedUser usuario;
  usuario
      .OnModal([&](TCustomForm&) {
        user::Retype(detalhe->E_Nome, "mudado");
        user::Tab();
        user::Click(detalhe->B_Sair);
      })
      .Answer(mrYes);
  detalhe->AlteraRegistro(lista);
  EXPECT_EQ(usuario.MessageTexts(), Textos{"Dados alterados. Deseja gravar o registro?"});
  EXPECT_EQ(detalhe->gravacoes, 1);
  EXPECT_EQ(banco.Nome(1), "mudado");
}

TEST_F(Detalhe2Test, ReadOnlyWithoutTheUpdateRightAndTheDescendantsSaveStillRefused) {
  banco.Direitos(0, 1, 0);
  ScriptedUser usuario;
  std::vector<bool> estados;
  usuario.OnModal([&](TCustomForm&) {
    estados = {detalhe->B_Grava->Enabled(), detalhe->B_Novo->Enabled(), detalhe->Grava1->Enabled(),
               detalhe->B_Sair->Enabled(), detalhe->Grade->ReadOnly()};
    user::Retype(detalhe->E_Nome, "mudado");
    detalhe->B_GravaClick(detalhe->B_Grava);
  });
  // The refusal ends the click silently; the screen stays open until closed.
  detalhe->AlteraRegistro(lista);
  EXPECT_EQ(estados, (std::vector<bool>{false, false, false, true, true}));
  EXPECT_EQ(usuario.MessageTexts(), Textos{kSemDireitoAlterar});
  EXPECT_EQ(detalhe->gravacoes, 0);
  EXPECT_EQ(banco.Nome(1), "um");
  EXPECT_EQ(lista.State(), dsBrowse);
  banco.Direitos(0, 0, 0);
  usuario.Result(mrCancel).Answer(mrNo);
  detalhe->NovoRegistro(lista);
  EXPECT_TRUE(detalhe->B_Grava->Enabled());
  EXPECT_FALSE(detalhe->Grade->ReadOnly());
}

TEST_F(Detalhe2Test, ConsultingEnablesTheFourAfterwards) {
  detalhe->B_Novo->SetEnabled(false);
  ScriptedUser usuario;
  bool durante = true;
  usuario.OnModal([&](TCustomForm&) {
    durante = detalhe->B_Grava->Enabled() || detalhe->Novo1->Enabled();
    detalhe->SetModalResult(mrCancel);
  });
  detalhe->ConsultaRegistro(lista);
  EXPECT_FALSE(durante);
  EXPECT_TRUE(detalhe->B_Novo->Enabled());
  EXPECT_TRUE(detalhe->Grava1->Enabled());
}

}  // namespace
}  // namespace zumar
