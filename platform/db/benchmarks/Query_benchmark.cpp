// Opening a query over 100 000 rows of 20 columns and walking it to the end,
// against a plain sqlite3_step loop over the same translated statement that
// reads every column. The target: the query costs at most 1.5 times the loop.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

#include "platform/db/Engine.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"

namespace zumar {
namespace {

constexpr int kRows = 100000;
const char* kSelect = "select * from LANCAMENTO order by ID";

// An in-memory database with one table of 20 columns: ID, nine numbers, five short texts, four
// dates and a note. It exists only as long as this connection, so both benchmarks must go through
// this handle.
struct Fixture {
  Fixture() {
    sqlite3_open(":memory:", &handle);
    std::string ddl = "CREATE TABLE LANCAMENTO (ID NUMBER(10)";
    for (int i = 1; i <= 9; ++i) ddl += ", VALOR" + std::to_string(i) + " NUMBER(15,2)";
    for (int i = 1; i <= 5; ++i) ddl += ", TEXTO" + std::to_string(i) + " VARCHAR2(30)";
    for (int i = 1; i <= 4; ++i) ddl += ", DATA" + std::to_string(i) + " DATE";
    ddl += ", OBSERVACAO VARCHAR2(60))";
    sqlite3_exec(handle, ddl.c_str(), nullptr, nullptr, nullptr);
    // One transaction around all the inserts, so that each row is not committed on its own.
    sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    // Both parameters receive the row number: row 2 gets ID 2, VALOR1 3, VALOR2 4.5 and VALOR3 2.
    // DATA3 is NULL in every row, so the readers meet NULLs as well.
    sqlite3_prepare_v2(
        handle,
        "INSERT INTO LANCAMENTO VALUES (?1, ?2*1.5, ?2*2.25, ?2, ?2+0.5, ?2*3, ?2-1, "
        "?2*7.75, ?2/3.0, ?2+100, 'Fornecedor ' || ?2, 'NF', 'Pago', "
        "'Conta corrente ' || (?2 % 97), 'X', '2024-01-31 00:00:00', "
        "'2024-02-29 10:30:00', NULL, '2023-12-01 00:00:00', "
        "'Observação do lançamento número ' || ?2)",
        -1, &insert, nullptr);
    for (int i = 1; i <= kRows; ++i) {
      sqlite3_bind_int(insert, 1, i);
      sqlite3_bind_int(insert, 2, i);
      sqlite3_step(insert);
      // A statement that has been stepped must be reset before it can be bound again.
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    database.SetHandle(handle);
  }
  ~Fixture() {
    // The database object lets go of the handle before it is closed, since the member itself is
    // destroyed only after this body.
    database.SetHandle(nullptr);
    sqlite3_close_v2(handle);
  }
  sqlite3* handle = nullptr;
  TDatabase database{"Data_Base"};
};

// Filled on first use and shared, so loading the rows is never repeated.
Fixture& Data() {
  static Fixture fixture;
  return fixture;
}

void BM_PlainStepLoop(benchmark::State& state) {
  Fixture& data = Data();
  // Translated once outside the loop; each run pays for preparing, stepping and finalizing.
  const auto translated = db::BindSQLite(data.handle)->Translate(kSelect);
  for (auto _ : state) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(data.handle, translated->sql.c_str(), -1, &stmt, nullptr);
    const int columns = sqlite3_column_count(stmt);
    std::int64_t rows = 0;
    double sum = 0;
    std::size_t bytes = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      ++rows;
      for (int c = 0; c < columns; ++c) {
        // Reads each value by its stored type, adding it to a sum or byte count so the compiler
        // cannot drop the reads. NULLs fall to the default and add nothing.
        switch (sqlite3_column_type(stmt, c)) {
          case SQLITE_INTEGER:
            sum += static_cast<double>(sqlite3_column_int64(stmt, c));
            break;
          case SQLITE_FLOAT:
            sum += sqlite3_column_double(stmt, c);
            break;
          case SQLITE_TEXT:
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
            bytes += static_cast<std::size_t>(sqlite3_column_bytes(stmt, c));
            break;
          default:
            break;
        }
      }
    }
    sqlite3_finalize(stmt);
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(bytes);
    if (rows != kRows) state.SkipWithError("wrong row count");
  }
}
BENCHMARK(BM_PlainStepLoop)->Unit(benchmark::kMillisecond);

void BM_QueryOpenAndWalk(benchmark::State& state) {
  // Called for its effect: the fixture must exist before the query looks up "Data_Base" by name.
  Data();
  TQuery query("Data_Base");
  query.SQL.Add(kSelect);
  for (auto _ : state) {
    query.Open();
    // Looked up once per opening, so the walk does not pay for a name search on each row; the same
    // field then gives the value of whichever row is current.
    TField& id = query.FieldByName("ID");
    std::int64_t rows = 0;
    double sum = 0;
    for (; !query.Eof(); query.Next()) {
      ++rows;
      sum += id.AsFloat();
    }
    query.Close();
    benchmark::DoNotOptimize(sum);
    // A short or long read would make the timing meaningless, so it is reported as an error.
    if (rows != kRows) state.SkipWithError("wrong row count");
  }
}
BENCHMARK(BM_QueryOpenAndWalk)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zumar
