// What a workstation's start costs the server: `zumar-host open finpatch
// --pg` on the demo, up to the contract list and closed by a one-line
// script, beside a bare session (connect, one read, close). The cost is the
// CPU time the kernel accounted to the session's server process, counted
// once that process has ended: cpu_servidor_ms per run. The target: a
// station's start at most 50 ms of the server's CPU.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "erp/testing/ErpDb.h"
#include "host/testing/ScriptedRun.h"
#include "platform/db/tests/PgCluster.h"

namespace zumar::host {
namespace {

using erp::testing::ErpDb;
using zumar::testing::EngineKind;
using zumar::testing::PgCluster;

// The demo on the tests' cluster, with autovacuum's workers stopped: the
// only processes that end while a run is measured are the run's own.
const ErpDb* Demo() {
  static std::unique_ptr<ErpDb> demo = []() -> std::unique_ptr<ErpDb> {
    std::string reason;
    if (!ErpDb::Available(EngineKind::PostgreSQL, reason)) return nullptr;
    auto made = std::make_unique<ErpDb>(EngineKind::PostgreSQL);
    PGconn* connection = PQconnectdb(made->ConnectionString().c_str());
    PQclear(PQexec(connection, "ALTER SYSTEM SET autovacuum = off"));
    PQclear(PQexec(connection, "SELECT pg_reload_conf()"));
    PQfinish(connection);
    return made;
  }();
  return demo.get();
}

template <typename Run>
void CpuDoServidor(benchmark::State& state, Run&& run) {
  const ErpDb* demo = Demo();
  if (demo == nullptr) {
    state.SkipWithError(PgCluster::Reason().c_str());
    return;
  }
  PgCluster& cluster = *PgCluster::Get();
  double segundos = 0;
  for (auto _ : state) {
    const std::size_t vivos = cluster.ServerProcesses();
    const double antes = cluster.EndedProcessesCpuSeconds();
    if (!run(demo->ConnectionString())) {
      state.SkipWithError("a sessão falhou");
      return;
    }
    // The session's process ends after its client closes; the server then
    // waits for it, and only then does the kernel count its time.
    state.PauseTiming();
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (cluster.ServerProcesses() > vivos && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    segundos += cluster.EndedProcessesCpuSeconds() - antes;
    state.ResumeTiming();
  }
  state.counters["cpu_servidor_ms"] = segundos * 1000 / static_cast<double>(state.iterations());
}

void BM_SessaoVazia(benchmark::State& state) {
  CpuDoServidor(state, [](const std::string& servidor) {
    PGconn* connection = PQconnectdb(servidor.c_str());
    PGresult* result = PQexec(connection, "SELECT 1");
    const bool lida = PQresultStatus(result) == PGRES_TUPLES_OK;
    PQclear(result);
    PQfinish(connection);
    return lida;
  });
}
BENCHMARK(BM_SessaoVazia)->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_InicioDaEstacao(benchmark::State& state) {
  CpuDoServidor(state, [](const std::string& servidor) {
    // As a workstation opens it: no other day for the server's clock.
    return RunScript({"finpatch", "--pg", servidor}, "click B_Sair\n").code == 0;
  });
}
BENCHMARK(BM_InicioDaEstacao)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zumar::host
