// The cost of the dialect on PostgreSQL: a translated SELECT run through the
// engine against the same query written by hand for the server and run
// through libpq, and a translation served from the engine's cache. The
// server is the tests' private cluster.

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <memory>
#include <string>

#include "platform/db/Postgres.h"
#include "platform/db/tests/PgCluster.h"

namespace {

using namespace zumar;

// Two ways into one database: the engine for translated statements and a plain libpq connection
// for the handwritten one, so both read the same rows.
struct Server {
  std::string connection_string;
  std::unique_ptr<db::Engine> engine;
  PGconn* plain = nullptr;
};

// Built once, on the first call, and shared by the benchmarks below. Without a cluster the null
// result is kept too, and each caller skips itself with the cluster's reason.
Server* WithRows() {
  static std::unique_ptr<Server> server = []() -> std::unique_ptr<Server> {
    testing::PgCluster* cluster = testing::PgCluster::Get();
    if (cluster == nullptr) return nullptr;
    auto made = std::make_unique<Server>();
    made->connection_string = cluster->NewDatabase();
    made->engine = db::OpenPostgres(made->connection_string);
    // The names are quoted because PostgreSQL folds unquoted ones to lower case. VALOR cycles
    // through 0 to 1498.5, so a minimum of 100 drops remainders 0 to 66 (66 * 1.5 = 99) and keeps
    // 933 rows of each 1000, 93,300 in all. Every third OBSERVACAO is NULL, which gives NVL
    // something to replace, and ANALYZE gives the planner statistics before the first run.
    made->engine->ExecDirect(
        "CREATE SCHEMA \"ZUMAR_FIN\"; CREATE TABLE \"ZUMAR_FIN\".\"TITULO_PAGAR\" "
        "(\"SEQUENCIAL_TITULO_PAGAR\" numeric(10), \"NUMERO_TITULO\" varchar(20), \"VALOR\" "
        "numeric(15,2), \"DATA_VENCIMENTO\" timestamp(0), \"OBSERVACAO\" varchar(60)); "
        "INSERT INTO \"ZUMAR_FIN\".\"TITULO_PAGAR\" SELECT i, 'T' || i, (i % 1000) * 1.5, "
        "timestamp '2024-01-01' + (i % 365) * interval '1 day', CASE WHEN i % 3 = 0 THEN NULL "
        "ELSE 'obs' END FROM generate_series(1, 100000) AS i; ANALYZE");
    made->plain = PQconnectdb(made->connection_string.c_str());
    return made;
  }();
  return server.get();
}

constexpr const char* kOracle =
    "SELECT T.SEQUENCIAL_TITULO_PAGAR, NVL(T.OBSERVACAO, '-') OBSERVACAO, T.VALOR, "
    "T.DATA_VENCIMENTO "
    "FROM ZUMAR_FIN.TITULO_PAGAR T WHERE T.VALOR > :MINIMO AND T.NUMERO_TITULO LIKE 'T%' "
    "ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR";

// The same query as one would write it for the server with Oracle's meaning
// (NULLs last), to compare against.
constexpr const char* kByHand =
    "SELECT \"SEQUENCIAL_TITULO_PAGAR\", COALESCE(\"OBSERVACAO\", '-') AS \"OBSERVACAO\", "
    "\"VALOR\", \"DATA_VENCIMENTO\" FROM \"ZUMAR_FIN\".\"TITULO_PAGAR\" WHERE \"VALOR\" > $1 "
    "AND \"NUMERO_TITULO\" LIKE 'T%' ORDER BY \"DATA_VENCIMENTO\" NULLS LAST, "
    "\"SEQUENCIAL_TITULO_PAGAR\" NULLS LAST";

// Translation sits inside the timed loop, so the figure covers translating, opening and stepping
// through all rows.
void BM_PostgresTranslatedSelect(benchmark::State& state) {
  Server* server = WithRows();
  if (server == nullptr) return state.SkipWithError(testing::PgCluster::Reason().c_str());
  const std::vector<db::SqlValue> minimum = {100.0};
  db::SqlValue value;
  for (auto _ : state) {
    auto statement = server->engine->Translate(kOracle);
    auto cursor = server->engine->Open(*statement, minimum, kOracle);
    std::int64_t rows = 0;
    while (cursor->Step()) {
      cursor->Read(1, value);
      benchmark::DoNotOptimize(value);
      ++rows;
    }
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_PostgresTranslatedSelect)->Unit(benchmark::kMillisecond);

void BM_PostgresHandWrittenSelect(benchmark::State& state) {
  Server* server = WithRows();
  if (server == nullptr) return state.SkipWithError(testing::PgCluster::Reason().c_str());
  // Sent as text with no declared type; the server infers it from the comparison with VALOR. It
  // must stay equal to the minimum of the translated benchmark, or the two would select different
  // rows.
  const char* minimum[] = {"100"};
  for (auto _ : state) {
    PGresult* result =
        PQexecParams(server->plain, kByHand, 1, nullptr, minimum, nullptr, nullptr, 0);
    const int rows = PQntuples(result);
    // Declared outside the row loop so its buffer is reused from row to row.
    std::string value;
    for (int row = 0; row < rows; ++row) {
      // libpq counts columns from 0, so 1 is OBSERVACAO.
      value.assign(PQgetvalue(result, row, 1),
                   static_cast<std::size_t>(PQgetlength(result, row, 1)));
      benchmark::DoNotOptimize(value);
    }
    // Each run holds its whole result in memory until this call.
    PQclear(result);
  }
}
BENCHMARK(BM_PostgresHandWrittenSelect)->Unit(benchmark::kMillisecond);

void BM_PostgresCachedTranslation(benchmark::State& state) {
  Server* server = WithRows();
  if (server == nullptr) return state.SkipWithError(testing::PgCluster::Reason().c_str());
  // Translates once before timing starts, so the loop measures repeat requests only.
  server->engine->Translate(kOracle);
  for (auto _ : state) benchmark::DoNotOptimize(server->engine->Translate(kOracle));
}
BENCHMARK(BM_PostgresCachedTranslation);

}  // namespace
