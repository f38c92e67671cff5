// Saving and loading the configuration of a child who has played everything: all 25 pages in all
// six modes and three difficulties, with every region of every mode coloured and custom colours.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/storage/bench_folder.h"
#include "engine/core/device.h"
#include "storage/config.h"
#include "storage/config_user.h"
#include "storage/stored_values.h"

namespace {

constexpr int kRegionsPerPage = 30;
constexpr int kCustomColours = 10;

void play_everything(Config& cfg) {
  for (int mode = 1; mode <= Config::Page::kModes; ++mode) {
    cfg.mode(mode);
    for (int page = Config::User::kFirstPage; page <= Config::User::kLastPage; ++page) {
      cfg.set_page(page);
      for (int d = 0; d < Config::Page::kDifficulties; ++d) {
        while (cfg.difficulty() != d) cfg.change_difficulty();
        cfg.set_dot(20 + d);
      }
      for (int region = 1; region <= kRegionsPerPage; ++region)
        cfg.set_color(region, Colour32{std::uint8_t(region * 8), std::uint8_t(mode * 40), std::uint8_t(page), 255}, 0);
      for (int pot = 0; pot < kCustomColours; ++pot) cfg.set_custom_color(pot, Colour32{std::uint8_t(pot), 1, 2, 255});
    }
  }
}

struct PlayedStore {
  BenchFolder dir;
  Config cfg;
  PlayedStore() {
    engine::device().data_dir = dir.path;
    l::open_prefs(dir.path);
    cfg.load();
    play_everything(cfg);
    cfg.save();
  }
  std::string file() const { return dir.path + "/" + l::kPrefsFileName; }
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
    l::open_prefs(played.dir.path);
    Config cfg;
    cfg.load();
    benchmark::DoNotOptimize(cfg.get_dot());
  }
}
BENCHMARK(BM_ConfigLoadFullyPlayed)->Unit(benchmark::kMillisecond);

}  // namespace
