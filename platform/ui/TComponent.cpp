/*
 * Keeps the tree of owned components and the links by which one component learns that another is
 * being freed. A new component goes to the end of its owner's components_ and points back through
 * owner_, so the two are always changed together. Free runs BeginDestruction while the derived
 * object is still whole, then deletes it; the destructor repeats the clean-up, which finds little
 * left to do after a Free. The destroying_ flag makes a later Free do nothing.
 */
#include "platform/ui/TComponent.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/Exceptions.h"

namespace zumar {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

void RequireOwner(const TComponent* owner) {
  if (owner == nullptr) throw EInvalidOperation("Componente criado sem dono: use CreateOwned");
}

void Free(TComponent* component) {
  if (component == nullptr || component->destroying_) return;
  component->BeginDestruction();
  delete component;
}

// The name is still empty here, so the duplicate check in InsertComponent cannot refuse the new
// component. The owner's Notification sees only its TComponent part, as derived constructors have
// not run yet.
TComponent::TComponent(TComponent* AOwner) {
  if (AOwner != nullptr) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  // A component deleted without Free still frees what it owns and leaves its owner.
  destroying_ = true;
  DestroyComponents();
  // Walks a copy, because a Notification override that calls RemoveFreeNotification would change
  // free_notifies_ during the loop.
  for (TComponent* other : std::vector<TComponent*>(free_notifies_)) {
    other->Forget(this);
    other->Notification(this, TOperation::opRemove);
  }
  if (owner_ != nullptr) {
    TComponent* owner = owner_;
    owner->RemoveComponent(this);
    if (!owner->destroying_) owner->Notification(this, TOperation::opRemove);
  }
}

void TComponent::BeginDestruction() {
  // Runs before the flag is set, so Destroying() is still false inside the hook.
  BeforeDestruction();
  destroying_ = true;
  DestroyComponents();
}

void TComponent::SetName(std::string name) {
  if (owner_ != nullptr && !name.empty()) {
    // Skipping itself lets a component change only the case of its own name, such as "edit1" to
    // "Edit1".
    for (TComponent* sibling : owner_->components_)
      if (sibling != this && SameName(sibling->name_, name))
        throw EInvalidOperation("Já existe um componente com o nome " + name);
  }
  name_ = std::move(name);
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount())
    throw EInvalidOperation("Índice de componente fora dos limites (" + std::to_string(index) +
                            ")");
  return components_[static_cast<std::size_t>(index)];
}

int TComponent::ComponentIndex() const {
  if (owner_ == nullptr) return -1;
  const auto& list = owner_->components_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  // Unnamed components hold an empty name, so an empty search would otherwise match the first of
  // them.
  if (name.empty()) return nullptr;
  for (TComponent* c : components_)
    if (SameName(c->name_, name)) return c;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
  if (component->owner_ == this) return;
  if (component->owner_ != nullptr) component->owner_->RemoveComponent(component);
  if (!component->name_.empty() && FindComponent(component->name_) != nullptr)
    throw EInvalidOperation("Já existe um componente com o nome " + component->name_);
  components_.push_back(component);
  component->owner_ = this;
  Notification(component, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  auto it = std::find(components_.begin(), components_.end(), component);
  if (it == components_.end()) return;
  components_.erase(it);
  component->owner_ = nullptr;
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    // Detached before Free, so the destructor finds no owner and does not remove or announce the
    // component a second time.
    TComponent* last = components_.back();
    components_.pop_back();
    last->owner_ = nullptr;
    Notification(last, TOperation::opRemove);
    Free(last);
  }
}

void TComponent::FreeNotification(TComponent* component) {
  if (component == nullptr || component == this) return;
  if (std::find(free_notifies_.begin(), free_notifies_.end(), component) == free_notifies_.end()) {
    free_notifies_.push_back(component);
    // The link is stored on both sides: whichever of the two is freed first tells the other and is
    // dropped from its list.
    component->free_notifies_.push_back(this);
  }
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  Forget(component);
  if (component != nullptr) component->Forget(this);
}

void TComponent::Forget(TComponent* component) {
  free_notifies_.erase(std::remove(free_notifies_.begin(), free_notifies_.end(), component),
                       free_notifies_.end());
}

void TComponent::Notification(TComponent*, TOperation) {}

}  // namespace zumar
