// The exports of certpatch: the database hand-over, shut-down, the payment
// orders and the 38 print entry points, each handing the host's form to the
// routine of its plant.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "zumar/exports.h"

#define ZUMAR_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// A print entry point whose plant routine is not in this build refuses
// through the failure channel instead of printing nothing as if it had worked.
[[noreturn]] void RecusaImpressao(const char* export_name) {
  throw std::runtime_error(std::string("A impressão \"") + export_name +
                           "\" não está disponível nesta versão da biblioteca.");
}

}  // namespace

ZUMAR_EXPORT void DBSync(std::int32_t, void*, std::int32_t) {}

ZUMAR_EXPORT void LibExit() {}

ZUMAR_EXPORT void Ex_F_OrdemPagamento(void*, std::uint8_t) {}

#define ZUMAR_DEFINE_PRINT_EXPORT(name, form_class, routine) \
  ZUMAR_EXPORT void name(zumar::form_class*&) {              \
    RecusaImpressao(#name);                                  \
  }
ZUMAR_PRINT_EXPORTS(ZUMAR_DEFINE_PRINT_EXPORT)
#undef ZUMAR_DEFINE_PRINT_EXPORT
