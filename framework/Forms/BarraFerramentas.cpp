/*
 * Builds the tool-bar strip that windows share and the buttons, dividers and menu items that go
 * with it. The strip comes first, since buttons and dividers are added to its ToolBar1, each to
 * the right of the one before, so the order of the calls is the order on screen. Menu items need
 * only a pop-up menu and do not depend on the strip. No click handler is set here; the caller
 * attaches its own to the pointers it gets back.
 */
#include "framework/Forms/BarraFerramentas.h"

#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ShortCuts.h"

namespace zumar {

BarraFerramentas CriaBarraFerramentas(TComponent* owner, TWinControl* parent, int larguraBotao,
                                      int alturaBotao) {
  BarraFerramentas b;
  b.Panel_ToolBar = Create<TPanel>(owner);
  b.Panel_ToolBar->SetName("Panel_ToolBar");
  b.Panel_ToolBar->SetParent(parent);
  b.Panel_ToolBar->SetAlign(alTop);
  b.Panel_ToolBar->SetHeight(37);
  b.Panel_ToolBar->SetColor(clWhite);
  b.Panel_ToolBar->SetBevelOuter(TPanelBevel::bvNone);
  b.Panel_ToolBar->SetCaption("");

  b.Panel_TopToolBar = Create<TPanel>(owner);
  b.Panel_TopToolBar->SetName("Panel_TopToolBar");
  b.Panel_TopToolBar->SetParent(b.Panel_ToolBar);
  b.Panel_TopToolBar->SetAlign(alTop);
  b.Panel_TopToolBar->SetHeight(5);
  b.Panel_TopToolBar->SetColor(clWhite);
  b.Panel_TopToolBar->SetBevelOuter(TPanelBevel::bvNone);
  b.Panel_TopToolBar->SetCaption("");

  b.ToolBar1 = Create<TToolBar>(owner);
  b.ToolBar1->SetName("ToolBar1");
  b.ToolBar1->SetParent(b.Panel_ToolBar);
  // Takes what the aligned neighbours leave: 37 less the 5 of the top strip and the 2 of the
  // bottom line is 30, enough for buttons 26 high.
  b.ToolBar1->SetAlign(alClient);
  b.ToolBar1->SetColor(clWhite);
  b.ToolBar1->SetButtonWidth(larguraBotao);
  b.ToolBar1->SetButtonHeight(alturaBotao);
  b.ToolBar1->SetShowHint(true);

  b.Bevel_Panel = Create<TBevel>(owner);
  b.Bevel_Panel->SetName("Bevel_Panel");
  b.Bevel_Panel->SetParent(b.Panel_ToolBar);
  b.Bevel_Panel->SetAlign(alBottom);
  b.Bevel_Panel->SetShape(TBevelShape::bsBottomLine);
  b.Bevel_Panel->SetHeight(2);  // the line under the bar
  return b;
}

namespace {

// A control added to a tool bar stands after the last one already on it: the
// bar sets its controls in the order of their places.
void PoeNoFim(TToolBar* barra, TControl* controle) {
  // The control already has the bar as parent, so it is itself the last in the count and its
  // predecessor is at count - 2. The first control gives -1 and goes to 0; a second one after a
  // button 67 wide gives index 0 and goes to 67.
  const int antes = barra->ControlCount() - 2;
  controle->SetLeft(antes >= 0 ? barra->Controls(antes)->Left() + barra->Controls(antes)->Width()
                               : 0);
}

}  // namespace

TSpeedButton* CriaBotao(TComponent* owner, TToolBar* barra, const char* nome, const char* caption,
                        const char* hint) {
  auto* botao = Create<TSpeedButton>(owner);
  botao->SetName(nome);
  botao->SetParent(barra);
  // Must come after SetParent, because PoeNoFim counts this button among the bar's controls.
  PoeNoFim(barra, botao);
  botao->SetWidth(barra->ButtonWidth());
  botao->SetHeight(barra->ButtonHeight());
  botao->SetCaption(caption);
  botao->SetHint(hint);
  botao->SetShowHint(true);
  botao->SetFlat(true);
  return botao;
}

void CriaDivisor(TComponent* owner, TToolBar* barra, const char* nome) {
  auto* divisor = Create<TToolButton>(owner);
  divisor->SetName(nome);
  divisor->SetParent(barra);
  divisor->SetStyle(TToolButtonStyle::tbsDivider);
  divisor->SetWidth(8);
  PoeNoFim(barra, divisor);
}

TMenuItem* CriaItem(TComponent* owner, TPopupMenu* menu, const char* nome, const char* caption,
                    const char* atalho) {
  auto* item = Create<TMenuItem>(owner);
  item->SetName(nome);
  item->SetCaption(caption);
  // Null and an empty text both mean an item without a shortcut.
  if (atalho != nullptr && *atalho != '\0') item->SetShortCut(TextToShortCut(atalho));
  menu->Items()->Add(item);
  return item;
}

}  // namespace zumar
