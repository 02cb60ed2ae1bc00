#pragma once

#include <cstdint>
#include <vector>

// A control that draws what it shows itself (the report viewer's page): the
// windows show the picture it gives for the size they placed it at, and the
// control learns that size from the call.
//
// Thread use: the UI thread. Errors: whatever drawing raises propagates to
// the windows, which then show nothing for the control.

namespace zumar {

class IDrawsItself {
 public:
  virtual ~IDrawsItself() = default;
  // PNG bytes of width × height pixels; valid until the next call.
  virtual const std::vector<std::uint8_t>& Picture(int width, int height) = 0;
};

}  // namespace zumar
