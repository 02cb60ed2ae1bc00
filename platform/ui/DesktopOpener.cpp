#include "platform/ui/DesktopOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/Exceptions.h"

namespace zumar {

namespace {

DesktopOpener& Instalado() {
  static DesktopOpener opener;
  return opener;
}

// The opener program on the PATH; empty when there is none.
std::string Programa(const char* nome) {
  const char* path = std::getenv("PATH");
  std::string_view resto = path != nullptr ? path : "/usr/bin:/bin";
  while (!resto.empty()) {
    const auto fim = resto.find(':');
    const std::string_view pasta = resto.substr(0, fim);
    resto = fim == std::string_view::npos ? std::string_view() : resto.substr(fim + 1);
    if (pasta.empty()) continue;
    const std::string caminho = std::string(pasta) + "/" + nome;
    if (access(caminho.c_str(), X_OK) == 0) return caminho;
  }
  return "";
}

// xdg-open, found on the PATH, with the file as its only argument. An
// intermediate child starts it and ends at once, so the opener belongs to no
// one here and leaves no child behind when it ends.
void AbreNaAreaDeTrabalho(const std::filesystem::path& file) {
  std::string arquivo = file.string();
  std::string programa = Programa("xdg-open");
  if (programa.empty())
    throw EInvalidOperation("Não foi possível abrir o arquivo " + arquivo +
                            ": o programa xdg-open não está instalado.");
  char* argv[] = {programa.data(), arquivo.data(), nullptr};
  const pid_t filho = fork();
  if (filho < 0) throw EInvalidOperation("Não foi possível abrir o arquivo " + arquivo);
  if (filho == 0) {
    if (fork() == 0) {
      execv(argv[0], argv);
      _exit(127);
    }
    _exit(0);
  }
  int estado = 0;
  while (waitpid(filho, &estado, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

void SetDesktopOpener(DesktopOpener opener) {
  Instalado() = std::move(opener);
}

void OpenOnDesktop(const std::filesystem::path& file) {
  if (Instalado())
    Instalado()(file);
  else
    AbreNaAreaDeTrabalho(file);
}

}  // namespace zumar
