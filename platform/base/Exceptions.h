#pragma once

#include <stdexcept>
#include <string>

namespace zumar {

// The system's general error: its message is shown to the user as is, so it is
// written in Portuguese. Every error the base layer raises derives from it.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// The silent abort: ends the current action after the user has already been
// told why (or when nothing needs telling). Handlers that show errors let it
// pass without a word; nothing else should derive from it or catch it by
// accident.
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operação cancelada") {}
};

// A text or value that cannot be read as the type asked for: a non-digit where
// a digit is expected, an invalid date, a variant of the wrong kind.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// Ends the current action silently (see EAbort).
[[noreturn]] inline void Abort() {
  throw EAbort();
}

}  // namespace zumar
