#include "play_ui/create_cursor.h"

#include <cmath>
#include <iterator>
#include <numbers>

#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "play_ui/play_menus.h"
#include "play_ui/pot_colour.h"
#include "shared_state/appg_state.h"
#include "shared_state/gl.h"
#include "switches/setgg.h"
#include "storage/config.h"
#include "toolkit/builders/builders.h"

namespace {

// Layer of everything the cursor's ray and the pointer must reach; the brush shares it.
constexpr int brush_layer = 8;
constexpr int brush_queue_offset = 15;
constexpr const char* brush_material = "mat/cursor";
// The bristles at rest (clean brush) and with paint.
constexpr float bristles_clean = 0.92f, bristles_full = 1.0f, bristles_speed = 0.2f;
// Colours ease toward their targets in about this many seconds.
constexpr float ease_seconds = 0.3f;
// Closer than half a colour step the colour is there: a still brush stops changing the picture.
constexpr float colour_snap = 0.5f / 255.0f;
// The wobble: its speed (radians of the half sine a second), its dip and its push away.
constexpr float wobble_speed = 9, wobble_dip = 8, wobble_push = 0.25f;

struct BrushPart {
  const char* name;
  const char* mesh;
  engine::Vec3 scale;
};
constexpr BrushPart ferrule_part{"k1", "interface.pak/kursor1", {1, 1, 1}};
constexpr BrushPart handle_part{"k2", "interface.pak/kursor2", {1, 1, 1}};
constexpr BrushPart bristles_part{"color", "interface.pak/kist_vors_color", {bristles_clean, bristles_clean, 1}};
constexpr engine::Color ferrule_colour{0.8980392f, 0.89411765f, 0.89411765f, 1};

float ease(float from, float to, float t) {
  const float v = from + (to - from) * t;
  return std::fabs(to - v) < colour_snap ? to : v;
}

void ease_rgb(engine::Color& c, const engine::Color& target, float t) {
  c.r = ease(c.r, target.r, t);
  c.g = ease(c.g, target.g, t);
  c.b = ease(c.b, target.b, t);
}

// Sets the colour of the object's own material, when it has one, only when it changes.
void set_material_colour(engine::Object* o, const engine::Color& c) {
  auto* r = o ? o->get<engine::MeshRenderer>() : nullptr;
  if (!r || !r->material || r->material->color == c) return;
  engine::Material& m = r->own_material();
  m.color = c;
  m.changed();
}

engine::Object& add_part(engine::Object& brush, const BrushPart& part, const engine::Color& colour) {
  engine::Object& o = l::addObj(brush, part.name, 0, 0, 0, 0, 0, 0, part.scale.x, part.scale.y, part.scale.z);
  o.layer = brush_layer;
  l::addMesh(o, part.mesh);
  l::addMat(o, brush_material, false);
  if (auto* r = o.get<engine::MeshRenderer>(); r && r->material) {
    r->material->queue += brush_queue_offset;
    r->material->layer = engine::SortingLayer::cursor;
  }
  set_material_colour(&o, colour);
  return o;
}

}  // namespace

void CreateCursor::create_cursor() {
  engine::Object& brush = object();
  add_part(brush, ferrule_part, ferrule_colour);
  ruchka = add_part(brush, handle_part, color_ruchka).handle();
  cursor = add_part(brush, bristles_part, color).handle();
}

void CreateCursor::update_cursor() {
  const float dt = engine::time().delta_time;
  const float t = dt / ease_seconds;
  if (setgg::CURSOR()) {
    const engine::Color* targets[] = {&m1color, &m2color, &m3color, &m4color};
    const int setting = appg_state::cfg ? appg_state::cfg->dot_color() : -1;
    if (setting >= 0 && setting < int(std::size(targets))) ease_rgb(color_ruchka, *targets[std::size_t(setting)], t);
    set_material_colour(ruchka.get(), color_ruchka);
  }
  ease_rgb(color, play_ui::from_packed(gl::color), t);

  if (!palitra) {
    engine::Object* found = object().scene().find("palitra-button");
    palitra = found ? found->handle() : engine::Handle<engine::Object>();
  }
  if (engine::Object* p = palitra.get(); p && p->get<engine::MeshRenderer>() && !(l::getMeshColor(*p) == color))
    l::chMeshColor(*p, color);

  if (!setgg::CURSOR()) return;
  wobble();
  set_material_colour(cursor.get(), color);
  size_bristles();
}

void CreateCursor::wobble() {
  if (!animate) return;
  engine::Object& o = object();
  timer += engine::time().delta_time * wobble_speed;
  const engine::Vec3 p = o.world_position();
  if (timer > std::numbers::pi_v<float>) {
    // Back to the rest pose exactly, whatever the last step was.
    animate = false;
    o.set_local_rotation({tilt, 0, 0});
    o.set_world_position({p.x, p.y, plane_z});
    return;
  }
  const float s = std::sin(timer);
  o.set_local_rotation({tilt + wobble_dip * s, 0, 0});
  o.set_world_position({p.x, p.y, plane_z + wobble_push * s});
}

void CreateCursor::size_bristles() {
  engine::Object* b = cursor.get();
  if (!b) return;
  const float dt = engine::time().delta_time, c = b->local_scale().x;
  float s;
  if (!gl::brush_clean) s = c >= bristles_full ? bristles_full : std::fmin(c + dt * bristles_speed, bristles_full);
  else s = c <= bristles_clean ? bristles_clean : std::fmax(c - dt * bristles_speed, bristles_clean);
  b->set_local_scale({s, 1, s});
}

void CreateCursor::controller_pages() { play_ui::open_menu(play_ui::play_menus().pages, "pages"); }

void CreateCursor::controller_settings() {
  if (setgg::KIDS_PROTECT()) {
    glg::url = "settings";
    play_ui::open_menu(play_ui::play_menus().kids_protect, "parental gate");
  } else {
    play_ui::open_menu(play_ui::play_menus().settings, "settings");
  }
}
