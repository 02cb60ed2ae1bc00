// The contract list on the demo enlarged by the volume fixture at N = 5,000,
// on SQLite and on the tests' private PostgreSQL cluster, beside its own
// statement read straight from the engine: the list shown (its last 30 days)
// and searched over the fixture's two years, each with its first page drawn,
// and the two years' list scrolled a page at a time. The screen should cost
// at most twice the direct reading (`vezes_direto`).

#include <benchmark/benchmark.h>

#include "erp/ErpDatabase.h"
#include "erp/testing/MedeLista.h"
#include "finance/contracts/U_ContratoCambio.h"
#include "framework/testing/TelaDeLista.h"
#include "platform/base/TDateTime.h"
#include "platform/db/TQuery.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/User.h"

namespace {

using namespace zumar;
using erp::testing::kLinhasPagina;

constexpr int kVolume = 5000;

// The contract list, which also searches the fixture's two years.
class Tela : public testing::TelaDeLista<TF_ContratoCambio> {
 public:
  using TelaDeLista::TelaDeLista;
  // Every contract of the fixture's two years, by issue date.
  TQuery& DoisAnos() {
    Lista().edtDataInicial->SetDate(EncodeDate(2025, 1, 1));
    Lista().edtDataFinal->SetDate(EncodeDate(2026, 12, 31));
    user::Click(Lista().B_Localiza);
    return *Lista().MainTable;
  }
};

void BM_ListaContratosMostrada(benchmark::State& state) {
  erp::ErpDatabase* banco = erp::testing::BancoDoMotor(state, kVolume);
  if (banco == nullptr) return;
  Tela tela(*banco);
  erp::testing::MedeMostrada(
      state, [&] { tela.Nova(); },
      [&]() -> TQuery& {
        tela.Lista().Show();
        erp::testing::DesenhaPagina(*tela.Lista().grdContratoCambioDBTV, 0);
        return *tela.Lista().MainTable;
      });
}

void BM_ListaContratosDoisAnos(benchmark::State& state) {
  erp::ErpDatabase* banco = erp::testing::BancoDoMotor(state, kVolume);
  if (banco == nullptr) return;
  Tela tela(*banco);
  tela.Nova().Show();
  erp::testing::MedeMostrada(
      state, [] {},
      [&]() -> TQuery& {
        TQuery& q = tela.DoisAnos();
        erp::testing::DesenhaPagina(*tela.Lista().grdContratoCambioDBTV, 0);
        return q;
      });
}

void BM_ListaContratosPagina(benchmark::State& state) {
  erp::ErpDatabase* banco = erp::testing::BancoDoMotor(state, kVolume);
  if (banco == nullptr) return;
  Tela tela(*banco);
  tela.Nova().Show();
  TQuery& q = tela.DoisAnos();
  erp::testing::MedePaginas(state, q, kLinhasPagina, [&](int primeira) {
    TcxGridDBTableView& view = *tela.Lista().grdContratoCambioDBTV;
    erp::testing::DesenhaPagina(view, primeira);
    view.SetFocusedRecordIndex(primeira);
  });
}

BENCHMARK(BM_ListaContratosMostrada)->Apply(erp::testing::Motores);
BENCHMARK(BM_ListaContratosDoisAnos)->Apply(erp::testing::Motores);
BENCHMARK(BM_ListaContratosPagina)->Apply(erp::testing::Motores);

}  // namespace
