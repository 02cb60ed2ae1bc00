#include "platform/serial/Terminal.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/serial/BaudRate.h"
#include "platform/serial/SerialError.h"

namespace zumar::serial {
namespace {

struct RateEntry {
  int baudRate;
  speed_t speed;
};

// 14400 is not here: it goes through the arbitrary-rate interface.
constexpr std::array<RateEntry, 5> kStandardRates{{
    {2400, B2400},
    {4800, B4800},
    {9600, B9600},
    {19200, B19200},
    {38400, B38400},
}};

constexpr std::array<tcflag_t, 4> kCharacterSizes{CS5, CS6, CS7, CS8};

struct ParityEntry {
  Parity parity;
  tcflag_t flags;
};

// Mark and space parity use the stick-parity bit: the parity bit is
// always 1 (odd + CMSPAR) or always 0 (even + CMSPAR).
constexpr std::array<ParityEntry, 5> kParities{{
    {Parity::None, 0},
    {Parity::Even, PARENB},
    {Parity::Odd, PARENB | PARODD},
    {Parity::Mark, PARENB | PARODD | CMSPAR},
    {Parity::Space, PARENB | CMSPAR},
}};

std::string PortText(const PortSettings& settings) {
  return "porta " + settings.port;
}

}  // namespace

void BuildTermios(termios& tio, const PortSettings& settings) {
  if (!IsSupportedBaudRate(settings.baudRate)) {
    throw SerialError("Velocidade de " + std::to_string(settings.baudRate) +
                      " bps não suportada na " + PortText(settings));
  }
  if (settings.dataBits < 5 || settings.dataBits > 8) {
    throw SerialError(std::to_string(settings.dataBits) + " bits de dados não suportados na " +
                      PortText(settings));
  }
  if (settings.stopBits == StopBits::OneAndHalf) {
    throw SerialError("1,5 bit de parada não é suportado neste sistema (" + PortText(settings) +
                      ")");
  }
  cfmakeraw(&tio);
  tio.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
  tio.c_cflag &= ~(CSIZE | CSTOPB | PARENB | PARODD | CMSPAR | CRTSCTS);
  tio.c_cflag |= CREAD | CLOCAL | kCharacterSizes[settings.dataBits - 5];
  if (settings.stopBits == StopBits::Two) tio.c_cflag |= CSTOPB;
  for (const auto& entry : kParities) {
    if (entry.parity == settings.parity) tio.c_cflag |= entry.flags;
  }
  if (settings.flowControl == FlowControl::Hardware) tio.c_cflag |= CRTSCTS;
  if (settings.flowControl == FlowControl::Software) tio.c_iflag |= IXON | IXOFF;
  // Reads return whatever has arrived; the reading thread waits with poll().
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  for (const auto& entry : kStandardRates) {
    if (entry.baudRate == settings.baudRate) {
      cfsetispeed(&tio, entry.speed);
      cfsetospeed(&tio, entry.speed);
    }
  }
}

void ConfigureTerminal(int fd, const PortSettings& settings) {
  termios tio{};
  if (tcgetattr(fd, &tio) != 0) {
    throw SerialError("Não foi possível ler a configuração da " + PortText(settings) + ": " +
                      std::strerror(errno));
  }
  BuildTermios(tio, settings);
  if (tcsetattr(fd, TCSANOW, &tio) != 0) {
    throw SerialError("A " + PortText(settings) +
                      " recusou a configuração: " + std::strerror(errno));
  }
  if (settings.baudRate == 14400 && !SetTerminalBaudRate(fd, settings.baudRate)) {
    throw SerialError("A " + PortText(settings) + " recusou a velocidade de 14400 bps");
  }
}

}  // namespace zumar::serial
