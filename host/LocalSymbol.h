#pragma once
// Finds a function that a loaded plug-in keeps to itself: one that is in the
// library file's full symbol table but not among its exports (the plug-ins
// export only their contract names). Review tools of the host use it to call
// a library's diagnostic entry points; nothing of the contract goes through
// it.
//
// Errors: returns nullptr when the library is not loaded, the file cannot be
// read or is not a 64-bit ELF file, it has no symbol table (stripped), or the
// symbol is not there.

#include <filesystem>
#include <string_view>

namespace zumar::host {

void* FindLocalSymbol(const std::filesystem::path& library, std::string_view name);

}  // namespace zumar::host
