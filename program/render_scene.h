#pragma once
// A developer scene that shows what the renderer does (`dots --scene render`): atlas sprites, an
// own-copy tint, vertex colours, draw order, texts in three scripts and a particle burst.
namespace engine { class Scene; }

namespace program {

void build_render_scene(engine::Scene& scene);

}  // namespace program
