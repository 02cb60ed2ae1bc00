#pragma once
// TF_TelaIndisponivel: the window an entry point opens while its screen is
// not part of this version of the library: it names the screen and says so.
//
// Ownership: created by the entry point with the application object as
// owner, shown and freed as any list screen (MostraTela). Errors: none.

#include <string>

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

class TF_TelaIndisponivel : public TForm {
 public:
  TF_TelaIndisponivel(TComponent* AOwner, const std::string& titulo, const std::string& aviso);

  TLabel* L_Aviso;
  TSpeedButton* B_Sair;
};

}  // namespace zumar
