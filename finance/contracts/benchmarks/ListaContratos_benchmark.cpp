// The contract list on the demo enlarged by the volume fixture at N = 5,000,
// on SQLite and on the tests' private PostgreSQL cluster, beside its own
// statement read straight from the engine: the list shown (its last 30 days)
// and searched over the fixture's two years, each with its first page drawn,
// and the two years' list scrolled a page at a time. The screen should cost
// at most twice the direct reading (`vezes_direto`).

#include <benchmark/benchmark.h>

#include <string>

#include "erp/ErpDatabase.h"
#include "erp/testing/ListaVolume.h"
#include "erp/testing/MedeLista.h"
#include "finance/contracts/U_ContratoCambio.h"
#include "framework/Pesquisa/PesquisasGlobais.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/TDateTime.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/User.h"

namespace {

using namespace zumar;
using erp::testing::kLinhasPagina;

constexpr int kVolume = 5000;

// The list of one engine's enlarged demo, with the pieces every screen needs
// around it, for one benchmark.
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
  TF_ContratoCambio& Nova() {
    Libera();
    lista_ = Create<TF_ContratoCambio>(&Application());
    return *lista_;
  }
  TF_ContratoCambio& Lista() { return *lista_; }
  // Every contract of the fixture's two years, by issue date.
  TQuery& DoisAnos() {
    lista_->edtDataInicial->SetDate(EncodeDate(2025, 1, 1));
    lista_->edtDataFinal->SetDate(EncodeDate(2026, 12, 31));
    user::Click(lista_->B_Localiza);
    return *lista_->MainTable;
  }

 private:
  void Libera() {
    if (lista_ != nullptr) Free(lista_);
    lista_ = nullptr;
  }
  ZumarConnection descritor_;
  TDatabase database_{kDataBase};
  ScriptedUser usuario_;
  TF_ContratoCambio* lista_ = nullptr;
};

erp::ErpDatabase* Banco(benchmark::State& state) {
  std::string motivo;
  erp::ErpDatabase* banco =
      erp::testing::BancoDeVolume(static_cast<int>(state.range(0)), kVolume, motivo);
  if (banco == nullptr) state.SkipWithError(motivo.c_str());
  return banco;
}

void BM_ListaContratosMostrada(benchmark::State& state) {
  erp::ErpDatabase* banco = Banco(state);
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
  erp::ErpDatabase* banco = Banco(state);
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
  erp::ErpDatabase* banco = Banco(state);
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

void Motores(benchmark::internal::Benchmark* b) {
  b->ArgName("motor")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();
}
BENCHMARK(BM_ListaContratosMostrada)->Apply(Motores);
BENCHMARK(BM_ListaContratosDoisAnos)->Apply(Motores);
BENCHMARK(BM_ListaContratosPagina)->Apply(Motores);

}  // namespace
