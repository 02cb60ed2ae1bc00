#pragma once

#include <stdexcept>
#include <string>

namespace zumar::sheet {

// The one exception type of the workbook layer: a formula that cannot be
// parsed, a name that is not defined or cannot be defined, a value that is not
// a number when one is asked for, a file that cannot be written. The message
// is in Portuguese and names the place of the fault.
class SheetError : public std::runtime_error {
 public:
  explicit SheetError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace zumar::sheet
