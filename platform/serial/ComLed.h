#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/ExtCtrls.h"

namespace zumar {

namespace serial {
class SerialPort;
class ConnectionLed;
}  // namespace serial

// A lamp on a form that follows a serial port's connection: lit while the
// port is connected. Its text is what a person reads in it, "aceso" or
// "apagado", so a window's description shows it. OnChange runs, on the UI
// thread, each time it goes on or off (not for the state it starts in).
//
// Ownership: owned by its form like any control; it must be freed before the
// port it follows (a form frees its controls before its own members).
class TComLed : public TCustomLed {
 public:
  explicit TComLed(TComponent* AOwner);
  ~TComLed() override;

  // Follows `port` from now on; nullptr follows none (and goes off).
  void SetComPort(serial::SerialPort* port);
  bool Lit() const override;

  std::function<void(TObject* Sender, bool lit)> OnChange;

 protected:
  std::string GetText() const override;

 private:
  std::unique_ptr<serial::ConnectionLed> led_;
};

}  // namespace zumar
