#pragma once

// Internal to the serial layer and its tests: brings in <termios.h>.

#include <termios.h>

#include "platform/serial/PortSettings.h"

namespace zumar::serial {

// Sets `tio` for the settings in raw mode: no line editing, no echo, no
// CR/LF translation in either direction, reads return what has arrived.
// The speed of 14400 baud has no termios constant; it is left to
// ConfigureTerminal. Throws SerialError for settings this system cannot
// give: a rate not offered, data bits outside 5..8, 1.5 stop bits (Linux has
// no such setting).
void BuildTermios(termios& tio, const PortSettings& settings);

// Applies the settings to an open terminal. Throws SerialError when the
// settings are refused (by BuildTermios or by the device).
void ConfigureTerminal(int fd, const PortSettings& settings);

}  // namespace zumar::serial
