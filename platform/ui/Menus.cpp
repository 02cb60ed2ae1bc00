#include "platform/ui/Menus.h"

#include <algorithm>

#include "platform/ui/Exceptions.h"

namespace zumar {

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() {
  for (TMenuItem* item : items_) item->parent_ = nullptr;
  if (parent_ != nullptr) parent_->Remove(this);
}

TMenuItem* TMenuItem::Items(int index) const {
  if (index < 0 || index >= Count())
    throw EInvalidOperation("Índice de item de menu fora dos limites (" + std::to_string(index) +
                            ")");
  return items_[static_cast<std::size_t>(index)];
}

void TMenuItem::Add(TMenuItem* item) {
  if (item == nullptr || item->parent_ == this) return;
  if (item->parent_ != nullptr) item->parent_->Remove(item);
  items_.push_back(item);
  item->parent_ = this;
}

void TMenuItem::Remove(TMenuItem* item) {
  items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
  if (item != nullptr && item->parent_ == this) item->parent_ = nullptr;
}

void TMenuItem::Click() {
  if (enabled_ && OnClick) OnClick(this);
}

TMenuItem* TMenuItem::FindShortCut(TShortCut shortcut) {
  if (shortcut == scNone) return nullptr;
  for (TMenuItem* item : items_) {
    if (!item->visible_ || !item->enabled_) continue;
    if (item->shortcut_ == shortcut) return item;
    if (TMenuItem* inner = item->FindShortCut(shortcut)) return inner;
  }
  return nullptr;
}

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), items_(CreateOwned<TMenuItem>()) {}

TMenu::~TMenu() = default;

bool TMenu::IsShortCut(TShortCut shortcut) {
  TMenuItem* item = items_->FindShortCut(shortcut);
  if (item == nullptr) return false;
  item->Click();
  return true;
}

void TPopupMenu::Popup(int, int) {
  if (OnPopup) OnPopup(this);
}

}  // namespace zumar
