#include "platform/ui/DesktopOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/ui/Exceptions.h"

namespace zumar {

namespace {

DesktopOpener& Instalado() {
  static DesktopOpener opener;
  return opener;
}

// xdg-open, found on the PATH, with the file as its only argument. An
// intermediate child starts it and ends at once, so the opener belongs to no
// one here and leaves no child behind when it ends.
void AbreNaAreaDeTrabalho(const std::filesystem::path& file) {
  std::string programa = "xdg-open";
  std::string arquivo = file.string();
  char* argv[] = {programa.data(), arquivo.data(), nullptr};
  const pid_t filho = fork();
  if (filho < 0) throw EInvalidOperation("Não foi possível abrir o arquivo " + arquivo);
  if (filho == 0) {
    if (fork() == 0) {
      execvp(argv[0], argv);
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
