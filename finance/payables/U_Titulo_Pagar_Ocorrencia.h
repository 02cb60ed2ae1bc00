#pragma once

#include "platform/ui/Forms.h"

// TF_Titulo_Pagar_Ocorrencia ("Observação"): shows the observation of one
// occurrence of a payable, read-only. Created for one showing and released.
//
// Ownership: owns its memo. Thread use: the UI thread. Errors: none.

namespace zumar {

class TMemo;

class TF_Titulo_Pagar_Ocorrencia : public TForm {
 public:
  explicit TF_Titulo_Pagar_Ocorrencia(TComponent* AOwner);

  TMemo* mObservacao;

  void FormCreate(TObject* Sender);
};

}  // namespace zumar
