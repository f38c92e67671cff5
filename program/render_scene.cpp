#include "program/render_scene.h"

#include "engine/core/device.h"
#include "engine/render/font.h"
#include "engine/render/particle_effect.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/resources/resources.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "toolkit/atlas/atlas_buttons.h"
#include "toolkit/builders/builders.h"
#include "toolkit/builders/templates.h"

namespace program {
namespace {

// Everything sits on the plane 50 units in front of the camera.
constexpr float depth = -50.1f;

engine::Object& plane(engine::Object& root, const char* name, float x, float y, float w, float h) {
  engine::Object& o = l::addObj(root, name, x, y, depth);
  l::setMesh(o, l::CreatePlaneMesh(w, h));
  return o;
}

}  // namespace

void build_render_scene(engine::Scene& scene) {
  engine::resources().load_builtin(engine::device().assets_dir);
  engine::Object& cam = scene.create("camera");
  cam.set_local_position({0, 0, -100.1f});
  cam.add<engine::Camera>();
  engine::Object& root = scene.create("app");

  // Left: a shared white plane and its tinted own copy, side by side (the tint changes one only).
  engine::Object& white = plane(root, "white", -40, 15, 10, 10);
  l::addMat(white, "mat/menu-bg", true);
  l::chMeshColor(white, {1, 1, 1, 1});
  engine::Object& red = plane(root, "red", -28, 15, 10, 10);
  l::addMat(red, "mat/menu-bg", true);
  l::chMeshColor(red, {0.91f, 0.31f, 0.39f, 1});

  // Vertex colours: blue at the left edge, yellow at the right.
  engine::Object& ramp = plane(root, "ramp", -34, 0, 22, 8);
  l::addMat(ramp, "mat/menu-bg", true);
  auto& mesh = ramp.get<engine::MeshRenderer>()->own_mesh();
  mesh.colors = {{0.3f, 0.71f, 0.96f, 1}, {1, 0.82f, 0.25f, 1}, {0.3f, 0.71f, 0.96f, 1}, {1, 0.82f, 0.25f, 1}};
  mesh.changed();

  // Draw order: the green plane is nearer the camera but in an earlier queue, so the later queue's
  // half-transparent dark plane covers it.
  engine::Object& near_green = plane(root, "near-green", -34, -15, 10, 10);
  near_green.set_local_position({-34, -15, depth - 5});
  l::addMat(near_green, "mat/piece");
  l::chMeshColor(near_green, {0.42f, 0.77f, 0.32f, 1});
  engine::Object& cover = plane(root, "cover", -31, -15, 10, 10);
  l::addMat(cover, "mat/menu-bg");
  l::chMeshColor(cover, {0.23f, 0.2f, 0.25f, 0.5f});

  // Dot sprites from the HUD atlas, one per shape and colour.
  const std::array<float, 4>* dots[] = {&a_buttons::dot1, &a_buttons::dot2, &a_buttons::star3, &a_buttons::heart4,
                                        &a_buttons::hexagon1};
  for (int i = 0; i < 5; ++i) {
    engine::Object& d = plane(root, "dot", -10.0f + float(i) * 7, 18, 6, 6 * 115.0f / 128.0f);
    l::addMat(d, "mat/menu");
    l::chTex(d, "interface.pak/buttonsb");
    l::uv_qremap(d, *dots[i]);
  }

  // Texts in Latin, German and Cyrillic letters.
  if (engine::FontPtr font = engine::resources().font("fonts/Arial")) {
    auto material = font->make_material("fonts/Arial");
    const char* lines[] = {"Join the dots: 1 2 3", "Malen macht Spaß! Größe", "Соедини точки! Ёжик"};
    for (int i = 0; i < 3; ++i) {
      engine::Object& t = l::addObj(root, "text", 10, 2 - float(i) * 8, depth);
      engine::TextStyle style;
      style.color = {0.23f, 0.2f, 0.25f, 1};
      style.size = 1.2f;
      engine::Text::add_to(t, font, material, lines[i], style);
    }
  }

  // Sparks in the lower right, kept coming so the scene never stands still.
  engine::Object& sparks_at = l::addObj(root, "sparks", 30, -20, depth);
  if (engine::Object* sparks = l::addPre(sparks_at, "interface.pak/dot-effect")) {
    auto* effect = sparks->get<engine::ParticleEffect>();
    effect->system().settings().looping = true;
    effect->system().settings().rate = 40;
    effect->play();
  }
}

}  // namespace program
