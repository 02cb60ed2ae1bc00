#pragma once
// TF_Erro: the error window, and the application's exception handler of last
// resort (Translate). It shows the user the text the database's error
// package gives for the technical message and keeps the technical message
// for copying; errors of the online accounting ("CTB_ONLINE") instead list
// the accounting inconsistencies recorded, which can be printed, and clear
// them again. The silent abort never reaches it (the application drops it).
//
// Ownership: one global instance, `F_Erro`, created by LibInit with the
// application object as owner and freed by LibExit, which also takes the
// handler off the application.
// The window is never empty: without a user text (none registered, or a
// failing lookup) it shows the error's own text, without the statement or a
// password.
// Thread use: the UI thread. Errors: in the accounting flow a failure of the
// recording block propagates (EDatabaseError).

#include <exception>
#include <string>

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

class TF_Erro : public TForm {
 public:
  explicit TF_Erro(TComponent* AOwner);

  TImage* Image1;
  TImage* Image2;
  TMemo* Memo1;
  TSpeedButton* SpeedButton1;
  TPopupMenu* PopupMenu1;
  TMenuItem* Copiarinformaestcnicas1;
  TMenuItem* Fechar1;

  std::string sMensagemTecnica;

  void Translate(TObject* Sender, const std::exception& E);
  void SpeedButton1Click(TObject* Sender);
  void Copiarinformaestcnicas1Click(TObject* Sender);

 private:
  void FluxoContabil();
};

extern TF_Erro* F_Erro;

}  // namespace zumar
