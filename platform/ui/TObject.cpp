/*
 * Turns the runtime type of an object into the short class name the component model reports.
 * ClassName passes the dynamic type to ClassNameOf, which demangles it once, strips the namespaces
 * and keeps the result in a cache shared by all callers under a mutex.
 */
#include "platform/ui/TObject.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>

namespace zumar {
namespace {

std::string Unqualified(std::string_view name) {
  // Cut at the last "::" outside template arguments.
  int depth = 0;
  // For "zumar::TGrid<zumar::TRow>" start becomes 7, and the "::" inside the brackets is skipped,
  // leaving "TGrid<zumar::TRow>".
  std::size_t start = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    if (name[i] == '>') --depth;
    if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
  }
  return std::string(name.substr(start));
}

std::string Demangle(const char* mangled) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as deleter. If it fails, the
  // mangled name is used instead.
  std::unique_ptr<char, decltype(&std::free)> text(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return Unqualified(status == 0 && text ? text.get() : mangled);
}

}  // namespace

std::string ClassNameOf(const std::type_info& type) {
  static std::mutex mutex;
  static std::map<std::type_index, std::string> cache;
  std::lock_guard lock(mutex);
  auto [it, inserted] = cache.try_emplace(std::type_index(type));
  // Filled under the same lock that inserted the empty entry, so no other thread reads it
  // unfinished.
  if (inserted) it->second = Demangle(type.name());
  return it->second;
}

std::string TObject::ClassName() const {
  return ClassNameOf(typeid(*this));
}

bool TObject::ClassNameIs(std::string_view name) const {
  const std::string own = ClassName();
  if (own.size() != name.size()) return false;
  for (std::size_t i = 0; i < own.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(own[i])) !=
        std::tolower(static_cast<unsigned char>(name[i])))
      return false;
  return true;
}

}  // namespace zumar
