#pragma once
// A text dump of a pair of registries, for review: the calls per contract
// unit, the totals, the interfaces, the type entries counted per namespace and
// kind, and one line per type entry with its item elements.
// Only reads the registries; throws nothing but std::bad_alloc.

#include <string>

#include "platform/soap/Registry.h"

namespace zumar::soap {

std::string DumpRegistries(const Registries& registries);

std::string_view EntryKindWord(TRemotableClassRegistry::EntryKind kind);

}  // namespace zumar::soap
