#pragma once
// The SOAP layer's one exception type.
//
// ESOAPError reports a misuse of the runtime that the types cannot rule out
// (a value of the wrong kind for a field, an unknown field name) and XML that
// cannot be read (not well formed, an unknown root type, a value that is not
// of its field's XML type). Registration never throws.

#include <stdexcept>
#include <string>

namespace zumar::soap {

class ESOAPError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zumar::soap
