#include "platform/serial/ApplicationPost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/serial/DataPacket.h"
#include "platform/serial/tests/PseudoTerminal.h"

namespace zumar::serial {
namespace {

// Runs the application's queue, as its message loop would, until `done`.
template <typename Done>
bool ProcessUntil(Done done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Application().WaitMessage(std::chrono::milliseconds(50));
    Application().ProcessMessages();
  }
  return true;
}

class ApplicationPostTest : public ::testing::Test {
 protected:
  ApplicationPostTest() {
    PortSettings settings;
    settings.port = pty_.SlaveName();
    port_.SetSettings(settings);
  }
  ~ApplicationPostTest() override {
    Application().OnException = nullptr;
    Application().Reset();
  }

  testing::PseudoTerminal pty_;
  SerialPort port_{PostToApplication()};
};

TEST_F(ApplicationPostTest, PacketsArriveThroughTheApplicationQueue) {
  DataPacket packets(port_);
  std::vector<std::string> seen;
  const auto uiThread = std::this_thread::get_id();
  packets.SetOnPacket([&](const std::string& packet) {
    EXPECT_EQ(std::this_thread::get_id(), uiThread);
    seen.push_back(packet);
  });
  port_.Open();
  pty_.Write("34191790010104351004791020150008291070026000\r\n");
  ASSERT_TRUE(ProcessUntil([&] { return !seen.empty(); }));
  EXPECT_EQ(seen, std::vector<std::string>{"34191790010104351004791020150008291070026000"});
}

TEST_F(ApplicationPostTest, AHandlerErrorReachesTheApplicationExceptionHandler) {
  std::vector<std::string> errors;
  Application().OnException = [&](TObject*, const std::exception& e) {
    errors.push_back(e.what());
  };
  DataPacket packets(port_);
  packets.SetOnPacket([](const std::string&) { throw std::runtime_error("campo inexistente"); });
  port_.Open();
  pty_.Write("123\r\n");
  ASSERT_TRUE(ProcessUntil([&] { return !errors.empty(); }));
  EXPECT_EQ(errors, std::vector<std::string>{"campo inexistente"});
  EXPECT_TRUE(port_.Connected());
}

}  // namespace
}  // namespace zumar::serial
