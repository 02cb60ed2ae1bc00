#pragma once

#include <functional>

#include "platform/serial/SerialPort.h"

namespace zumar::serial {

// A lamp that follows a port's connection: lit while the port is connected.
// The change handler runs, on the UI thread, each time the lamp goes on or
// off; it does not run for the state the lamp starts in.
//
// Ownership: it registers itself with the port and must be destroyed before
// the port. Used on the UI thread only; no exceptions of its own.
class ConnectionLed {
 public:
  using ChangeHandler = std::function<void(bool lit)>;

  explicit ConnectionLed(SerialPort& port);
  ~ConnectionLed();
  ConnectionLed(const ConnectionLed&) = delete;
  ConnectionLed& operator=(const ConnectionLed&) = delete;

  bool Lit() const { return lit_; }
  void SetOnChange(ChangeHandler handler) { onChange_ = std::move(handler); }

 private:
  void Follow(bool connected);

  SerialPort& port_;
  bool lit_;
  ChangeHandler onChange_;
  SerialPort::HandlerId handler_;
};

}  // namespace zumar::serial
