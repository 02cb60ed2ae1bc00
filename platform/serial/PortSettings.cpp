#include "platform/serial/PortSettings.h"

#include <algorithm>
#include <array>

namespace zumar::serial {

bool IsSupportedBaudRate(int baudRate) {
  static constexpr std::array<int, 6> kRates{2400, 4800, 9600, 14400, 19200, 38400};
  return std::find(kRates.begin(), kRates.end(), baudRate) != kRates.end();
}

}  // namespace zumar::serial
