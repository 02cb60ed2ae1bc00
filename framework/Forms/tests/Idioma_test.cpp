/*
 * Checks that texts follow the language set on the dispatcher registered as the main one. The
 * fixture opens a prepared query and registers a new dispatcher; each test then switches the
 * language and reads what a window shows: the delete question of a detail, or the button captions
 * of a list.
 */
#include "framework/Forms/Idioma.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Forms/C_DetailGrid5.h"
#include "framework/Forms/C_EntryGrid5.h"
#include "framework/Forms/tests/Tela.h"
#include "platform/lang/TsiLang.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ScriptedUser.h"

namespace zumar {
namespace {

using Textos = std::vector<std::string>;

class IdiomaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::PreparaTabela(lista, upd);
    lista.DatabaseName = "Data_Base";
    lista.CachedUpdates = true;
    lista.UpdateObject = &upd;
    lista.Open();
    dispatcher = Create<TsiLangDispatcher>(&Application());
    DefineDispatcherPrincipal(dispatcher);
  }
  // The registration outlives the test object, so it is undone here before another test sets its
  // own.
  void TearDown() override { DefineDispatcherPrincipal(nullptr); }
  // Members are destroyed in reverse order: the query goes before the update object it points to,
  // and the database last.
  testing::Banco banco;
  TUpdateSQL upd;
  TQuery lista;
  TsiLangDispatcher* dispatcher = nullptr;
};

TEST_F(IdiomaTest, TheDetailAsksInTheActiveLanguage) {
  struct Case {
    const char* name;
    int idioma;
    std::string pergunta;
  };
  const std::vector<Case> cases = {
      {"Portuguese", kLangPortuguese, "Deseja excluir registro?"},
      {"Spanish", kLangSpanish, "Desea borrar el registro?"},
      {"English", kLangEnglish, "Do you delete record?"},
      {"a language the screens lack falls back to Portuguese", 9, "Deseja excluir registro?"},
  };
  auto* detalhe = Create<TF_DetailGrid5>(&Application());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dispatcher->SetActiveLanguage(c.idioma);
    ScriptedUser usuario;
    // Answering No lets the loop ask about the same open query again in the next language.
    usuario.Answer(mrNo);
    detalhe->ExcluiRegistro(lista, true, 0);
    EXPECT_EQ(usuario.MessageTexts(), Textos{c.pergunta});
  }
}

TEST_F(IdiomaTest, TheListsButtonsTakeTheActiveLanguage) {
  dispatcher->SetActiveLanguage(kLangSpanish);
  auto* lista5 = Create<TF_EntryGrid5>(&Application());
  EXPECT_EQ(lista5->B_Exclui->Caption(), "&Borra");
  // The window already exists here, so its caption has to follow a later switch, not just the
  // language at creation.
  dispatcher->SetActiveLanguage(kLangEnglish);
  EXPECT_EQ(lista5->B_Sair->Caption(), "E&xit");
}

}  // namespace
}  // namespace zumar
