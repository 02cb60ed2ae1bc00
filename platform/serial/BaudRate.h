#pragma once

// Internal to the serial layer and its tests. The kernel's arbitrary-rate
// interface (termios2) cannot share a translation unit with <termios.h>,
// so it lives behind these plain functions.

namespace zumar::serial {

// Sets both directions of an open terminal to `baudRate`, any rate the device
// accepts. Returns false when the device refuses it (errno tells why).
bool SetTerminalBaudRate(int fd, int baudRate);

// The output rate of an open terminal in baud; -1 when it cannot be read.
int TerminalBaudRate(int fd);

}  // namespace zumar::serial
