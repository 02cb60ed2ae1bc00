#pragma once

#include <stdexcept>
#include <string>

namespace zumar::serial {

// The one exception type of the serial layer: a port name that is not a
// serial device, a device that cannot be opened, settings the device or this
// system refuses. The message is in Portuguese and names the port.
class SerialError : public std::runtime_error {
 public:
  explicit SerialError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace zumar::serial
