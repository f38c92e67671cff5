// Renderer CPU per frame for a busy screen: walking the scene, sorting and batching into the
// vertex and index arrays the back end uploads (no GL). Also text layout and particles.
#include <benchmark/benchmark.h>

#include "bench/render/busy_scene.h"
#include "engine/render/particles.h"
#include "engine/render/scene_frame.h"
#include "engine/render/text_mesh.h"

namespace {
using namespace engine;

// Arg 0: texts above the sprites in their own queue; 1: texts at depths among the sprites.
void BM_SceneFrame_2000Sprites_200Texts(benchmark::State& state) {
  render_bench::BusyScene busy(state.range(0) == 1);
  if (!busy.font) {
    state.SkipWithError("the font package is missing");
    return;
  }
  DrawList list;
  RenderFrame frame;
  for (auto _ : state) {
    build_scene_frame(busy.scene, 1920, 1080, list, frame);
    benchmark::DoNotOptimize(frame.vertices.data());
  }
  state.counters["draws"] = double(frame.batches.size());
  state.counters["vertices"] = double(frame.vertices.size());
}
BENCHMARK(BM_SceneFrame_2000Sprites_200Texts)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TextLayout(benchmark::State& state) {
  auto font = Font::load(read_whole_file(render_bench::font_path).value_or(std::vector<std::uint8_t>{}), "andika");
  if (!font) {
    state.SkipWithError("the font package is missing");
    return;
  }
  Mesh mesh;
  for (auto _ : state) layout_text(*font, "Einstellungen\nНастройки", {}, mesh);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TextLayout)->Unit(benchmark::kMicrosecond);

void BM_ParticleFrame(benchmark::State& state) {
  ParticleSettings s;
  s.looping = true;
  s.rate = float(state.range(0));
  s.lifetime_min = s.lifetime_max = 1;
  s.speed_min = 1;
  s.speed_max = 3;
  s.max_particles = int(state.range(0)) * 2;
  ParticleSystem ps(s, 1);
  ps.play({});
  for (int i = 0; i < 120; ++i) ps.simulate(1.0f / 60, {});
  Mesh mesh;
  for (auto _ : state) {
    ps.simulate(1.0f / 60, {});
    ps.write_mesh(mesh, {});
  }
  state.counters["particles"] = double(ps.particle_count());
}
BENCHMARK(BM_ParticleFrame)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
