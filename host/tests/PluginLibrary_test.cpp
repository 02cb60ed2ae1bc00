#include "host/PluginLibrary.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace zumar::host {
namespace {

std::filesystem::path Plugin(const std::string& name) {
  return std::filesystem::path(ZUMAR_BIN_DIR) / ("lib" + name + ".so");
}

// The dynamic symbols a library defines, as `nm -D --defined-only` lists them.
std::set<std::string> DefinedDynamicSymbols(const std::filesystem::path& path) {
  std::string command = "nm -D --defined-only '" + path.string() + "'";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  EXPECT_NE(pipe, nullptr);
  std::set<std::string> names;
  std::array<char, 512> line{};
  while (pipe && fgets(line.data(), line.size(), pipe.get()) != nullptr) {
    std::istringstream fields(line.data());
    std::string address, kind, name;
    fields >> address >> kind >> name;
    if (!name.empty()) names.insert(name);
  }
  return names;
}

struct LibraryCase {
  const char* name;
  std::size_t export_count;
};

void PrintTo(const LibraryCase& c, std::ostream* out) {
  *out << c.name;
}

class PluginExportsTest : public testing::TestWithParam<LibraryCase> {};

TEST_P(PluginExportsTest, ResolvesEveryExportOfTheContract) {
  const auto& c = GetParam();
  PluginLibrary library(Plugin(c.name));
  const auto& expected = ExpectedExports(c.name);
  EXPECT_EQ(expected.size(), c.export_count);
  for (const auto& name : expected) {
    SCOPED_TRACE(name);
    EXPECT_NE(library.Find(name), nullptr);
  }
}

TEST_P(PluginExportsTest, DefinesNoOtherDynamicSymbol) {
  const auto& c = GetParam();
  const auto& expected = ExpectedExports(c.name);
  std::set<std::string> wanted(expected.begin(), expected.end());
  std::set<std::string> ours;
  for (const auto& name : DefinedDynamicSymbols(Plugin(c.name))) {
    // The linker's version node is not a symbol of ours.
    if (name.rfind("VERS_", 0) == 0) continue;
    ours.insert(name);
  }
  EXPECT_EQ(ours, wanted);
}

INSTANTIATE_TEST_SUITE_P(Libraries, PluginExportsTest,
                         testing::Values(LibraryCase{"finpatch", 3}, LibraryCase{"certpatch", 41}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PluginLibraryTest, MissingExportIsNamedInTheError) {
  PluginLibrary library(Plugin("finpatch"));
  try {
    library.Resolve("Ex_F_OrdemPagamento");
    FAIL() << "resolving a missing export must throw";
  } catch (const PluginError& error) {
    EXPECT_EQ(std::string(error.what()), "libfinpatch.so does not export Ex_F_OrdemPagamento");
  }
}

TEST(PluginLibraryTest, LoadFailureIsReported) {
  EXPECT_THROW(PluginLibrary("/nonexistent/libnothing.so"), PluginError);
}

}  // namespace
}  // namespace zumar::host
