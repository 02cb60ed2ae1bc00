// The payable list on the demo enlarged by the volume fixture at N = 5,000
// (50,000 payables), on SQLite and on the tests' private PostgreSQL cluster,
// beside its own statement read straight from the engine: the list shown (the
// open payables of every company, as it opens) with its first page drawn, and
// scrolled a page at a time. The screen should cost at most 1.5 times the
// direct reading (`vezes_direto`); on the server, the session's CPU per list
// shown is reported beside it (`cpu_servidor_ms`, `cpu_servidor_direto_ms`).

#include <benchmark/benchmark.h>

#include "erp/ErpDatabase.h"
#include "erp/testing/MedeLista.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "framework/testing/TelaDeLista.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Grids.h"

namespace {

using namespace zumar;
using erp::testing::kLinhasPagina;

constexpr int kVolume = 5000;

// The payable list, kept in its global instance as the screen expects.
class Tela : public testing::TelaDeLista<TF_Titulo_Pagar> {
 public:
  explicit Tela(erp::ErpDatabase& banco) : TelaDeLista(banco, &F_Titulo_Pagar) {}
  // The rows of the page that starts at `primeira`, each column as the grid paints it.
  void DesenhaPagina(int primeira) {
    TQuery& q = *Lista().Q_TituloPagar;
    TDBGrid& grade = *Lista().DBGrid1;
    const int volta = q.RecNo();
    for (int r = primeira; r < primeira + kLinhasPagina && r < q.RecordCount(); ++r) {
      q.SetRecNo(r + 1);
      for (int c = 0; c < grade.ColumnCount(); ++c) grade.DrawCell(c, false);
    }
    q.SetRecNo(volta);
  }
};

void BM_ListaTitulosMostrada(benchmark::State& state) {
  erp::ErpDatabase* banco = erp::testing::BancoDoMotor(state, kVolume);
  if (banco == nullptr) return;
  Tela tela(*banco);
  erp::testing::MedeMostrada(
      state, [&] { tela.Nova(); },
      [&]() -> TQuery& {
        tela.Lista().Show();
        tela.DesenhaPagina(0);
        return *tela.Lista().Q_TituloPagar;
      },
      banco);
}

void BM_ListaTitulosPagina(benchmark::State& state) {
  erp::ErpDatabase* banco = erp::testing::BancoDoMotor(state, kVolume);
  if (banco == nullptr) return;
  Tela tela(*banco);
  tela.Nova().Show();
  TQuery& q = *tela.Lista().Q_TituloPagar;
  erp::testing::MedePaginas(state, q, kLinhasPagina, [&](int primeira) {
    tela.DesenhaPagina(primeira);
    q.SetRecNo(primeira + 1);
  });
}

BENCHMARK(BM_ListaTitulosMostrada)->Apply(erp::testing::Motores);
BENCHMARK(BM_ListaTitulosPagina)->Apply(erp::testing::Motores);

}  // namespace
