#pragma once

#include <string>

namespace zumar::serial {

enum class StopBits { One, OneAndHalf, Two };
enum class Parity { None, Even, Odd, Mark, Space };
enum class FlowControl {
  None,
  Hardware,  // RTS/CTS
  Software,  // XON/XOFF both ways
};

// How a serial port is set up. A plain value; the defaults are the reader's
// design settings: "COM2", 9600 baud, 8 data bits, 1 stop bit, no parity,
// RTS/CTS handshake.
struct PortSettings {
  std::string port = "COM2";
  int baudRate = 9600;
  int dataBits = 8;
  StopBits stopBits = StopBits::One;
  Parity parity = Parity::None;
  FlowControl flowControl = FlowControl::Hardware;
  friend bool operator==(const PortSettings&, const PortSettings&) = default;
};

// The rates the port offers: 2400, 4800, 9600, 14400, 19200 and 38400.
bool IsSupportedBaudRate(int baudRate);

}  // namespace zumar::serial
