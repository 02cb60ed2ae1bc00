#pragma once

// The language dispatcher the screen bases link their translators to. The
// library's data module owns the dispatcher and hands it over when it is
// created (and none when it goes); until then the bases speak Portuguese.
//
// Thread use: the UI thread only. Errors: none.

namespace zumar {

class TsiLangDispatcher;
class TsiLang;

TsiLangDispatcher* DispatcherPrincipal();
void DefineDispatcherPrincipal(TsiLangDispatcher* dispatcher);

// Links a form's translator to the dispatcher, when there is one.
void LigaTradutor(TsiLang& tradutor);

}  // namespace zumar
