// The exports of finpatch: the database hand-over, the shut-down and the
// exchange contracts. The start-up runs when the host loads the library.

#include <cstdint>

#include "finance/contracts/U_ContratoCambio.h"
#include "framework/Pesquisa/PesquisasGlobais.h"
#include "platform/ui/Application.h"
#include "shell/common/Biblioteca.h"
#include "zumar/exports.h"

#define ZUMAR_EXPORT extern "C" __attribute__((visibility("default")))

namespace zumar {
namespace {

// The global dialogs of this library, in the order they are created and
// freed; the search dialog with multiple selection stays with the
// application object.
constexpr JanelaGlobal kDialogos[] = {
    {CriaPesquisasGlobais, LiberaPesquisasGlobais},
    {CriaPesquisaGlobal5Report, nullptr},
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

TF_ContratoCambio* F_ContratoCambio = nullptr;

}  // namespace zumar

ZUMAR_EXPORT void DBSync(std::int32_t, void* DatabaseHandle, std::int32_t) {
  zumar::DBSync(static_cast<const ZumarConnection*>(DatabaseHandle));
}

ZUMAR_EXPORT void LibExit() {
  zumar::LibExit(zumar::Dialogos());
}

ZUMAR_EXPORT void Ex_F_ContratoCambio(std::int32_t, std::uint8_t Modal) {
  using namespace zumar;
  F_ContratoCambio = Create<TF_ContratoCambio>(&Application());
  MostraTela(F_ContratoCambio, Modal != 0);
}
