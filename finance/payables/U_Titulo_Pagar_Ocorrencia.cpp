#include "finance/payables/U_Titulo_Pagar_Ocorrencia.h"

#include "framework/Forms/Componentes.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_Titulo_Pagar_Ocorrencia");
  SetCaption("Observação");
  SetBounds(0, 0, 500, 260);
  mObservacao = componentes::Cria<TMemo>(this, this, "mObservacao", 0, 0, 500, 260);
  mObservacao->SetAlign(alClient);
  mObservacao->SetReadOnly(true);
  OnCreate = [this](TObject* s) { FormCreate(s); };
}

void TF_Titulo_Pagar_Ocorrencia::FormCreate(TObject*) {
  mObservacao->Lines().Clear();
}

}  // namespace zumar
