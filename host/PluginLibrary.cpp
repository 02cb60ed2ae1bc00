/*
 * Loads a plug-in, hands out its entry points by name and lists the names each known library must
 * offer. Use an address only while its PluginLibrary lives: the destructor closes the handle.
 */
#include "host/PluginLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

#include "zumar/exports.h"

namespace zumar::host {

PluginLibrary::PluginLibrary(const std::filesystem::path& path) : path_(path) {
  // RTLD_NOW makes an unresolved function fail here, not at its first call; RTLD_LOCAL keeps the
  // symbols out of later libraries' lookups.
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* why = dlerror();
    throw PluginError("cannot load " + path.string() + ": " + (why ? why : "unknown error"));
  }
}

PluginLibrary::~PluginLibrary() {
  if (handle_ != nullptr) dlclose(handle_);
}

void* PluginLibrary::Find(std::string_view name) const {
  // dlsym needs a terminated string, which a string_view need not be.
  return dlsym(handle_, std::string(name).c_str());
}

void* PluginLibrary::Resolve(std::string_view name) const {
  void* address = Find(name);
  if (address == nullptr) {
    throw PluginError(path_.filename().string() + " does not export " + std::string(name));
  }
  return address;
}

const std::vector<std::string>& ExpectedExports(std::string_view library) {
  static const std::vector<std::string> finpatch = {"DBSync", "LibExit", "Ex_F_ContratoCambio"};
  static const std::vector<std::string> certpatch = [] {
    std::vector<std::string> names = {"DBSync", "LibExit", "Ex_F_OrdemPagamento"};
// Keeps just the first argument of each list entry, as text.
#define ZUMAR_EXPORT_NAME(name, form_class, routine) names.emplace_back(#name);
    ZUMAR_PRINT_EXPORTS(ZUMAR_EXPORT_NAME)
#undef ZUMAR_EXPORT_NAME
    return names;
  }();
  if (library == "finpatch") return finpatch;
  if (library == "certpatch") return certpatch;
  throw PluginError("unknown library: " + std::string(library));
}

std::filesystem::path PluginBesideExecutable(std::string_view library) {
  // "finpatch" gives libfinpatch.so in the executable's folder, or in the current one when the
  // link cannot be read.
  std::error_code error;
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  auto folder = error ? std::filesystem::current_path() : self.parent_path();
  return folder / ("lib" + std::string(library) + ".so");
}

}  // namespace zumar::host
