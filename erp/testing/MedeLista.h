#pragma once
// The list benchmarks' measure: a list screen on the enlarged demo beside its
// own statement read straight from the engine, in the same run, the two taken
// in turn at every iteration so that the machine's load weighs on both alike.
// The iteration's time is the screen's; `vezes_direto` is the screen's time
// over the direct reading's, `direto_ms` the direct reading's own.
//
//   MedeMostrada(state, [&] { ...a new list, not yet shown... },
//                [&]() -> TQuery& { ...show it and draw its first page...;
//                                   return *lista->MainTable; });
//   MedePaginas(state, *lista->MainTable, kLinhasPagina,
//               [&](int primeira) { ...draw the page that starts there... });
//
// Header only: the benchmark programs link Google Benchmark, the test
// support does not.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "erp/testing/ListaVolume.h"
#include "platform/db/TQuery.h"
#include "platform/ui/CxGrid.h"

namespace zumar::erp::testing {

// The rows a grid shows at once on a common screen.
inline constexpr int kLinhasPagina = 25;

// The enlarged demo of the benchmark's engine (its first argument, see
// Motores), N = `volume`; nullptr, the run marked skipped with the reason,
// where the engine cannot run here.
inline ErpDatabase* BancoDoMotor(benchmark::State& state, int volume) {
  std::string motivo;
  ErpDatabase* banco = BancoDeVolume(static_cast<int>(state.range(0)), volume, motivo);
  if (banco == nullptr) state.SkipWithError(motivo.c_str());
  return banco;
}

// Each list benchmark on both engines: motor 0 SQLite, 1 the private cluster.
inline void Motores(benchmark::internal::Benchmark* b) {
  b->ArgName("motor")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();
}

// Draws the rows of a grid view's page as the screen shows them: each visible
// column's text of each record from `primeira` in the view's order.
inline void DesenhaPagina(TcxCustomGridTableView& view, int primeira, int linhas = kLinhasPagina) {
  const std::vector<int> registros = view.ViewRecords();
  std::size_t tamanho = 0;
  for (int i = primeira; i < primeira + linhas && i < static_cast<int>(registros.size()); ++i)
    for (int c = 0; c < view.ColumnCount(); ++c)
      if (view.Columns(c)->Visible)
        tamanho += view.DisplayText(registros[static_cast<std::size_t>(i)], c).size();
  benchmark::DoNotOptimize(tamanho);
}

namespace detalhe {
template <typename Acao>
double Segundos(Acao&& acao) {
  const auto inicio = std::chrono::steady_clock::now();
  acao();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

inline void Relata(benchmark::State& state, double tela, double direto, std::int64_t linhas,
                   double cpu_tela = 0, double cpu_direto = 0) {
  if (state.iterations() == 0) return;
  const double n = static_cast<double>(state.iterations());
  // The server's own CPU per list (its session's process), where there is a server.
  if (cpu_tela > 0 || cpu_direto > 0) {
    state.counters["cpu_servidor_ms"] = 1000.0 * cpu_tela / n;
    state.counters["cpu_servidor_direto_ms"] = 1000.0 * cpu_direto / n;
  }
  state.counters["direto_ms"] = 1000.0 * direto / n;
  if (direto > 0) state.counters["vezes_direto"] = tela / direto;
  state.counters["linhas"] = static_cast<double>(linhas);
}
}  // namespace detalhe

// `prepara`, not timed, makes the list ready to be shown; `mostra` shows it
// (or searches it again) and draws its first page, returning the query whose
// rows it shows. The reference opens that query's statement with the values
// it was opened with and reads every row.
// With `banco`, the server's CPU for each (its session's) is reported too.
template <typename Prepara, typename Mostra>
void MedeMostrada(benchmark::State& state, Prepara prepara, Mostra mostra,
                  ErpDatabase* banco = nullptr) {
  double tela = 0;
  double direto = 0;
  double cpu_tela = 0;
  double cpu_direto = 0;
  const auto cpu = [&] { return banco != nullptr ? CpuDaSessao(*banco) : 0.0; };
  std::int64_t linhas = 0;
  std::unique_ptr<LeituraDireta> direta;
  for (auto _ : state) {
    prepara();
    TQuery* query = nullptr;
    double antes = cpu();
    const double t = detalhe::Segundos([&] { query = &mostra(); });
    cpu_tela += cpu() - antes;
    state.SetIterationTime(t);
    tela += t;
    if (!direta) direta = std::make_unique<LeituraDireta>(*query);
    antes = cpu();
    direto += detalhe::Segundos([&] { linhas = direta->Le(); });
    cpu_direto += cpu() - antes;
    if (linhas != query->RecordCount()) {
      state.SkipWithError("a leitura direta não deu as linhas da lista");
      return;
    }
  }
  detalhe::Relata(state, tela, direto, linhas, cpu_tela, cpu_direto);
}

// `pagina(primeira)` draws the page of the open list that starts at row
// `primeira` (0-based); the pages follow each other to the end and start
// again. The reference reads the same number of rows from the statement kept
// open, opening it again after its end.
template <typename Pagina>
void MedePaginas(benchmark::State& state, TQuery& query, int linhasPorPagina, Pagina pagina) {
  LeituraDireta direta(query);
  const int total = query.RecordCount();
  double tela = 0;
  double direto = 0;
  int primeira = 0;
  for (auto _ : state) {
    const double t = detalhe::Segundos([&] { pagina(primeira); });
    state.SetIterationTime(t);
    tela += t;
    direto += detalhe::Segundos([&] {
      if (direta.LePagina(linhasPorPagina) == 0) direta.LePagina(linhasPorPagina);
    });
    primeira += linhasPorPagina;
    if (primeira >= total) primeira = 0;
  }
  detalhe::Relata(state, tela, direto, total);
}

}  // namespace zumar::erp::testing
