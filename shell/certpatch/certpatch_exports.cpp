// The exports of certpatch: the database hand-over, shut-down, the payment
// orders and the 38 print entry points, each handing the host's form to the
// routine of its plant.

#include <cstdint>

#include "shell/certpatch/RotinasImpressao.h"
#include "zumar/exports.h"

#define ZUMAR_EXPORT extern "C" __attribute__((visibility("default")))

ZUMAR_EXPORT void DBSync(std::int32_t, void*, std::int32_t) {}

ZUMAR_EXPORT void LibExit() {}

ZUMAR_EXPORT void Ex_F_OrdemPagamento(void*, std::uint8_t) {}

// Each print entry point hands the host's form reference, unchanged, to the
// routine of its row; nothing is done before or after it.
#define ZUMAR_DEFINE_PRINT_EXPORT(name, form_class, routine) \
  ZUMAR_EXPORT void name(zumar::form_class*& form) {         \
    zumar::certpatch::Imprime(#name, form);                  \
  }
ZUMAR_PRINT_EXPORTS(ZUMAR_DEFINE_PRINT_EXPORT)
#undef ZUMAR_DEFINE_PRINT_EXPORT
