#pragma once
// A test's own temporary folder: TMPDIR points into a fresh folder while the
// object lives, so files the screens write under fixed names in the
// workstation's temporary folder never meet those of a test running beside
// it in another process. The folder and what it holds go at the end.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace zumar::testing {

class PastaTemporaria {
 public:
  PastaTemporaria() {
    std::string modelo = (std::filesystem::temp_directory_path() / "zumar_test_XXXXXX").string();
    if (mkdtemp(modelo.data()) == nullptr)
      throw std::filesystem::filesystem_error("mkdtemp", modelo,
                                              std::error_code(errno, std::generic_category()));
    raiz_ = modelo;
    if (const char* anterior = std::getenv("TMPDIR")) anterior_ = anterior;
    setenv("TMPDIR", raiz_.c_str(), 1);
  }
  ~PastaTemporaria() {
    if (anterior_.empty())
      unsetenv("TMPDIR");
    else
      setenv("TMPDIR", anterior_.c_str(), 1);
    std::error_code ignorado;
    std::filesystem::remove_all(raiz_, ignorado);
  }
  PastaTemporaria(const PastaTemporaria&) = delete;
  PastaTemporaria& operator=(const PastaTemporaria&) = delete;

  const std::filesystem::path& raiz() const { return raiz_; }

 private:
  std::filesystem::path raiz_;
  std::string anterior_;
};

}  // namespace zumar::testing
