/*
 * Checks how a workstation gets its name and how the temporary folder is made. NomeEstacao chooses
 * between a client name and a server name, and DiretorioPrivado creates or tightens a folder for
 * the effective user under a given base. The folder tests each work in a new base directory,
 * removed afterwards, while the GetDiretorioTemp test uses the real environment.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"

namespace zumar {
namespace {

TEST(NomeEstacao, TakesTheClientNameUnlessItSaysNothing) {
  struct Case {
    const char* name;
    std::optional<std::string> cliente;
    const char* esperado;
  };
  const Case cases[] = {
      {"client name upper-cased", "estac1", "ESTAC1"},
      {"kept untrimmed", " pc-42 ", " PC-42 "},
      {"unset", std::nullopt, "SERVIDOR"},
      {"empty", "", "SERVIDOR"},
      {"blanks", "    ", "SERVIDOR"},
      {"three characters", "abc", "SERVIDOR"},
      {"console", "Console", "SERVIDOR"},
      {"font name", "MS Sans Serif", "SERVIDOR"},
      {"question mark", "PC??01", "SERVIDOR"},
      {"garbled", "PCÿÿ01", "SERVIDOR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An unset client is passed as a null pointer and an empty one as a pointer to "", so both
    // paths are tried. The fallback is upper-cased too.
    EXPECT_EQ(uzumar::NomeEstacao(c.cliente ? &*c.cliente : nullptr, "servidor"), c.esperado);
  }
}

class PastaTemporaria : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char modelo[] = "/tmp/uzumar-test-XXXXXX";
    ASSERT_NE(mkdtemp(modelo), nullptr);
    base = modelo;
  }
  void TearDown() override { std::filesystem::remove_all(base); }
  // For user id 1000 this gives base + "/zumar-1000/", with the closing slash that
  // DiretorioPrivado returns.
  std::string Esperada() const { return base + "/zumar-" + std::to_string(geteuid()) + "/"; }
  std::string base;
};

TEST_F(PastaTemporaria, IsCreatedPrivate) {
  const std::string pasta = uzumar::DiretorioPrivado(base);
  EXPECT_EQ(pasta, Esperada());
  struct stat info {};
  ASSERT_EQ(stat(pasta.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(uzumar::DiretorioPrivado(base), pasta) << "a second call finds it";
}

TEST_F(PastaTemporaria, AnOpenFolderIsClosed) {
  const std::string pasta = Esperada();
  ASSERT_EQ(mkdir(pasta.c_str(), 0777), 0);
  // The umask cuts the mode given to mkdir, for example 0777 to 0755 under 022, so chmod is needed
  // to open the folder fully.
  chmod(pasta.c_str(), 0777);
  uzumar::DiretorioPrivado(base);
  struct stat info {};
  ASSERT_EQ(stat(pasta.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(PastaTemporaria, RefusesALinkOrAFile) {
  // No closing slash here: the path must name the link or file itself, and a slash would resolve
  // the link to its target.
  const std::string pasta = base + "/zumar-" + std::to_string(geteuid());
  const std::string alvo = base + "/outra";
  std::filesystem::create_directory(alvo);
  // The target is a real directory, so a check that followed links would accept it.
  std::filesystem::create_directory_symlink(alvo, pasta);
  EXPECT_THROW(uzumar::DiretorioPrivado(base), Exception);
  std::filesystem::remove(pasta);
  std::ofstream(pasta) << "x";
  EXPECT_THROW(uzumar::DiretorioPrivado(base), Exception);
}

TEST(GetDiretorioTemp, EndsWithASlash) {
  const std::string pasta = GetDiretorioTemp();
  ASSERT_FALSE(pasta.empty());
  EXPECT_EQ(pasta.back(), '/');
  EXPECT_TRUE(std::filesystem::is_directory(pasta));
}

}  // namespace
}  // namespace zumar
