// Saving and loading a preferences store of 10,000 keys, half integers and half short strings.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "tests/support/temp_folder.h"
#include "engine/prefs/prefs_store.h"

namespace {

constexpr int kKeys = 10000;

void fill(engine::PrefsStore& store) {
  for (int k = 0; k < kKeys; ++k) {
    std::string key = "u";  // built step by step: g++ 12 warns wrongly about "u" + std::to_string()
    key += std::to_string(k % 7);
    key += "_key_";
    key += std::to_string(k);
    if (k % 2) {
      store.set_int(key, k * 7919);
    } else {
      store.set_string(key, "value " + std::to_string(k));
    }
  }
}

// Encoding, the temporary file, its flush to the disk, the rename and the folder flush.
void BM_StoreSave10k(benchmark::State& state) {
  testing_support::TempFolder dir;
  engine::PrefsStore store;
  store.open(dir.file("prefs.store"));
  fill(store);
  for (auto _ : state) benchmark::DoNotOptimize(store.write_to_disk());
  state.counters["file_bytes"] = double(std::filesystem::file_size(dir.file("prefs.store")));
}
BENCHMARK(BM_StoreSave10k)->Unit(benchmark::kMillisecond);

// The same without the disk: how much of a save is the format itself.
void BM_StoreEncode10k(benchmark::State& state) {
  engine::PrefsStore store;
  fill(store);
  for (auto _ : state) benchmark::DoNotOptimize(engine::store_format::encode(store.entries()));
}
BENCHMARK(BM_StoreEncode10k)->Unit(benchmark::kMillisecond);

void BM_StoreLoad10k(benchmark::State& state) {
  testing_support::TempFolder dir;
  {
    engine::PrefsStore store;
    store.open(dir.file("prefs.store"));
    fill(store);
    store.write_to_disk();
  }
  for (auto _ : state) {
    engine::PrefsStore store;
    store.open(dir.file("prefs.store"));
    benchmark::DoNotOptimize(store.entries().size());
  }
}
BENCHMARK(BM_StoreLoad10k)->Unit(benchmark::kMillisecond);

}  // namespace
