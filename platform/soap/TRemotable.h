#pragma once
// The remotable base of every object the SOAP layer carries: message objects,
// date-time values and decimal values.
//
// Objects are owned through std::unique_ptr and never copied, so one object
// sits in one place at a time. The base's destructor runs last when an object
// goes (after the object has destroyed what it owns) and tells the observer
// installed on the destroying thread, if any: tests watch the destruction
// order through it.
// Threads: an object is used by one thread at a time; no locking.
// Errors: nothing here throws.

namespace zumar::soap {

class TRemotable;

// Told of every remotable object destroyed on the thread that installed it.
class DestroyObserver {
 public:
  virtual ~DestroyObserver() = default;
  virtual void Destroyed(const TRemotable* object) = 0;
};

// Installs an observer on this thread for its lifetime (restoring the one
// before it afterwards).
class ScopedDestroyObserver {
 public:
  explicit ScopedDestroyObserver(DestroyObserver& observer);
  ~ScopedDestroyObserver();
  ScopedDestroyObserver(const ScopedDestroyObserver&) = delete;
  ScopedDestroyObserver& operator=(const ScopedDestroyObserver&) = delete;

 private:
  DestroyObserver* previous_;
};

class TRemotable {
 public:
  TRemotable() = default;
  virtual ~TRemotable();
  TRemotable(const TRemotable&) = delete;
  TRemotable& operator=(const TRemotable&) = delete;
};

}  // namespace zumar::soap
