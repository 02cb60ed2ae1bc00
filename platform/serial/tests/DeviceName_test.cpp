#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/serial/DeviceName.h"

namespace zumar::serial {
namespace {

TEST(DeviceNameTest, MapsComNamesAndAcceptsOnlySerialDevices) {
  struct Case {
    std::string port;
    std::string device;  // empty: refused
  };
  const std::vector<Case> cases = {
      {"COM1", "/dev/ttyS0"},
      {"COM2", "/dev/ttyS1"},
      {"com10", "/dev/ttyS9"},
      {"COM256", "/dev/ttyS255"},
      {"/dev/ttyS3", "/dev/ttyS3"},
      {"/dev/ttyUSB0", "/dev/ttyUSB0"},
      {"/dev/ttyACM12", "/dev/ttyACM12"},
      {"/dev/pts/7", "/dev/pts/7"},
      {"COM0", ""},
      {"COM257", ""},
      {"COM", ""},
      {"COM-1", ""},
      {"COM01", ""},
      {"COM1 ", ""},
      {"LPT1", ""},
      {"", ""},
      {"/etc/passwd", ""},
      {"/dev/ttyS", ""},
      {"/dev/ttyS0/../../etc/passwd", ""},
      {"/dev/pts/../sda", ""},
      {"/dev/tty", ""},
      {"/dev/ttyS1x", ""},
      {"ttyUSB0", ""},
      {"/tmp/dev/ttyS0", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.port);
    EXPECT_EQ(DevicePath(c.port).value_or(""), c.device);
  }
}

}  // namespace
}  // namespace zumar::serial
