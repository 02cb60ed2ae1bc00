#include "platform/serial/SetupDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/serial/SerialPort.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/User.h"

namespace zumar::serial {
namespace {

class SetupDialogTest : public ::testing::Test {
 protected:
  ~SetupDialogTest() override { Application().Reset(); }
};

TSerialSetupDialog& AsDialog(TCustomForm& form) {
  return dynamic_cast<TSerialSetupDialog&>(form);
}

TEST_F(SetupDialogTest, ShowsTheSettingsAndKeepsThemOnOk) {
  auto with = [](auto change) {
    PortSettings settings;
    change(settings);
    return settings;
  };
  const std::vector<PortSettings> cases = {
      PortSettings{}, with([](auto& s) {
        s.port = "COM1";
        s.baudRate = 14400;
        s.dataBits = 7;
        s.stopBits = StopBits::Two;
        s.parity = Parity::Odd;
        s.flowControl = FlowControl::Software;
      }),
      with([](auto& s) {
        s.port = "/dev/ttyUSB0";
        s.parity = Parity::Space;
        s.stopBits = StopBits::OneAndHalf;
      }),
      with([](auto& s) { s.baudRate = 115200; }),  // not offered: kept as it was
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.port + " " + std::to_string(c.baudRate));
    ScriptedUser script;
    script.OnModal([](TCustomForm& form) { user::Click(AsDialog(form).B_OK); });
    PortSettings settings = c;
    EXPECT_TRUE(ShowSerialSetupDialog(settings));
    EXPECT_EQ(settings, c);
  }
}

TEST_F(SetupDialogTest, TakesWhatTheUserChose) {
  ScriptedUser script;
  std::vector<std::string> shown;
  script.OnModal([&](TCustomForm& form) {
    auto& dialog = AsDialog(form);
    shown.push_back(dialog.CB_Paridade->Text());
    user::Choose(dialog.CB_Porta, 0);
    user::Choose(dialog.CB_Velocidade, 0);
    user::Choose(dialog.CB_BitsDados, 2);
    user::Choose(dialog.CB_BitsParada, 2);
    user::Choose(dialog.CB_Paridade, 3);
    user::Choose(dialog.CB_ControleFluxo, 0);
    user::Click(dialog.B_OK);
  });
  PortSettings settings;
  EXPECT_TRUE(ShowSerialSetupDialog(settings));
  EXPECT_EQ(shown, std::vector<std::string>{"Nenhum"});
  EXPECT_EQ(settings.port, "COM1");
  EXPECT_EQ(settings.baudRate, 2400);
  EXPECT_EQ(settings.dataBits, 7);
  EXPECT_EQ(settings.stopBits, StopBits::Two);
  EXPECT_EQ(settings.parity, Parity::Mark);
  EXPECT_EQ(settings.flowControl, FlowControl::None);
}

TEST_F(SetupDialogTest, LeavesTheSettingsWhenNotConfirmed) {
  struct Case {
    std::string name;
    std::function<void(TSerialSetupDialog&)> user;
  };
  const std::vector<Case> cases = {
      {"cancel", [](TSerialSetupDialog& d) { user::Click(d.B_Cancelar); }},
      {"close box", [](TSerialSetupDialog& d) { user::CloseWindow(&d); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUser script;
    script.OnModal([&](TCustomForm& form) {
      auto& dialog = AsDialog(form);
      user::Choose(dialog.CB_Velocidade, 0);
      c.user(dialog);
    });
    PortSettings settings;
    EXPECT_FALSE(ShowSerialSetupDialog(settings));
    EXPECT_EQ(settings, PortSettings{});
  }
}

TEST_F(SetupDialogTest, IsThePortsSettingsDialog) {
  SerialPort port([](std::function<void()> work) { Application().Post(std::move(work)); });
  port.SetSetupDialog(&ShowSerialSetupDialog);
  ScriptedUser script;
  script.OnModal([](TCustomForm& form) {
    auto& dialog = AsDialog(form);
    user::Choose(dialog.CB_Velocidade, 5);
    user::Click(dialog.B_OK);
  });
  EXPECT_TRUE(port.ShowSetupDialog());
  EXPECT_EQ(port.Settings().baudRate, 38400);
}

}  // namespace
}  // namespace zumar::serial
