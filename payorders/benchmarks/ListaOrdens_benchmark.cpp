// The payment-order list on the demo enlarged by the volume fixture at
// N = 5,000, on SQLite and on the tests' private PostgreSQL cluster, beside
// its own statement read straight from the engine: the list shown (every
// order of the first company) with its first page drawn, and scrolled a page
// at a time. The screen should cost at most twice the direct reading
// (`vezes_direto`).

#include <benchmark/benchmark.h>

#include "erp/ErpDatabase.h"
#include "erp/testing/MedeLista.h"
#include "framework/testing/TelaDeLista.h"
#include "payorders/U_OrdemPagamento.h"
#include "platform/db/TQuery.h"

namespace {

using namespace zumar;
using erp::testing::kLinhasPagina;

constexpr int kVolume = 5000;

using Tela = testing::TelaDeLista<TF_OrdemPagamento>;

void BM_ListaOrdensMostrada(benchmark::State& state) {
  erp::ErpDatabase* banco = erp::testing::BancoDoMotor(state, kVolume);
  if (banco == nullptr) return;
  Tela tela(*banco);
  erp::testing::MedeMostrada(
      state, [&] { tela.Nova(); },
      [&]() -> TQuery& {
        tela.Lista().Show();
        erp::testing::DesenhaPagina(*tela.Lista().cxGridPrincipalDBBTV, 0);
        return *tela.Lista().MainTable;
      });
}

void BM_ListaOrdensPagina(benchmark::State& state) {
  erp::ErpDatabase* banco = erp::testing::BancoDoMotor(state, kVolume);
  if (banco == nullptr) return;
  Tela tela(*banco);
  tela.Nova().Show();
  erp::testing::MedePaginas(state, *tela.Lista().MainTable, kLinhasPagina, [&](int primeira) {
    TcxGridDBBandedTableView& view = *tela.Lista().cxGridPrincipalDBBTV;
    erp::testing::DesenhaPagina(view, primeira);
    view.SetFocusedRecordIndex(primeira);
  });
}

BENCHMARK(BM_ListaOrdensMostrada)->Apply(erp::testing::Motores);
BENCHMARK(BM_ListaOrdensPagina)->Apply(erp::testing::Motores);

}  // namespace
