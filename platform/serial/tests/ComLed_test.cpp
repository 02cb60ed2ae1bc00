#include "platform/serial/ComLed.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/serial/ApplicationPost.h"
#include "platform/serial/SerialPort.h"
#include "platform/serial/tests/PseudoTerminal.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"

namespace zumar {
namespace {

class ComLedTest : public ::testing::Test {
 protected:
  ComLedTest() {
    serial::PortSettings settings;
    settings.port = pty_.SlaveName();
    port_.SetSettings(settings);
    led_ = Create<TComLed>(form_.get());
    led_->SetComPort(&port_);
  }

  serial::testing::PseudoTerminal pty_;
  serial::SerialPort port_{serial::PostToApplication()};
  Owned<TForm> form_ = CreateOwned<TForm>();
  TComLed* led_ = nullptr;
};

TEST_F(ComLedTest, ShowsTheConnectionInItsText) {
  EXPECT_EQ(led_->Text(), "apagado");
  port_.Open();
  EXPECT_TRUE(led_->Lit());
  EXPECT_EQ(led_->Text(), "aceso");
}

TEST_F(ComLedTest, TellsEachChange) {
  std::vector<bool> mudancas;
  led_->OnChange = [&](TObject* sender, bool lit) {
    EXPECT_EQ(sender, led_);
    mudancas.push_back(lit);
  };
  port_.Open();
  port_.Close();
  EXPECT_EQ(mudancas, (std::vector<bool>{true, false}));
}

TEST_F(ComLedTest, FollowsNoPortOnceLetGo) {
  port_.Open();
  led_->SetComPort(nullptr);
  EXPECT_FALSE(led_->Lit());
  port_.Close();
  EXPECT_EQ(led_->Text(), "apagado");
}

}  // namespace
}  // namespace zumar
