#pragma once
// A plug-in library loaded with dlopen and unloaded when the object goes.
// Resolve() throws PluginError naming the library and the missing export;
// the constructor throws PluginError with dlerror()'s text when loading fails.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zumar::host {

class PluginError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PluginLibrary {
 public:
  explicit PluginLibrary(const std::filesystem::path& path);
  ~PluginLibrary();
  PluginLibrary(const PluginLibrary&) = delete;
  PluginLibrary& operator=(const PluginLibrary&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // The address of an export, or nullptr when the library lacks it.
  void* Find(std::string_view name) const;

  // The address of an export; throws PluginError when it is missing.
  void* Resolve(std::string_view name) const;

  template <typename Fn>
  Fn Resolve(std::string_view name) const {
    return reinterpret_cast<Fn>(Resolve(name));
  }

 private:
  std::filesystem::path path_;
  void* handle_ = nullptr;
};

// The names a library of the system must export, in the contract's order.
const std::vector<std::string>& ExpectedExports(std::string_view library);

// Where a plug-in is found when no path is given: beside the running host.
std::filesystem::path PluginBesideExecutable(std::string_view library);

}  // namespace zumar::host
