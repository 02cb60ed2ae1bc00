// The contract list on the demo enlarged by the volume fixture at N = 5,000,
// on SQLite and on the tests' private PostgreSQL cluster, beside its own
// statement read straight from the engine: the list shown (its last 30 days)
// and searched over the fixture's two years, each with its first page drawn,
// and the two years' list scrolled a page at a time. The screen should cost
// at most twice the direct reading (`vezes_direto`). The two years' listing
// opened in its preview, its first page drawn, at N = 20,000 (some 500
// pages): a person should see the page at once.

#include <benchmark/benchmark.h>

#include <chrono>

#include "erp/ErpDatabase.h"
#include "erp/testing/MedeLista.h"
#include "finance/contracts/U_ContratoCambio.h"
#include "framework/Preview/U_Preview.h"
#include "framework/testing/TelaDeLista.h"
#include "platform/base/TDateTime.h"
#include "platform/db/TQuery.h"
#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/User.h"

namespace {

using namespace zumar;
using erp::testing::kLinhasPagina;

constexpr int kVolume = 5000;
constexpr int kVolumeListagem = 20000;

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

// The preview's viewer as the window opens it: the listing laid out and its
// first page drawn at the window's size; `ultima_ms`, going on to the last
// page and drawing it.
void BM_PreviaListagemContratos(benchmark::State& state) {
  erp::ErpDatabase* banco = erp::testing::BancoDoMotor(state, kVolumeListagem);
  if (banco == nullptr) return;
  Tela tela(*banco);
  tela.Nova().Show();
  tela.DoisAnos();
  int paginas = 0;
  double ultima = 0;
  const auto anterior = report::SetPreviewHandler([&](report::Report& relatorio) {
    Owned<TF_Preview> previa = CreateOwned<TF_Preview>();
    previa->ppViewer1->SetReport(&relatorio);
    previa->ppViewer1->PrintToDevices();
    benchmark::DoNotOptimize(previa->ppViewer1->Picture(1024, 700).size());
    paginas = previa->ppViewer1->PageCount();
    const auto inicio = std::chrono::steady_clock::now();
    previa->ppViewer1->LastPage();
    benchmark::DoNotOptimize(previa->ppViewer1->Picture(1024, 700).size());
    ultima += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio)
                  .count();
  });
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    const double antes = ultima;
    user::Click(tela.Lista().B_Print);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count() -
        (ultima - antes) / 1000);
  }
  report::SetPreviewHandler(anterior);
  state.counters["paginas"] = paginas;
  state.counters["ultima_ms"] = ultima / static_cast<double>(state.iterations());
}

BENCHMARK(BM_ListaContratosMostrada)->Apply(erp::testing::Motores);
BENCHMARK(BM_ListaContratosDoisAnos)->Apply(erp::testing::Motores);
BENCHMARK(BM_ListaContratosPagina)->Apply(erp::testing::Motores);
BENCHMARK(BM_PreviaListagemContratos)
    ->ArgName("motor")
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
