// Saving and loading the configuration of a child who has played everything: all 25 pages in all
// six modes and three difficulties, with every region of every mode coloured and custom colours.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "tests/support/temp_folder.h"
#include "tests/support/played_config.h"
#include "engine/core/device.h"
#include "storage/config.h"
#include "storage/config_user.h"
#include "storage/stored_values.h"

namespace {

constexpr int kRegionsPerPage = 30;
constexpr int kCustomColours = 10;

struct PlayedStore {
  testing_support::TempFolder dir;
  Config cfg;
  PlayedStore() {
    engine::device().data_dir = dir.path();
    l::open_prefs(dir.path());
    cfg.load();
    testing_support::play_everything(cfg, kRegionsPerPage, kCustomColours);
    cfg.save();
  }
  std::string file() const { return dir.file(l::kPrefsFileName); }
};

void BM_ConfigSaveFullyPlayed(benchmark::State& state) {
  PlayedStore played;
  for (auto _ : state) benchmark::DoNotOptimize(played.cfg.save());
  state.counters["keys"] = double(l::prefs().entries().size());
  state.counters["file_bytes"] = double(std::filesystem::file_size(played.file()));
}
BENCHMARK(BM_ConfigSaveFullyPlayed)->Unit(benchmark::kMillisecond);

// Opening the store and loading the configuration, as at start-up.
void BM_ConfigLoadFullyPlayed(benchmark::State& state) {
  PlayedStore played;
  for (auto _ : state) {
    l::open_prefs(played.dir.path());
    Config cfg;
    cfg.load();
    benchmark::DoNotOptimize(cfg.get_dot());
  }
}
BENCHMARK(BM_ConfigLoadFullyPlayed)->Unit(benchmark::kMillisecond);

}  // namespace
