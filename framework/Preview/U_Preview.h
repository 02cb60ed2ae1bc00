#pragma once

#include "platform/report/Aliases.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

// TF_Preview: the window in which a report is shown before it is printed.
// A viewer filling the window, page buttons and a go-to-page edit, a zoom
// list, a print button, a status line and keyboard scrolling. Execute shows
// the report modally; the report is generated the first time the go-to-page
// edit takes the focus in each showing (it takes it when the window opens).
//
// Ownership: created by the caller (owner the application object or the
// calling screen) for one report and released by it after Execute, also
// when Execute raises; the window owns its controls, not the report.
// Thread use: the UI thread. Errors: none caught here — a page number that
// is not a number and any error of the report go to the application's
// exception handling and the window stays open.

namespace zumar {

class TF_Preview : public TForm {
 public:
  explicit TF_Preview(TComponent* AOwner);

  TppViewer* ppViewer1;
  TLabel* Label1;
  TPanel* Panel1;
  TLabel* L_Status;
  TToolBar* ToolBar1;
  TToolButton* B_Sair;
  TToolButton* B_Imprime;
  TToolButton* ToolButton7;
  TPanel* Panel4;
  TPanel* Panel2;
  TSpeedButton* SpeedButton3;
  TSpeedButton* SpeedButton4;
  TNumEdit* NumEdit1;
  TSpeedButton* SpeedButton5;
  TSpeedButton* SpeedButton6;
  TPanel* Panel3;
  TComboBox* AdrockComboBox1;
  TPopupMenu* PopupMenu1;
  TMenuItem* Imprime1;
  TMenuItem* N1;
  TMenuItem* Irparapgina1;
  TMenuItem* Zoom1;
  TMenuItem* N3;
  TMenuItem* Sair1;

  void Execute(TppReport& Report);

  // Whether the report was generated in this showing.
  bool Executed() const { return executed_; }

  void FormShow(TObject* Sender);
  void NumEdit1Enter(TObject* Sender);
  void NumEdit1Exit(TObject* Sender);
  void NumEdit1KeyDown(TObject* Sender, TKey& Key, TShiftState Shift);
  void ppViewer1PageChange(TObject* Sender);
  void ppViewer1StatusChange(TObject* Sender);
  void AdrockComboBox1Change(TObject* Sender);

 private:
  bool executed_ = false;
};

extern TF_Preview* F_Preview;

// Makes the preview window the one reports preview in (Report::Preview).
void UsePreviewWindow();

}  // namespace zumar
