#pragma once

#include <string>
#include <string_view>

#include "platform/serial/FileDescriptor.h"

namespace zumar::serial::testing {

// A pseudo-terminal pair for tests: the port opens the slave by its name, the
// test writes as the device would on the master. The test keeps its own slave
// descriptor open to read the terminal's settings back. Throws
// std::runtime_error when no pair can be had.
class PseudoTerminal {
 public:
  PseudoTerminal();

  const std::string& SlaveName() const { return slaveName_; }
  int Slave() const { return slave_.Get(); }
  // Sends bytes as the device.
  void Write(std::string_view bytes) const;
  // The device hangs up.
  void CloseMaster() { master_ = FileDescriptor(); }

 private:
  FileDescriptor master_;
  FileDescriptor slave_;
  std::string slaveName_;
};

}  // namespace zumar::serial::testing
