/*
 * Writes a pgbouncer configuration into a temporary folder, starts the program on it as a child
 * process and waits until it answers. A failure does not throw: the constructor sets motivo and
 * returns, and the destructor still cleans up whatever was made by then. The caller therefore has
 * to look at motivo before using Conexao.
 */
#include "erp/testing/Pooler.h"

#include <libpq-fe.h>
#include <pwd.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace zumar::erp::testing {
namespace {

std::string Programa() {
  for (const char* lugar : {"/usr/sbin/pgbouncer", "/usr/bin/pgbouncer"})
    if (access(lugar, X_OK) == 0) return lugar;
  return {};
}

// Takes the value after "nome=" up to the next space, or empty when absent: dbname in "host=/tmp/a
// dbname=t1 user=zumar" gives t1. For the last pair find returns npos and substr stops at the end.
std::string Parte(const std::string& conexao, const std::string& nome) {
  const auto inicio = conexao.find(nome + "=");
  if (inicio == std::string::npos) return {};
  const auto valor = inicio + nome.size() + 1;
  return conexao.substr(valor, conexao.find(' ', valor) - valor);
}

}  // namespace

Pooler::Pooler(const std::string& servidor, std::string& motivo, int processos, const char* modo) {
  const std::string programa = Programa();
  if (programa.empty()) {
    motivo = "pgbouncer não instalado (scripts/setup o instala): teste do pooler pulado";
    return;
  }
  std::string modelo = (std::filesystem::temp_directory_path() / "zumar-pooler-XXXXXX").string();
  if (mkdtemp(modelo.data()) == nullptr) {
    motivo = "pasta temporária indisponível: teste do pooler pulado";
    return;
  }
  pasta_ = modelo;
  // pgbouncer refuses to run as root, so root gives the folder, which mkdtemp makes private to its
  // owner, to zumar-pg; the socket and log could not be created there otherwise.
  const passwd* usuario = geteuid() == 0 ? getpwnam("zumar-pg") : nullptr;
  if (geteuid() == 0 &&
      (usuario == nullptr || chown(pasta_.c_str(), usuario->pw_uid, usuario->pw_gid) != 0)) {
    motivo = "usuário zumar-pg ausente (scripts/setup o cria): teste do pooler pulado";
    return;
  }
  banco_ = Parte(servidor, "dbname");
  const std::string ini = pasta_ + "/pgbouncer.ini";
  {
    // The inner block closes the stream, so the text is in the file before the child reads it.
    std::ofstream f(ini);
    // An empty listen_addr means no TCP, and the port only names the socket file. With auth_type
    // any the client's user name is ignored, so the database entry has to fix the user.
    f << "[databases]\n"
      << banco_ << " = host=" << Parte(servidor, "host") << " dbname=" << banco_ << " user=zumar\n"
      << "[pgbouncer]\n"
      << "listen_addr =\n"
      << "listen_port = 6432\n"
      << "unix_socket_dir = " << pasta_ << "\n"
      << "auth_type = any\n"
      << "pool_mode = " << modo << "\n"
      << "default_pool_size = " << processos << "\n"
      << "max_client_conn = 40\n"
      << "logfile = " << pasta_ << "/pgbouncer.log\n";
  }
  chmod(ini.c_str(), 0644);
  pid_ = fork();
  if (pid_ == 0) {
    if (usuario != nullptr)
      execl(programa.c_str(), programa.c_str(), "-q", "-u", "zumar-pg", ini.c_str(),
            static_cast<char*>(nullptr));
    else
      execl(programa.c_str(), programa.c_str(), "-q", ini.c_str(), static_cast<char*>(nullptr));
    // Reached only if execl fails; _exit skips the test program's own exit handlers in the child.
    _exit(127);
  }
  // Ready once it answers on its socket.
  for (int vez = 0; vez < 500; ++vez) {
    // Up to 500 tries with 20 ms pauses, so about ten seconds plus the pings' own time.
    if (PQping(Conexao().c_str()) == PQPING_OK) return;
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  motivo = "pgbouncer não respondeu (veja " + pasta_ + "/pgbouncer.log)";
}

Pooler::~Pooler() {
  // Without a child pid_ is -1, and kill(-1) would signal every process this user may signal.
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    // The wait lets pgbouncer finish before its folder is deleted.
    waitpid(pid_, nullptr, 0);
  }
  if (!pasta_.empty()) {
    std::error_code erro;
    std::filesystem::remove_all(pasta_, erro);
  }
}

std::string Pooler::Conexao() const {
  return "host=" + pasta_ + " port=6432 user=zumar dbname=" + banco_;
}

}  // namespace zumar::erp::testing
