#pragma once
// A developer scene that shows the runtime's promises in the log, for scenario tests of the real
// program (`dots --scene probe`): the frame order, deferred destruction, tasks and messages.
namespace engine { class Scene; }

namespace program {

void build_probe_scene(engine::Scene& scene);

}  // namespace program
