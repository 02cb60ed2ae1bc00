#pragma once
// The bar-code reader of a scripted run: a pseudo-terminal whose other end
// the host names as the workstation's reader port in the reader settings
// (ZUMAR_PCP.PARAMETRO_BALANCA), so that a screen that opens the reader
// reads what Send writes: the text and the reader's stop string (CR LF).
//
// Ownership: the terminal closes both ends when it goes. Errors: the
// constructor and Send throw std::runtime_error.

#include <string>
#include <string_view>

namespace zumar::host {

class HostConnection;

class ReaderTerminal {
 public:
  ReaderTerminal();
  ~ReaderTerminal();
  ReaderTerminal(const ReaderTerminal&) = delete;
  ReaderTerminal& operator=(const ReaderTerminal&) = delete;

  // The device a port opens to read what the reader sends ("/dev/pts/N").
  const std::string& PortName() const { return port_; }
  void Send(std::string_view text) const;

 private:
  int master_ = -1;
  int slave_ = -1;  // kept open so that nothing is lost before a screen opens the port
  std::string port_;
};

// Makes `port` the reader of workstation `estacao` in every company the
// user may use, at 9600 baud, 8 data bits, 1 stop bit, no parity, no flow
// control; an earlier setting of that workstation is replaced.
void NomeiaLeitor(HostConnection& conexao, const std::string& estacao, const std::string& usuario,
                  const std::string& port);

}  // namespace zumar::host
