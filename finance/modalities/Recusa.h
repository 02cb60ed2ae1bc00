#pragma once

#include "finance/modalities/Mensagem.h"

namespace zumar {

class TCustomForm;
enum class TMsgDlgType;

// Shows a refusal of the modality routines in its box (the caption it names,
// or the default of its icon), gives the focus to the control it names on
// `form`, and ends the action with a silent abort.
[[noreturn]] void Recusa(TCustomForm& form, const Mensagem& mensagem);

// The same box and focus, without ending the action.
void Avisa(TCustomForm& form, const Mensagem& mensagem);

// The dialog type that shows a message of `icone`.
TMsgDlgType TipoDialogo(Icone icone);

}  // namespace zumar
