#include "platform/soap/TRemotable.h"

namespace zumar::soap {

namespace {
thread_local DestroyObserver* current_observer = nullptr;
}  // namespace

ScopedDestroyObserver::ScopedDestroyObserver(DestroyObserver& observer)
    : previous_(current_observer) {
  current_observer = &observer;
}

ScopedDestroyObserver::~ScopedDestroyObserver() {
  current_observer = previous_;
}

TRemotable::~TRemotable() {
  if (current_observer != nullptr) current_observer->Destroyed(this);
}

}  // namespace zumar::soap
