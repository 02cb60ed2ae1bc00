// The SOAP dumps a library keeps for the host's soap-dump command: the
// registry dump by default, the operation dump for --methods, the field dump
// for --fields.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "host/LocalSymbol.h"
#include "host/PluginLibrary.h"

namespace zumar::host {
namespace {

using DumpFn = void (*)(void (*)(const char*, void*), void*);

std::vector<std::string> DumpLines(const std::string& library, const char* symbol) {
  PluginLibrary plugin(std::filesystem::path(ZUMAR_BIN_DIR) / ("lib" + library + ".so"));
  const auto dump = reinterpret_cast<DumpFn>(FindLocalSymbol(plugin.path(), symbol));
  std::vector<std::string> lines;
  if (dump == nullptr) return lines;
  dump([](const char* line,
          void* context) { static_cast<std::vector<std::string>*>(context)->emplace_back(line); },
       &lines);
  return lines;
}

bool Holds(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(SoapDumpTest, EachLibraryKeepsBothDumps) {
  for (const char* library : {"finpatch", "certpatch"}) {
    SCOPED_TRACE(library);
    const auto registry = DumpLines(library, "zumar_soap_registry_dump");
    ASSERT_FALSE(registry.empty());
    EXPECT_EQ(registry.front(), "Registration calls per unit, in unit order");
    const auto methods = DumpLines(library, "zumar_soap_method_dump");
    ASSERT_FALSE(methods.empty());
    EXPECT_EQ(methods.front(), "Operations per interface, in declaration order");
    EXPECT_TRUE(Holds(methods,
                      "  WSCargas  ICargas {84AE44A1-D31A-3469-0250-07F89224BC94}  101 "
                      "operations"));
    const auto fields = DumpLines(library, "zumar_soap_field_dump");
    ASSERT_FALSE(fields.empty());
    EXPECT_EQ(fields.front(), "unit WS_CEP: 1 message types, 0 enumerations");
    EXPECT_TRUE(Holds(fields, "unit WSIntegracaoRavex: 31 message types, 0 enumerations"));
    EXPECT_TRUE(Holds(fields, "  programacao.vlPeso: decimal; nillable"));
  }
}

}  // namespace
}  // namespace zumar::host
