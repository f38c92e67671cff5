// One frame of the runtime: 1,000 objects, each with one behaviour that moves it a little.
#include <benchmark/benchmark.h>

#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace {

class Drift : public engine::Behaviour {
 public:
  // The position is changed in a copy, since auto drops any reference, so the move takes effect
  // only through the setter.
  void update() override {
    auto p = object().local_position();
    p.x += 0.001f;
    object().set_local_position(p);
  }
  const char* type_name() const override { return "Drift"; }
};

void BM_FrameOfObjectsWithBehaviours(benchmark::State& state) {
  engine::Scene scene;
  engine::Input input;
  engine::Object& cam = scene.create("camera");
  cam.add<engine::Camera>();
  engine::Object& root = scene.create("root");
  for (int i = 0; i < state.range(0); ++i) scene.create("o" + std::to_string(i), &root).add<Drift>();
  scene.frame(1.0f / 60, input);  // first frame: starts
  for (auto _ : state) scene.frame(1.0f / 60, input);
  // Counts objects, not frames: with the argument 1000, ten iterations report 10,000 items, so the
  // rate reads as objects per second.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfObjectsWithBehaviours)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
