#pragma once

#include <string_view>

#include "finance/modalities/Mensagem.h"

// The favoured account's agency and account numbers. The row reads them as
// text (the supplier's or the entity's account when the row has none) but
// stores them in number columns: a letter typed into either would be written
// as text and the payable would no longer open, so they take digits only.

namespace zumar {

// Leaving an edit bound to CODIGO_AGENCIA_FORNECEDOR or
// CONTA_CORRENTE_FORNECEDOR: an empty text (blanks around not counted) or one
// of digits passes; anything else is refused naming the field, with the focus
// back in `edit`. Other columns are never refused.
Verificacao VerificaNumeroConta(std::string_view coluna, std::string_view texto,
                                std::string_view edit);

}  // namespace zumar
