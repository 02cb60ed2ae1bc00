#pragma once

namespace zumar {

class TRadioGroup;

// The " Tipo Lay-Out " group of a bar-code tab: the bar code or the typed
// line, the bar code chosen. Its two items are added only once.
void PreparaTipoLayout(TRadioGroup& grupo);

}  // namespace zumar
