// The cost of the dialect: a translated SELECT against the same query written
// by hand for SQLite, and a translation served from the cache.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

#include "platform/db/oracle/Oracle.h"

namespace {

using namespace zumar::oracle;

sqlite3* OpenWithRows() {
  static sqlite3* db = [] {
    sqlite3* d = nullptr;
    sqlite3_open(":memory:", &d);
    Install(d);
    sqlite3_exec(d,
                 "CREATE TABLE ZUMAR_FIN__TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR NUMBER(10), "
                 "NUMERO_TITULO VARCHAR2(20), "
                 "VALOR NUMBER(15,2), DATA_VENCIMENTO DATE, OBSERVACAO VARCHAR2(60));"
                 "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 100000) "
                 "INSERT INTO ZUMAR_FIN__TITULO_PAGAR SELECT I, 'T' || I, (I % 1000) * 1.5, "
                 "date('2024-01-01', '+' || (I % 365) || ' days') || ' 00:00:00', "
                 "CASE WHEN I % 3 = 0 THEN NULL ELSE 'obs' END FROM N;",
                 nullptr, nullptr, nullptr);
    return d;
  }();
  return db;
}

std::int64_t Drain(sqlite3* db, const std::string& sql, double minimum) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
  sqlite3_bind_double(stmt, 1, minimum);
  std::int64_t rows = 0;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    benchmark::DoNotOptimize(sqlite3_column_text(stmt, 1));
    ++rows;
  }
  sqlite3_finalize(stmt);
  return rows;
}

constexpr const char* kOracle =
    "SELECT T.SEQUENCIAL_TITULO_PAGAR, NVL(T.OBSERVACAO, '-') OBSERVACAO, T.VALOR, "
    "T.DATA_VENCIMENTO "
    "FROM ZUMAR_FIN.TITULO_PAGAR T WHERE T.VALOR > :MINIMO AND T.NUMERO_TITULO LIKE 'T%' "
    "ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR";

// The same query as one would write it for SQLite with Oracle's meaning
// (NULLs last), to compare against.
constexpr const char* kByHand =
    "SELECT SEQUENCIAL_TITULO_PAGAR, COALESCE(OBSERVACAO, '-') AS OBSERVACAO, VALOR, "
    "DATA_VENCIMENTO "
    "FROM ZUMAR_FIN__TITULO_PAGAR WHERE VALOR > ?1 AND NUMERO_TITULO LIKE 'T%' "
    "ORDER BY DATA_VENCIMENTO NULLS LAST, SEQUENCIAL_TITULO_PAGAR NULLS LAST";

void BM_TranslatedSelect(benchmark::State& state) {
  sqlite3* db = OpenWithRows();
  for (auto _ : state) {
    auto t = Translate(db, kOracle);
    benchmark::DoNotOptimize(Drain(db, t->sqlite_sql, 100.0));
  }
}
BENCHMARK(BM_TranslatedSelect)->Unit(benchmark::kMillisecond);

void BM_HandWrittenSelect(benchmark::State& state) {
  sqlite3* db = OpenWithRows();
  for (auto _ : state) benchmark::DoNotOptimize(Drain(db, kByHand, 100.0));
}
BENCHMARK(BM_HandWrittenSelect)->Unit(benchmark::kMillisecond);

void BM_CachedTranslation(benchmark::State& state) {
  sqlite3* db = OpenWithRows();
  Translate(db, kOracle);
  for (auto _ : state) benchmark::DoNotOptimize(Translate(db, kOracle));
}
BENCHMARK(BM_CachedTranslation);

void BM_FirstTranslation(benchmark::State& state) {
  sqlite3* db = OpenWithRows();
  int n = 0;
  for (auto _ : state) {
    // A new text each time: a comment makes it a different statement.
    benchmark::DoNotOptimize(
        Translate(db, std::string(kOracle) + " /*" + std::to_string(++n) + "*/"));
  }
}
BENCHMARK(BM_FirstTranslation);

}  // namespace
