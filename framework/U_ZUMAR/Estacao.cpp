// The workstation's name and the library's private temporary folder.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"

namespace zumar {

namespace uzumar {

std::string NomeEstacao(const std::string* client_name, std::string_view computer_name) {
  if (client_name) {
    const std::string aparado = Trim(*client_name);
    // A console session or a value the terminal client garbled says nothing
    // of the workstation.
    const bool sem_nome = aparado.empty() || aparado == "Console" || aparado == "MS Sans Serif" ||
                          Utf8Length(aparado) < 4 || client_name->find('?') != std::string::npos ||
                          client_name->find("ÿ") != std::string::npos;
    if (!sem_nome) return UpperCase(*client_name);
  }
  return UpperCase(computer_name);
}

std::string DiretorioPrivado(const std::string& base) {
  std::string pasta = base;
  if (pasta.empty() || pasta.back() != '/') pasta += '/';
  pasta += "zumar-" + std::to_string(geteuid());
  const auto recusa = [&] {
    return Exception("Não foi possível usar a pasta temporária " + pasta + ".");
  };
  if (mkdir(pasta.c_str(), 0700) != 0 && errno != EEXIST) throw recusa();
  struct stat info {};
  // lstat: a link planted in the shared folder must not lead us elsewhere.
  if (lstat(pasta.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid())
    throw recusa();
  if ((info.st_mode & 077) != 0 && chmod(pasta.c_str(), 0700) != 0) throw recusa();
  return pasta + '/';
}

}  // namespace uzumar

std::string GetNomeEstacao() {
  const char* cliente = std::getenv("ClientName");
  const std::string valor = cliente ? cliente : "";
  char computador[256] = {};
  if (gethostname(computador, sizeof computador - 1) != 0) computador[0] = '\0';
  return uzumar::NomeEstacao(cliente ? &valor : nullptr, computador);
}

std::string GetDiretorioTemp() {
  const char* tmpdir = std::getenv("TMPDIR");
  const std::string base = tmpdir && tmpdir[0] == '/' ? tmpdir : "/tmp";
  return uzumar::DiretorioPrivado(base);
}

}  // namespace zumar
