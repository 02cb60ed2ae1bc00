#include "platform/serial/ConnectionLed.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/serial/tests/PseudoTerminal.h"
#include "platform/serial/tests/UiQueue.h"

namespace zumar::serial {
namespace {

class ConnectionLedTest : public ::testing::Test {
 protected:
  ConnectionLedTest() {
    PortSettings settings;
    settings.port = pty_.SlaveName();
    port_.SetSettings(settings);
  }

  testing::PseudoTerminal pty_;
  testing::UiQueue queue_;
  SerialPort port_{queue_.Poster()};
};

TEST_F(ConnectionLedTest, FollowsOpenAndClose) {
  ConnectionLed led(port_);
  std::vector<bool> changes;
  led.SetOnChange([&](bool lit) { changes.push_back(lit); });
  EXPECT_FALSE(led.Lit());
  port_.Open();
  EXPECT_TRUE(led.Lit());
  port_.Open();
  port_.Close();
  EXPECT_FALSE(led.Lit());
  port_.Close();
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ConnectionLedTest, GoesOffWhenTheDeviceGoesAway) {
  ConnectionLed led(port_);
  port_.Open();
  pty_.CloseMaster();
  ASSERT_TRUE(queue_.RunUntil([&] { return !led.Lit(); }));
}

TEST_F(ConnectionLedTest, StartsLitOnAnOpenPortWithoutAChange) {
  port_.Open();
  ConnectionLed led(port_);
  int changes = 0;
  led.SetOnChange([&](bool) { ++changes; });
  EXPECT_TRUE(led.Lit());
  EXPECT_EQ(changes, 0);
}

TEST_F(ConnectionLedTest, StaysOffWhenTheOpenFails) {
  ConnectionLed led(port_);
  int changes = 0;
  led.SetOnChange([&](bool) { ++changes; });
  PortSettings settings = port_.Settings();
  settings.port = "COM0";
  port_.SetSettings(settings);
  EXPECT_ANY_THROW(port_.Open());
  EXPECT_FALSE(led.Lit());
  EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace zumar::serial
