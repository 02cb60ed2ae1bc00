#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Where the base reports get the company's logo from: the bytes of the
// picture stored for the current company, or none. By default it is the
// global routine that reads the company row; tests may give their own.
//
// Thread use: the UI thread. Errors: a source may throw; the reports ignore
// whatever it raises (a report never fails for its logo).

namespace zumar {

using LogotipoSource = std::function<std::optional<std::vector<std::uint8_t>>()>;

// Installs the source; returns the one it replaces. An empty source means
// reports print without a logo.
LogotipoSource SetLogotipoSource(LogotipoSource source);
// The logo's bytes from the installed source (none without a source).
std::optional<std::vector<std::uint8_t>> LogotipoEmpresa();

}  // namespace zumar
