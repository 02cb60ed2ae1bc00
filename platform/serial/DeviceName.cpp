#include "platform/serial/DeviceName.h"

#include <array>
#include <cctype>

namespace zumar::serial {
namespace {

constexpr int kMaxComPort = 256;

// Digits only, no sign, no leading zero, at most 6 of them.
std::optional<int> DeviceNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 6 || (digits.size() > 1 && digits.front() == '0'))
    return std::nullopt;
  int number = 0;
  for (const char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

constexpr std::array<std::string_view, 4> kDevicePrefixes{"/dev/ttyS", "/dev/ttyUSB", "/dev/ttyACM",
                                                          "/dev/pts/"};

}  // namespace

std::optional<std::string> DevicePath(std::string_view portName) {
  if (portName.size() > 3) {
    const std::string_view prefix = portName.substr(0, 3);
    bool isCom = true;
    for (std::size_t i = 0; i < 3; ++i) {
      if (std::toupper(static_cast<unsigned char>(prefix[i])) != "COM"[i]) isCom = false;
    }
    if (isCom) {
      const auto number = DeviceNumber(portName.substr(3));
      if (!number || *number < 1 || *number > kMaxComPort) return std::nullopt;
      return "/dev/ttyS" + std::to_string(*number - 1);
    }
  }
  for (const auto prefix : kDevicePrefixes) {
    if (portName.substr(0, prefix.size()) == prefix && DeviceNumber(portName.substr(prefix.size())))
      return std::string(portName);
  }
  return std::nullopt;
}

}  // namespace zumar::serial
