// Building the ERP database from nothing: what every test that needs a
// database pays (schema) and what the host pays for its demo (schema + data).

#include <benchmark/benchmark.h>

#include "erp/ErpDatabase.h"
#include "erp/Fixture.h"

namespace {

void BM_SchemaInMemory(benchmark::State& state) {
  for (auto _ : state) {
    auto database = zumar::erp::ErpDatabase::InMemory(false);
    benchmark::DoNotOptimize(database.handle());
  }
}
BENCHMARK(BM_SchemaInMemory)->Unit(benchmark::kMillisecond);

void BM_SchemaAndDemoDataInMemory(benchmark::State& state) {
  for (auto _ : state) {
    auto database = zumar::erp::ErpDatabase::InMemory(true);
    benchmark::DoNotOptimize(database.handle());
  }
}
BENCHMARK(BM_SchemaAndDemoDataInMemory)->Unit(benchmark::kMillisecond);

void BM_FixtureWithDemoDataInTempFile(benchmark::State& state) {
  for (auto _ : state) {
    zumar::erp::Fixture fixture(zumar::erp::Fixture::Data::Demo,
                                zumar::erp::Fixture::Storage::TempFile);
    benchmark::DoNotOptimize(fixture.db());
  }
}
BENCHMARK(BM_FixtureWithDemoDataInTempFile)->Unit(benchmark::kMillisecond);

}  // namespace
