/*
 * Plays a bar-code reader over a pseudo-terminal: Send writes to the master end, and NomeiaLeitor
 * stores a port name, such as the slave's, in the reader settings.
 */
#include "host/ReaderTerminal.h"

#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "host/HostConnection.h"

namespace zumar::host {

ReaderTerminal::ReaderTerminal() {
  char name[128] = {};
  termios raw{};
  // Raw mode turns off echo, line editing and CR to LF translation, so the bytes arrive as
  // written.
  cfmakeraw(&raw);
  if (::openpty(&master_, &slave_, name, &raw, nullptr) != 0)
    throw std::runtime_error("leitor: não foi possível abrir um pseudo-terminal");
  port_ = name;
}

ReaderTerminal::~ReaderTerminal() {
  ::close(master_);
  ::close(slave_);
}

void ReaderTerminal::Send(std::string_view text) const {
  std::string bytes(text);
  bytes += "\r\n";
  std::string_view rest = bytes;
  // A write may take only part: "123" is five bytes with CR LF, and if three go first, the next
  // turn sends two.
  while (!rest.empty()) {
    const ssize_t written = ::write(master_, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw std::runtime_error("leitor: o pseudo-terminal recusou o texto");
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
}

void NomeiaLeitor(HostConnection& conexao, const std::string& estacao, const std::string& usuario,
                  const std::string& port) {
  conexao.Executa("DELETE FROM ZUMAR_PCP.PARAMETRO_BALANCA WHERE ESTACAO = :ESTACAO",
                  {{"ESTACAO", estacao}});
  // Adds a row per company of the user; with none, the workstation ends without a reader, its old
  // rows being gone.
  conexao.Executa(
      "INSERT INTO ZUMAR_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, PORTA_LEITOR, "
      "BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR, "
      "CONTROLE_FLUXO_LEITOR) SELECT CODIGO_EMPRESA, :ESTACAO, :PORTA, 9600, 8, 1, 'N', 'N' "
      "FROM ZUMAR.USUARIO_EMPRESA WHERE USUARIO = :USUARIO",
      {{"ESTACAO", estacao}, {"PORTA", port}, {"USUARIO", usuario}});
}

}  // namespace zumar::host
