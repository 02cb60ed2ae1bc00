#include "platform/serial/Terminal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/serial/SerialError.h"

namespace zumar::serial {
namespace {

TEST(TerminalTest, SetsCharacterSizeParityStopBitsAndFlowControl) {
  struct Case {
    std::string name;
    PortSettings settings;
    tcflag_t cflagsOn;
    tcflag_t cflagsOff;
    tcflag_t iflagsOn;
    tcflag_t iflagsOff;
  };
  const PortSettings defaults;
  auto with = [&](auto change) {
    PortSettings settings = defaults;
    change(settings);
    return settings;
  };
  const std::vector<Case> cases = {
      {"defaults", defaults, CS8 | CRTSCTS | CREAD | CLOCAL, PARENB | CSTOPB, 0, IXON | IXOFF},
      {"5 data bits", with([](auto& s) { s.dataBits = 5; }), CS5, CSIZE & ~CS5, 0, 0},
      {"6 data bits", with([](auto& s) { s.dataBits = 6; }), CS6, CSIZE & ~CS6, 0, 0},
      {"7 data bits", with([](auto& s) { s.dataBits = 7; }), CS7, CSIZE & ~CS7, 0, 0},
      {"two stop bits", with([](auto& s) { s.stopBits = StopBits::Two; }), CSTOPB, 0, 0, 0},
      {"even parity", with([](auto& s) { s.parity = Parity::Even; }), PARENB, PARODD | CMSPAR, 0,
       0},
      {"odd parity", with([](auto& s) { s.parity = Parity::Odd; }), PARENB | PARODD, CMSPAR, 0, 0},
      {"mark parity", with([](auto& s) { s.parity = Parity::Mark; }), PARENB | PARODD | CMSPAR, 0,
       0, 0},
      {"space parity", with([](auto& s) { s.parity = Parity::Space; }), PARENB | CMSPAR, PARODD, 0,
       0},
      {"no flow control", with([](auto& s) { s.flowControl = FlowControl::None; }), 0, CRTSCTS, 0,
       IXON | IXOFF},
      {"software flow control", with([](auto& s) { s.flowControl = FlowControl::Software; }), 0,
       CRTSCTS, IXON | IXOFF, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    termios tio{};
    tio.c_cflag = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS;  // all to be cleared
    tio.c_iflag = ICRNL | IXON | IXOFF;
    BuildTermios(tio, c.settings);
    EXPECT_EQ(tio.c_cflag & c.cflagsOn, c.cflagsOn);
    EXPECT_EQ(tio.c_cflag & c.cflagsOff, 0u);
    EXPECT_EQ(tio.c_iflag & c.iflagsOn, c.iflagsOn);
    EXPECT_EQ(tio.c_iflag & c.iflagsOff, 0u);
    // Raw: no CR/LF translation, no line editing, no echo, no output processing.
    EXPECT_EQ(tio.c_iflag & (ICRNL | INLCR | IGNCR), 0u);
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(tio.c_oflag & OPOST, 0u);
  }
}

TEST(TerminalTest, RefusesSettingsThisSystemCannotGive) {
  struct Case {
    std::string name;
    PortSettings settings;
  };
  auto with = [](auto change) {
    PortSettings settings;
    change(settings);
    return settings;
  };
  const std::vector<Case> cases = {
      {"one and a half stop bits", with([](auto& s) { s.stopBits = StopBits::OneAndHalf; })},
      {"115200 baud", with([](auto& s) { s.baudRate = 115200; })},
      {"zero baud", with([](auto& s) { s.baudRate = 0; })},
      {"4 data bits", with([](auto& s) { s.dataBits = 4; })},
      {"9 data bits", with([](auto& s) { s.dataBits = 9; })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    termios tio{};
    EXPECT_THROW(BuildTermios(tio, c.settings), SerialError);
  }
}

}  // namespace
}  // namespace zumar::serial
