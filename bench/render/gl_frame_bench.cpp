// Whole frames of the busy screen through the GL ES back end on SDL's offscreen driver (Mesa's
// software rasteriser here, so the figure is a floor, not a GPU's): build, upload, draw, finish.
#include <benchmark/benchmark.h>

#include "bench/render/busy_scene.h"
#include "engine/host/sdl/sdl_host.h"
#include "engine/render/change_counter.h"

namespace {
using namespace engine;

void BM_GlFrame_2000Sprites_200Texts(benchmark::State& state) {
  sdl::SdlHostOptions options;
  options.window.width = int(state.range(0));
  options.window.height = int(state.range(1));
  options.window.offscreen = !sdl::display_available();
  options.window.vsync = false;
  options.fixed_step = 1.0f / 60;
  std::string error;
  auto host = sdl::SdlHost::create(options, error);
  if (!host) {
    state.SkipWithError(error.c_str());
    return;
  }
  render_bench::BusyScene busy(false);
  for (auto _ : state) {
    mark_visual_change();
    host->present(busy.scene);
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GlFrame_2000Sprites_200Texts)->Args({1280, 720})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
