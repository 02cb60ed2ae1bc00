#pragma once

#include <string_view>

#include "platform/ui/Menus.h"
#include "platform/ui/TControl.h"

// Building blocks the dialogs of this folder lay out their components with.

namespace zumar::pesquisa {

// A component named `nome`, owned by `dono` and, for a control, shown in `pai`.
template <class T>
T* Cria(TComponent* dono, TWinControl* pai, std::string_view nome) {
  T* c = Create<T>(dono);
  c->SetName(std::string(nome));
  if constexpr (std::is_base_of_v<TControl, T>) {
    if (pai != nullptr) c->SetParent(pai);
  }
  return c;
}

// An item of `menu` that clicks through `acao`.
inline TMenuItem* ItemMenu(TComponent* dono, TMenu* menu, std::string_view nome,
                           std::string_view legenda, TShortCut atalho, TNotifyEvent acao) {
  TMenuItem* item = Cria<TMenuItem>(dono, nullptr, nome);
  item->SetCaption(std::string(legenda));
  item->SetShortCut(atalho);
  item->OnClick = std::move(acao);
  menu->Items()->Add(item);
  return item;
}

}  // namespace zumar::pesquisa
