/*
 * Links toy forms to a dispatcher and checks that captions, hints and table strings follow its
 * language. The tests cover switching with several forms linked, linking after a language was
 * chosen, and destroying either side of the link first. ToyScreen names its components and
 * registers their texts before linking, because linking applies the texts at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/lang/TsiLang.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

namespace zumar {
namespace {

// A toy list screen with its translator linked to a dispatcher.
struct ToyScreen {
  explicit ToyScreen(TsiLangDispatcher* dispatcher) {
    // Apply finds components by name, so the names must be set before the link below.
    B_Novo->SetName("B_Novo");
    Novo1->SetName("Novo1");
    lang->AddCaption("B_Novo", {"&Novo", "&Nuevo", "&New"});
    // Only two hints are given, so that language 3 has to fall back to the first.
    lang->AddHint("B_Novo", {"Cria um novo registro", "Crea un registro"});
    lang->AddCaption("Novo1", {"Novo", "Nuevo", "New"});
    lang->AddString("IDS_0", {"Listagem ", "Listado", "Report"});
    lang->SetLangDispatcher(dispatcher);
  }
  // Must stay the first member: members are initialized in declaration order, and the three below
  // take the form as their owner.
  Owned<TForm> form = CreateOwned<TForm>();
  TSpeedButton* B_Novo = Create<TSpeedButton>(form.get());
  TMenuItem* Novo1 = Create<TMenuItem>(form.get());
  TsiLang* lang = Create<TsiLang>(form.get());
};

TEST(TsiLang, DispatcherSwitchesEveryLinkedScreen) {
  struct Case {
    int language;
    const char* caption;
    const char* hint;
    const char* ids0;
  };
  const Case cases[] = {
      {kLangPortuguese, "&Novo", "Cria um novo registro", "Listagem "},
      {kLangSpanish, "&Nuevo", "Crea un registro", "Listado"},
      {kLangEnglish, "&New", "Cria um novo registro", "Report"},  // no English hint: language 1
      {0, "&Novo", "Cria um novo registro", "Listagem "},         // outside the languages: 1
      {4, "&Novo", "Cria um novo registro", "Listagem "},
  };
  auto dispatcher = CreateOwned<TsiLangDispatcher>();
  // Two screens on one dispatcher show that a switch reaches all linked translators, not just the
  // latest.
  ToyScreen first(dispatcher.get());
  ToyScreen second(dispatcher.get());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    dispatcher->SetActiveLanguage(c.language);
    for (ToyScreen* s : {&first, &second}) {
      EXPECT_EQ(s->B_Novo->Caption(), c.caption);
      EXPECT_EQ(s->B_Novo->Hint(), c.hint);
      EXPECT_EQ(s->lang->GetTextOrDefault("IDS_0"), c.ids0);
    }
  }
}

TEST(TsiLang, NewScreenTakesTheActiveLanguage) {
  auto dispatcher = CreateOwned<TsiLangDispatcher>();
  // Chosen before the screen exists, so the English caption below can only come from the Apply
  // done on linking.
  dispatcher->SetActiveLanguage(kLangEnglish);
  ToyScreen screen(dispatcher.get());
  EXPECT_EQ(screen.Novo1->Caption(), "New");
  EXPECT_EQ(screen.lang->GetTextOrDefault("IDS_9", "padrão"), "padrão");
}

TEST(TsiLang, FreedTranslatorOrDispatcherLeavesNoLink) {
  auto dispatcher = CreateOwned<TsiLangDispatcher>();
  {
    ToyScreen screen(dispatcher.get());
    EXPECT_EQ(dispatcher->Translators().size(), 1u);
  }
  // The screen's form has gone out of scope and taken its translator with it, which removed itself
  // from the list.
  EXPECT_TRUE(dispatcher->Translators().empty());
  ToyScreen screen(dispatcher.get());
  // The opposite order: the dispatcher goes while the screen lives. The translator must lose its
  // pointer and answer Portuguese.
  dispatcher.reset();
  EXPECT_EQ(screen.lang->LangDispatcher(), nullptr);
  EXPECT_EQ(screen.lang->ActiveLanguage(), kLangPortuguese);
}

}  // namespace
}  // namespace zumar
