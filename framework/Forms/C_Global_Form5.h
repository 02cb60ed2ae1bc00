#pragma once

#include "framework/Forms/BarraFerramentas.h"
#include "platform/ui/Forms.h"

// TF_Global_Form5: the frame of the newer generation of simple windows: the
// white tool-bar strip (Panel_ToolBar holding Panel_TopToolBar, ToolBar1 with
// buttons 70 by 26 and the 1-pixel Panel_Separator_1, and Bevel_Panel). It has
// no handlers of its own.
//
// TF_Single_Form5: a newer single window: adds B_Sair ("&Sair", "Fechar a
// tela") and the form's pop-up menu PopupMenu3 whose item Sair1 (Escape)
// clicks B_Sair; Enter moves to the next field except in a data grid (next
// column) and in a memo (a new line).
//
// Handlers are public methods bound to the components' events by the
// constructor; a descendant binds its own and calls the base one first.
//
// Ownership: components are owned by the form. Thread use: the UI thread.
// Errors: none of their own; handlers' errors propagate.

namespace zumar {

class TSpeedButton;
class TPopupMenu;
class TMenuItem;

class TF_Global_Form5 : public TForm {
 public:
  explicit TF_Global_Form5(TComponent* AOwner);

  TPanel* Panel_ToolBar;
  TPanel* Panel_TopToolBar;
  TToolBar* ToolBar1;
  TPanel* Panel_Separator_1;
  TBevel* Bevel_Panel;
};

class TF_Single_Form5 : public TF_Global_Form5 {
 public:
  explicit TF_Single_Form5(TComponent* AOwner);

  TSpeedButton* B_Sair;
  TPopupMenu* PopupMenu3;
  TMenuItem* Sair1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void FormKeyPress(TObject* Sender, TChar& Key);
  void B_SairClick(TObject* Sender);
  void Sair1Click(TObject* Sender);
};

}  // namespace zumar
