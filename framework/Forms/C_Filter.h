#pragma once

#include "framework/Forms/BarraFerramentas.h"
#include "platform/ui/Forms.h"

// TFilter: the OK/Cancel dialog: the tool-bar strip with B_OK and B_Cancela
// (buttons 67 by 25). Each button only closes the window, so the modal result
// is a plain close's (cancel) unless the descendant set its own result before
// calling the base handler. Enter moves to the next field except in a data
// grid (next column) and in a memo.
//
// Ownership: components are owned by the form. Thread use: the UI thread.
// Errors: none of its own.

namespace zumar {

class TSpeedButton;

class TFilter : public TForm {
 public:
  explicit TFilter(TComponent* AOwner);

  TPanel* Panel_ToolBar;
  TPanel* Panel_TopToolBar;
  TToolBar* ToolBar1;
  TBevel* Bevel_Panel;
  TSpeedButton* B_OK;
  TSpeedButton* B_Cancela;

  void FormKeyPress(TObject* Sender, TChar& Key);
  void B_OKClick(TObject* Sender);
  void B_CancelaClick(TObject* Sender);

 private:
  void Fecha();
};

}  // namespace zumar
