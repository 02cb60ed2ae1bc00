#pragma once

// The user of a modal form. ShowModal hands the shown form to the
// application's modal driver turn by turn until the form has a modal result;
// a test installs a driver that plays a script (platform/ui/ScriptedUser.h),
// a renderer installs one that runs a window's event loop.

namespace zumar {

class TCustomForm;

class IModalDriver {
 public:
  virtual ~IModalDriver() = default;
  // One turn of the user on `form`: click, type, set the modal result…
  // Returns false when the user has nothing more to do, which the modal loop
  // takes as closing the window by its close box.
  virtual bool Drive(TCustomForm& form) = 0;
  // Called once when a modal showing of `form` begins.
  virtual void Begin(TCustomForm& form) { (void)form; }
};

}  // namespace zumar
