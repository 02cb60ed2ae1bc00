#include "platform/ui/DesktopOpener.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/ui/Exceptions.h"

namespace zumar {
namespace {

namespace fs = std::filesystem;

// A folder standing for the PATH, with or without an opener program of its own.
class DesktopOpenerTest : public ::testing::Test {
 protected:
  DesktopOpenerTest() {
    std::string modelo = (fs::temp_directory_path() / "desktop_XXXXXX").string();
    pasta = mkdtemp(modelo.data());
    const char* path = std::getenv("PATH");
    if (path != nullptr) path_anterior = path;
    setenv("PATH", pasta.c_str(), 1);
  }
  ~DesktopOpenerTest() override {
    setenv("PATH", path_anterior.c_str(), 1);
    std::error_code e;
    fs::remove_all(pasta, e);
  }
  fs::path pasta;
  std::string path_anterior;
};

TEST_F(DesktopOpenerTest, TheFileGoesAsOneArgumentToTheDesktopsOpener) {
  const fs::path recebido = pasta / "recebido";
  {
    std::ofstream programa(pasta / "xdg-open");
    programa << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << recebido.string() << ".tmp\"\n"
             << "/bin/mv \"" << recebido.string() << ".tmp\" \"" << recebido.string() << "\"\n";
  }
  fs::permissions(pasta / "xdg-open", fs::perms::owner_all);
  const fs::path arquivo = pasta / "nota fiscal; rm -rf x.pdf";
  OpenOnDesktop(arquivo);
  // The opener runs on its own; the test waits for what it wrote.
  for (int i = 0; i < 500 && !fs::exists(recebido); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(recebido);
  const std::string texto((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(texto, "1|" + arquivo.string());
}

TEST_F(DesktopOpenerTest, WithoutAnOpenerProgramTheUserIsTold) {
  EXPECT_THROW(OpenOnDesktop(pasta / "a.pdf"), EInvalidOperation);
}

TEST_F(DesktopOpenerTest, AnInstalledOpenerTakesTheDesktopsPlace) {
  fs::path pedido;
  SetDesktopOpener([&](const fs::path& p) { pedido = p; });
  OpenOnDesktop(pasta / "a.pdf");
  SetDesktopOpener({});
  EXPECT_EQ(pedido, pasta / "a.pdf");
}

}  // namespace
}  // namespace zumar
