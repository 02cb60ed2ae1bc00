// The payment-order list on the demo enlarged by the volume fixture at
// N = 5,000, on SQLite and on the tests' private PostgreSQL cluster, beside
// its own statement read straight from the engine: the list shown (every
// order of the first company) with its first page drawn, and scrolled a page
// at a time. The screen should cost at most twice the direct reading
// (`vezes_direto`).

#include <benchmark/benchmark.h>

#include <string>

#include "erp/ErpDatabase.h"
#include "erp/testing/ListaVolume.h"
#include "erp/testing/MedeLista.h"
#include "framework/Pesquisa/PesquisasGlobais.h"
#include "framework/U_ZUMAR.h"
#include "payorders/U_OrdemPagamento.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedUser.h"

namespace {

using namespace zumar;
using erp::testing::kLinhasPagina;

constexpr int kVolume = 5000;

class Tela {
 public:
  explicit Tela(erp::ErpDatabase& banco) : descritor_(banco.Descriptor()) {
    database_.SetConnection(&descritor_);
    CriaPesquisasGlobais(&Application());
  }
  ~Tela() {
    Libera();
    LiberaPesquisasGlobais();
    Application().Reset();
    database_.SetConnection(nullptr);
  }
  TF_OrdemPagamento& Nova() {
    Libera();
    lista_ = Create<TF_OrdemPagamento>(&Application());
    return *lista_;
  }
  TF_OrdemPagamento& Lista() { return *lista_; }

 private:
  void Libera() {
    if (lista_ != nullptr) Free(lista_);
    lista_ = nullptr;
  }
  ZumarConnection descritor_;
  TDatabase database_{kDataBase};
  ScriptedUser usuario_;
  TF_OrdemPagamento* lista_ = nullptr;
};

erp::ErpDatabase* Banco(benchmark::State& state) {
  std::string motivo;
  erp::ErpDatabase* banco =
      erp::testing::BancoDeVolume(static_cast<int>(state.range(0)), kVolume, motivo);
  if (banco == nullptr) state.SkipWithError(motivo.c_str());
  return banco;
}

void BM_ListaOrdensMostrada(benchmark::State& state) {
  erp::ErpDatabase* banco = Banco(state);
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
  erp::ErpDatabase* banco = Banco(state);
  if (banco == nullptr) return;
  Tela tela(*banco);
  tela.Nova().Show();
  erp::testing::MedePaginas(state, *tela.Lista().MainTable, kLinhasPagina, [&](int primeira) {
    TcxGridDBBandedTableView& view = *tela.Lista().cxGridPrincipalDBBTV;
    erp::testing::DesenhaPagina(view, primeira);
    view.SetFocusedRecordIndex(primeira);
  });
}

void Motores(benchmark::internal::Benchmark* b) {
  b->ArgName("motor")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();
}
BENCHMARK(BM_ListaOrdensMostrada)->Apply(Motores);
BENCHMARK(BM_ListaOrdensPagina)->Apply(Motores);

}  // namespace
