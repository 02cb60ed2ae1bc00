#pragma once

#include "platform/base/Exceptions.h"

namespace zumar {

// The one error of the user-interface layer: an operation the model refuses
// (focusing a hidden or disabled control, showing a visible form modally, an
// index out of range, a duplicate component name, a modal loop that cannot
// end). Its message is Portuguese like every message the user may see.
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace zumar
