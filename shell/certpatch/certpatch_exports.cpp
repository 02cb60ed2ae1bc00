// The exports of certpatch: the database hand-over, shut-down, the payment
// orders and the 38 print entry points, each handing the host's form to the
// routine of its plant. The start-up runs when the host loads the library.

#include <cstdint>
#include <span>

#include "framework/Pesquisa/PesquisasGlobais.h"
#include "payorders/U_OrdemPagamento.h"
#include "platform/ui/Application.h"
#include "shell/certpatch/RotinasImpressao.h"
#include "shell/common/Biblioteca.h"
#include "zumar/exports.h"

#define ZUMAR_EXPORT extern "C" __attribute__((visibility("default")))

namespace zumar {
namespace {

// The global dialogs of this library, in the order they are created and freed.
constexpr JanelaGlobal kDialogos[] = {
    {CriaPesquisasGlobais, LiberaPesquisasGlobais},
    {CriaPesquisaGlobalXE, LiberaPesquisaGlobalXE},
};
std::span<const JanelaGlobal> Dialogos() {
  return kDialogos;
}

// The library's start block, run once the load-time code of every unit has run.
struct Carga {
  Carga() { LibInit(Dialogos()); }
};
const Carga carga;

}  // namespace

// The list the entry point opened last; each list reaches its own rows
// through its own detail, never through this.
TF_OrdemPagamento* F_OrdemPagamento = nullptr;

}  // namespace zumar

ZUMAR_EXPORT void DBSync(std::int32_t, void* DatabaseHandle, std::int32_t) {
  zumar::DBSync(static_cast<const ZumarConnection*>(DatabaseHandle));
}

ZUMAR_EXPORT void LibExit() {
  zumar::LibExit(zumar::Dialogos());
}

ZUMAR_EXPORT void Ex_F_OrdemPagamento(void*, std::uint8_t Modal) {
  using namespace zumar;
  F_OrdemPagamento = Create<TF_OrdemPagamento>(&Application());
  MostraTela(F_OrdemPagamento, Modal != 0);
}

// Each print entry point hands the host's form reference, unchanged, to the
// routine of its row; nothing is done before or after it.
#define ZUMAR_DEFINE_PRINT_EXPORT(name, form_class, routine) \
  ZUMAR_EXPORT void name(zumar::form_class*& form) {         \
    zumar::certpatch::Imprime(#name, form);                  \
  }
ZUMAR_PRINT_EXPORTS(ZUMAR_DEFINE_PRINT_EXPORT)
#undef ZUMAR_DEFINE_PRINT_EXPORT
