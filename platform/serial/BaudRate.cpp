#include "platform/serial/BaudRate.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace zumar::serial {

bool SetTerminalBaudRate(int fd, int baudRate) {
  termios2 tio{};
  if (ioctl(fd, TCGETS2, &tio) != 0) return false;
  tio.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
  tio.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
  tio.c_ispeed = static_cast<speed_t>(baudRate);
  tio.c_ospeed = static_cast<speed_t>(baudRate);
  if (ioctl(fd, TCSETS2, &tio) != 0) return false;
  return TerminalBaudRate(fd) == baudRate;
}

int TerminalBaudRate(int fd) {
  termios2 tio{};
  if (ioctl(fd, TCGETS2, &tio) != 0) return -1;
  return static_cast<int>(tio.c_ospeed);
}

}  // namespace zumar::serial
