#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zumar::serial {

// The device to open for a port name as the settings record it. "COMn"
// (any case, n from 1 to 256) is the n-th serial device, /dev/ttyS{n-1}.
// Otherwise only the names of serial devices are taken as they are:
// /dev/ttyS<n>, /dev/ttyUSB<n>, /dev/ttyACM<n>, and pseudo-terminals
// /dev/pts/<n>. Anything else gives no value: a port name from the database
// is never opened as an arbitrary path.
std::optional<std::string> DevicePath(std::string_view portName);

}  // namespace zumar::serial
