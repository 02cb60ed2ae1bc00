// The favoured account's agency and account edits of every bank tab take
// digits only: each refuses other text when it is left.
#include <string>

#include "finance/modalities/ContaFornecedor.h"
#include "finance/modalities/Recusa.h"
#include "finance/modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/ui/DBCtrls.h"

namespace zumar {

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaContaFornecedor() {
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* edit = dynamic_cast<TDBEdit*>(Components(i));
    if (edit == nullptr) continue;
    const std::string coluna = edit->DataField();
    if (!VerificaNumeroConta(coluna, "x", "").has_value()) continue;
    auto anterior = edit->OnExit;
    edit->OnExit = [this, edit, coluna, anterior](TObject* sender) {
      if (const Verificacao recusa = VerificaNumeroConta(coluna, edit->Text(), edit->Name()))
        Recusa(*this, *recusa);
      if (anterior) anterior(sender);
    };
  }
}

}  // namespace zumar
