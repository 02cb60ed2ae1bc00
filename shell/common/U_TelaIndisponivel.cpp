#include "shell/common/U_TelaIndisponivel.h"

namespace zumar {

TF_TelaIndisponivel::TF_TelaIndisponivel(TComponent* AOwner, const std::string& titulo,
                                         const std::string& aviso)
    : TForm(AOwner) {
  SetCaption(titulo);
  SetBounds(0, 0, 420, 140);
  L_Aviso = Create<TLabel>(this);
  L_Aviso->SetName("L_Aviso");
  L_Aviso->SetParent(this);
  L_Aviso->SetBounds(16, 24, 388, 40);
  L_Aviso->SetWordWrap(true);
  L_Aviso->SetCaption(aviso);
  B_Sair = Create<TSpeedButton>(this);
  B_Sair->SetName("B_Sair");
  B_Sair->SetParent(this);
  B_Sair->SetBounds(324, 96, 80, 28);
  B_Sair->SetCaption("&Sair");
  B_Sair->OnClick = [this](TObject*) { Close(); };
}

}  // namespace zumar
