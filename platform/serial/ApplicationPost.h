#pragma once

#include <functional>
#include <utility>

#include "platform/serial/SerialPort.h"
#include "platform/ui/Application.h"

namespace zumar::serial {

// Hands a port's events to the application's queue, which ProcessMessages
// runs on the UI thread; an exception from a handler then reaches the
// application's exception handler like any other. The application must
// outlive the port.
inline SerialPort::PostToUiThread PostToApplication(TApplication& application = Application()) {
  return [&application](std::function<void()> work) { application.Post(std::move(work)); };
}

}  // namespace zumar::serial
