#include "platform/serial/ConnectionLed.h"

namespace zumar::serial {

ConnectionLed::ConnectionLed(SerialPort& port)
    : port_(port),
      lit_(port.Connected()),
      handler_(port.AddConnectionHandler([this](bool connected) { Follow(connected); })) {}

ConnectionLed::~ConnectionLed() {
  port_.RemoveHandler(handler_);
}

void ConnectionLed::Follow(bool connected) {
  if (connected == lit_) return;
  lit_ = connected;
  if (onChange_) {
    const ChangeHandler handler = onChange_;
    handler(lit_);
  }
}

}  // namespace zumar::serial
