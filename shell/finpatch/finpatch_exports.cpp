// The exports of finpatch. The start-up, the database hand-over and the
// contract screens grow behind these names.

#include <cstdint>

#include "zumar/exports.h"

#define ZUMAR_EXPORT extern "C" __attribute__((visibility("default")))

ZUMAR_EXPORT void DBSync(std::int32_t, void*, std::int32_t) {}

ZUMAR_EXPORT void LibExit() {}

ZUMAR_EXPORT void Ex_F_ContratoCambio(std::int32_t, std::uint8_t) {}
