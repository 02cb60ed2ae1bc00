#include "framework/Forms/Idioma.h"

#include "platform/lang/TsiLang.h"

namespace zumar {

namespace {
TsiLangDispatcher* dispatcher_principal = nullptr;
}

TsiLangDispatcher* DispatcherPrincipal() {
  return dispatcher_principal;
}

void DefineDispatcherPrincipal(TsiLangDispatcher* dispatcher) {
  dispatcher_principal = dispatcher;
}

void LigaTradutor(TsiLang& tradutor) {
  if (dispatcher_principal != nullptr) tradutor.SetLangDispatcher(dispatcher_principal);
}

}  // namespace zumar
