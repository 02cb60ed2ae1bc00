#include "platform/serial/ComLed.h"

#include "platform/serial/ConnectionLed.h"
#include "platform/serial/SerialPort.h"

namespace zumar {

TComLed::TComLed(TComponent* AOwner) : TCustomLed(AOwner) {}

TComLed::~TComLed() = default;

void TComLed::SetComPort(serial::SerialPort* port) {
  led_.reset();
  if (port == nullptr) return;
  led_ = std::make_unique<serial::ConnectionLed>(*port);
  led_->SetOnChange([this](bool lit) {
    if (OnChange) OnChange(this, lit);
  });
}

bool TComLed::Lit() const {
  return led_ != nullptr && led_->Lit();
}

std::string TComLed::GetText() const {
  return Lit() ? "aceso" : "apagado";
}

}  // namespace zumar
