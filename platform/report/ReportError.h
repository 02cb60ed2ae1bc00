#pragma once

#include "platform/base/Exceptions.h"

namespace zumar::report {

// The report layer's one error: a picture that cannot be decoded, an output
// file that cannot be written, a band or item misused (a report that has no
// room for a band on a page). Messages in Portuguese, shown to the user as
// they are.
class EReportError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace zumar::report
