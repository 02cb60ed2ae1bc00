#pragma once

// The white tool-bar strip across the top of every base window: a panel
// aligned to the top holding a thin white strip, the tool bar and a bottom
// line. The components are owned by `owner` (the form) and named as the
// descendants refer to them.

namespace zumar {

class TComponent;
class TWinControl;
class TPanel;
class TToolBar;
class TBevel;
class TSpeedButton;
class TMenuItem;
class TPopupMenu;

struct BarraFerramentas {
  TPanel* Panel_ToolBar = nullptr;
  TPanel* Panel_TopToolBar = nullptr;
  TToolBar* ToolBar1 = nullptr;
  TBevel* Bevel_Panel = nullptr;
};

BarraFerramentas CriaBarraFerramentas(TComponent* owner, TWinControl* parent, int larguraBotao,
                                      int alturaBotao);

// A button of the strip, left of those added before.
TSpeedButton* CriaBotao(TComponent* owner, TToolBar* barra, const char* nome, const char* caption,
                        const char* hint);
// A divider between groups of buttons.
void CriaDivisor(TComponent* owner, TToolBar* barra, const char* nome);
// An item of a pop-up menu with its shortcut text ("Ctrl+Del", "Esc").
TMenuItem* CriaItem(TComponent* owner, TPopupMenu* menu, const char* nome, const char* caption,
                    const char* atalho);

}  // namespace zumar
