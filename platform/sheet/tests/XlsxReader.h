#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zumar::sheet::testing {

// Reads the parts of a written .xlsx (a zip archive) for tests: the central
// directory is walked and each entry inflated with zlib. Throws
// std::runtime_error for anything that is not a readable zip.
class XlsxReader {
 public:
  explicit XlsxReader(const std::filesystem::path& path);

  std::vector<std::string> EntryNames() const;
  // The uncompressed content of one entry; throws when there is no such entry.
  std::string Entry(const std::string& name) const;

 private:
  std::string archive_;
  struct EntryInfo {
    int method = 0;
    std::size_t compressedSize = 0;
    std::size_t size = 0;
    std::size_t localHeader = 0;
  };
  std::map<std::string, EntryInfo> entries_;
};

}  // namespace zumar::sheet::testing
