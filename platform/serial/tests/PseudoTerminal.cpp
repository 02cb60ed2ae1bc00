#include "platform/serial/tests/PseudoTerminal.h"

#include <pty.h>
#include <unistd.h>

#include <stdexcept>

namespace zumar::serial::testing {

PseudoTerminal::PseudoTerminal() {
  int master = -1;
  int slave = -1;
  char name[128] = {};
  if (::openpty(&master, &slave, name, nullptr, nullptr) != 0)
    throw std::runtime_error("openpty failed");
  master_ = FileDescriptor(master);
  slave_ = FileDescriptor(slave);
  slaveName_ = name;
}

void PseudoTerminal::Write(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t written = ::write(master_.Get(), bytes.data(), bytes.size());
    if (written <= 0) throw std::runtime_error("write to the pseudo-terminal failed");
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace zumar::serial::testing
