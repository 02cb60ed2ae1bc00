#pragma once

#include "framework/Forms/BarraFerramentas.h"
#include "platform/ui/Forms.h"

// TF_Global_Form: the frame of the older generation of simple windows: a
// white tool-bar strip across the top (Panel_ToolBar holding
// Panel_TopToolBar, ToolBar1 with buttons 70 by 26, and Bevel_Panel).
// Descendants add their controls and buttons to it; B_SairClick closes.
//
// TF_Single_Form: an older single window: adds the exit button B_Sair and
// the form's pop-up menu PopupMenu3 whose item Sair1 (Escape) clicks B_Sair,
// so Escape runs whatever handler the descendant gave the button; Enter
// moves to the next field, in a memo too.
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

class TF_Global_Form : public TForm {
 public:
  explicit TF_Global_Form(TComponent* AOwner);

  TPanel* Panel_ToolBar;
  TPanel* Panel_TopToolBar;
  TToolBar* ToolBar1;
  TBevel* Bevel_Panel;

  void B_SairClick(TObject* Sender);
};

class TF_Single_Form : public TF_Global_Form {
 public:
  explicit TF_Single_Form(TComponent* AOwner);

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
