// The payable list on the demo enlarged by the volume fixture at N = 5,000
// (50,000 payables), on SQLite and on the tests' private PostgreSQL cluster,
// beside its own statement read straight from the engine: the list shown (the
// open payables of every company, as it opens) with its first page drawn, and
// scrolled a page at a time. The screen should cost at most twice the direct
// reading (`vezes_direto`).

#include <benchmark/benchmark.h>

#include <string>

#include "erp/ErpDatabase.h"
#include "erp/testing/ListaVolume.h"
#include "erp/testing/MedeLista.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "framework/Pesquisa/PesquisasGlobais.h"
#include "framework/U_ZUMAR.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grids.h"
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
  TF_Titulo_Pagar& Nova() {
    Libera();
    lista_ = Create<TF_Titulo_Pagar>(&Application());
    F_Titulo_Pagar = lista_;
    return *lista_;
  }
  TF_Titulo_Pagar& Lista() { return *lista_; }
  // The rows of the page that starts at `primeira`, each column as the grid paints it.
  void DesenhaPagina(int primeira) {
    TQuery& q = *lista_->Q_TituloPagar;
    TDBGrid& grade = *lista_->DBGrid1;
    const int volta = q.RecNo();
    for (int r = primeira; r < primeira + kLinhasPagina && r < q.RecordCount(); ++r) {
      q.SetRecNo(r + 1);
      for (int c = 0; c < grade.ColumnCount(); ++c) grade.DrawCell(c, false);
    }
    q.SetRecNo(volta);
  }

 private:
  void Libera() {
    if (lista_ != nullptr) Free(lista_);
    lista_ = nullptr;
    F_Titulo_Pagar = nullptr;
  }
  ZumarConnection descritor_;
  TDatabase database_{kDataBase};
  ScriptedUser usuario_;
  TF_Titulo_Pagar* lista_ = nullptr;
};

erp::ErpDatabase* Banco(benchmark::State& state) {
  std::string motivo;
  erp::ErpDatabase* banco =
      erp::testing::BancoDeVolume(static_cast<int>(state.range(0)), kVolume, motivo);
  if (banco == nullptr) state.SkipWithError(motivo.c_str());
  return banco;
}

void BM_ListaTitulosMostrada(benchmark::State& state) {
  erp::ErpDatabase* banco = Banco(state);
  if (banco == nullptr) return;
  Tela tela(*banco);
  erp::testing::MedeMostrada(
      state, [&] { tela.Nova(); },
      [&]() -> TQuery& {
        tela.Lista().Show();
        tela.DesenhaPagina(0);
        return *tela.Lista().Q_TituloPagar;
      });
}

void BM_ListaTitulosPagina(benchmark::State& state) {
  erp::ErpDatabase* banco = Banco(state);
  if (banco == nullptr) return;
  Tela tela(*banco);
  tela.Nova().Show();
  TQuery& q = *tela.Lista().Q_TituloPagar;
  erp::testing::MedePaginas(state, q, kLinhasPagina, [&](int primeira) {
    tela.DesenhaPagina(primeira);
    q.SetRecNo(primeira + 1);
  });
}

void Motores(benchmark::internal::Benchmark* b) {
  b->ArgName("motor")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();
}
BENCHMARK(BM_ListaTitulosMostrada)->Apply(Motores);
BENCHMARK(BM_ListaTitulosPagina)->Apply(Motores);

}  // namespace
