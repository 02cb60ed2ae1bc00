#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/TObject.h"

// Components and ownership. The owner frees what it owns when it is freed
// (the most recently created first); a component freed earlier leaves its
// owner's list, so nothing is freed twice. Ownership (lifetime) is separate
// from the parent of a control (containment, platform/ui/TControl.h).
//
// Creating: `Create<TEdit>(form)` for a component with an owner (the owner
// frees it); `CreateOwned<TForm>()` for one without (a unique_ptr that frees
// it). Freeing: `Free(c)` or the owner. A component is freed in two steps:
// BeforeDestruction (the object is still whole: forms fire OnDestroy), then
// its owned components, then the object itself.
//
// Thread use: the UI thread only. Errors: EInvalidOperation for a duplicate
// name among an owner's components or a missing owner in Create.

namespace zumar {

class TComponent;

enum class TOperation { opInsert, opRemove };

void Free(TComponent* component);

struct ComponentDeleter {
  void operator()(TComponent* component) const { Free(component); }
};
template <class T>
using Owned = std::unique_ptr<T, ComponentDeleter>;

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  std::intptr_t Tag() const { return tag_; }
  void SetTag(std::intptr_t tag) { tag_ = tag; }

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;
  // Position in the owner's list (creation order), -1 without owner.
  int ComponentIndex() const;
  // Among the owned components, by name ignoring case; none when absent.
  TComponent* FindComponent(std::string_view name) const;
  template <class T>
  T* Find(std::string_view name) const {
    return dynamic_cast<T*>(FindComponent(name));
  }

  // Moves ownership: the component leaves its current owner.
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  // Frees every owned component, the last created first.
  void DestroyComponents();

  // Asks to be told (Notification with opRemove) when `component` is freed.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  bool Destroying() const { return destroying_; }

 protected:
  virtual void Notification(TComponent* component, TOperation operation);
  // Runs while the whole object still exists, before any destructor.
  virtual void BeforeDestruction() {}

 private:
  friend void Free(TComponent* component);
  void BeginDestruction();
  void Forget(TComponent* component);

  std::string name_;
  std::intptr_t tag_ = 0;
  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> free_notifies_;
  bool destroying_ = false;
};

// A component owned by `owner` (which must not be null); the owner frees it.
template <class T, class... Args>
T* Create(TComponent* owner, Args&&... args);

void RequireOwner(const TComponent* owner);

// Forms and data modules run their OnCreate once fully built.
template <class T>
void RunAfterConstruction(T* component) {
  if constexpr (requires { component->AfterConstruction(); }) component->AfterConstruction();
}

template <class T, class... Args>
T* Create(TComponent* owner, Args&&... args) {
  RequireOwner(owner);
  T* component = new T(owner, std::forward<Args>(args)...);
  RunAfterConstruction(component);
  return component;
}

// A component without owner, freed by the returned pointer.
template <class T, class... Args>
Owned<T> CreateOwned(Args&&... args) {
  Owned<T> component(new T(nullptr, std::forward<Args>(args)...));
  RunAfterConstruction(component.get());
  return component;
}

}  // namespace zumar
