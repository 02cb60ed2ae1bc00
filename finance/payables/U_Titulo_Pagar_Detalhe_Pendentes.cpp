// Steps of the payable detail's showing whose content belongs to the history
// tabs and the apportionment panel. Each is empty until its concern fills it
// in its own file; delete a member here when you define it there.

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"

namespace zumar {

void TF_Titulo_Pagar_Detalhe::LayoutNotaEntrada() {}

void TF_Titulo_Pagar_Detalhe::AbasConversaoAdiantamento() {}

void TF_Titulo_Pagar_Detalhe::ReabreHistoricoCancelamento() {}

}  // namespace zumar
