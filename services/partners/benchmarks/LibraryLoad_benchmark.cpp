// Loading a plug-in library, from dlopen through the registration of every
// contract unit, beside the same library built without its contract units.
// The first must stay within three times the second.

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <string>

namespace {

void Load(benchmark::State& state, const char* file) {
  const std::string path = std::string(ZUMAR_BIN_DIR) + "/" + file;
  for (auto _ : state) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      state.SkipWithError(dlerror());
      return;
    }
    dlclose(handle);
  }
}

void BM_LoadFinpatch(benchmark::State& state) {
  Load(state, "libfinpatch.so");
}
void BM_LoadFinpatchWithoutContracts(benchmark::State& state) {
  Load(state, "libfinpatch_bare.so");
}

BENCHMARK(BM_LoadFinpatchWithoutContracts);
BENCHMARK(BM_LoadFinpatch);

}  // namespace
