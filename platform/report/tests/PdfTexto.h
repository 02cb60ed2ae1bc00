#pragma once
// The text poppler's pdftotext reads from a PDF, so a test can check what a
// printed page says. Layout is kept unless a test reads the words in flow.

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zumar::report::testing {

inline std::string PdfToText(const std::filesystem::path& pdf, bool layout = true) {
  const std::string command =
      std::string("pdftotext ") + (layout ? "-layout " : "") + "'" + pdf.string() + "' -";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string text;
  char buffer[4096];
  while (pipe && fgets(buffer, sizeof buffer, pipe.get())) text += buffer;
  return text;
}

// The same for a PDF held in memory, written to a file of this process first.
inline std::string PdfToText(const std::vector<std::uint8_t>& pdf) {
  static std::atomic<int> seq{0};
  const auto path =
      std::filesystem::temp_directory_path() /
      ("zumar_pdf_" + std::to_string(::getpid()) + "_" + std::to_string(++seq) + ".pdf");
  {
    std::unique_ptr<FILE, int (*)(FILE*)> out(fopen(path.c_str(), "wb"), fclose);
    if (out) fwrite(pdf.data(), 1, pdf.size(), out.get());
  }
  std::string text = PdfToText(path);
  std::filesystem::remove(path);
  return text;
}

}  // namespace zumar::report::testing
