#include "toolkit/widgets/menu_builders.h"

#include "engine/core/log.h"
#include "engine/picking/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/resources/resources.h"
#include "shared_state/app_cache.h"
#include "toolkit/builders/builders.h"
#include "toolkit/widgets/menu_backdrop.h"

namespace l {
namespace {

constexpr engine::Vec3 turned_back{0, 180, 0}, upright{0, 0, 0};
constexpr engine::Color opaque_white{1, 1, 1, 1}, clear_white{1, 1, 1, 0};

// The backdrop stands behind the panels, at the depth whose view it is scaled to cover.
constexpr engine::Vec3 backdrop_position{0, 0, -78.8782f};
constexpr engine::Vec3 backdrop_rotation{0, 0, 180};
constexpr float backdrop_view_depth = 21.121803f;
constexpr int backdrop_queue_step = 2;

// In button mode positions are tenths of the button's units.
constexpr float button_units = 0.1f;
// Glyph scale and shadow offset per unit of a text's scale factor.
constexpr float text_scale = 0.1f, shadow_offset = 0.01f;
// The menu fonts' render queues: the shadow's and, for any other value, the text's on top.
constexpr int shadow_renderq = 4, text_renderq = 5;
// The em of a text at scale 1, in the units of its parent. The menus' tightest lines stand 0.5 apart
// at scale factor 1.12, where an em is 0.112 x 4.3 = 0.48: 1.04 em, just enough for the typeface's
// descenders (0.25 em) over its ascenders (0.79 em). A heading at 1.3 is then about a sixteenth of
// the panel's height.
constexpr float em_at_scale_1 = 4.3f;

// A 1 x 1 quad in opaque white (or `color`), with a collider of its shape when asked.
engine::Object& quad(engine::Object& parent, std::string name, engine::Vec3 position, engine::Vec3 rotation,
                     engine::Vec3 scale, bool collider, engine::Color color = opaque_white) {
  engine::Object& o = addObj(parent, std::move(name), position.x, position.y, position.z, rotation.x, rotation.y,
                             rotation.z, scale.x, scale.y, scale.z);
  setMesh(o, CreatePlaneMesh());
  chMeshColor(o, color);
  if (collider) o.add<engine::Collider>();
  return o;
}

// The frame of the panel that `parent` belongs to: its own, or in button mode its parent's.
engine::Handle<DefaultMenu> frame_of(engine::Object& parent, bool button) {
  engine::Object* root = button ? parent.parent() : &parent;
  DefaultMenu* frame = root ? root->get<DefaultMenu>() : nullptr;
  if (!frame) {
    engine::log_line("menu widget under \"" + parent.path() + "\" has no panel to follow; build the panel first");
    return {};
  }
  return frame->handle<DefaultMenu>();
}

// An own copy of a built-in material, drawn `queue_step` later; a plain material when it is absent.
engine::MaterialPtr own_copy(const char* path, int queue_step) {
  engine::MaterialPtr shared = engine::resources().material(path);
  auto m = shared ? std::make_shared<engine::Material>(*shared) : std::make_shared<engine::Material>();
  m->name = path;
  m->queue += queue_step;
  return m;
}

// The picture quad of the sprite builders, placed as their comment in the header says.
engine::Object& sprite(engine::Object& parent, std::string name, float size_x, float size_y, float x, float y, float z,
                       bool button, bool destroy) {
  engine::Vec3 position{x, y, z}, rotation = turned_back, scale{size_x, size_y, 1};
  if (button) {
    const engine::Vec3 b = parent.local_scale();
    position = {-button_units * x, -button_units * z, y};
    rotation = upright;
    if (b.x != 0) scale.x *= b.y / b.x;
  }
  engine::Object& o = quad(parent, std::move(name), position, rotation, scale, !destroy);
  o.add<DefaultMenuText>().menu = frame_of(parent, button);
  return o;
}

}  // namespace

engine::Object* menu_container() {
  engine::Scene* scene = engine::Scene::active();
  engine::Object* container = scene ? scene->find_path("app/menu") : nullptr;
  if (!container) engine::log_line("no \"app/menu\" to hold the menus");
  return container;
}

engine::Object& menu_bg2(engine::Object& parent, const engine::MaterialPtr& mat, float size_x, float size_y,
                         float offset_x, float offset_y, bool click_to_exit) {
  DefaultMenu* frame = parent.get<DefaultMenu>();
  if (!frame) frame = &parent.add<DefaultMenu>();
  engine::Object& panel = quad(parent, "bg", {offset_x, offset_y, 0}, turned_back, {size_x, size_y, 1}, false);
  addShMat(panel, mat);
  panel.add<DefaultMenuText>().menu = frame->handle<DefaultMenu>();
  menu_bg_on(click_to_exit).get<TransparentBackground>()->menu = frame->handle<DefaultMenu>();
  return panel;
}

engine::Object& menu_bg_on(bool click_to_exit) {
  // Without the game's "menu" the backdrop still gets a place of its own, so the panel works.
  engine::Object* container = menu_container();
  engine::Object& parent = container ? *container : engine::Scene::active()->create("menu");
  const engine::Vec3 cover{2 * get_x_coord(backdrop_view_depth), 2 * get_y_coord(backdrop_view_depth), 1};
  engine::Object& backdrop = quad(parent, "bg", backdrop_position, backdrop_rotation, cover, true, clear_white);
  addShMat(backdrop, own_copy("mat/menu-bg", backdrop_queue_step));
  backdrop.add<TransparentBackground>(click_to_exit);
  return backdrop;
}

engine::Object& menu_button_quad(engine::Object& parent, std::string name, float size_x, float size_y,
                                 const engine::MaterialPtr& mat, float x, float y, float z) {
  engine::Object& button = quad(parent, std::move(name), {-x, z, -y}, turned_back, {size_x, size_y, 1}, true);
  addShMat(button, mat);
  return button;
}

DefaultMenuButton& make_menu_button(engine::Object& button, float scale, float alfa) {
  auto& b = button.add<DefaultMenuButton>();
  b.small = button.local_scale().x;
  b.big = b.small * scale;
  b.alfa = alfa;
  b.menu = frame_of(*button.parent(), false);
  return b;
}

engine::Object& menu_sprite3(engine::Object& parent, const engine::MaterialPtr& mat, float size_x, float size_y,
                             float x, float y, float z, bool button, bool destroy, int /*rlayer*/) {
  engine::Object& o = sprite(parent, "menu_sprite3", size_x, size_y, x, y, z, button, destroy);
  addShMat(o, mat);
  return o;
}

engine::Object& menu_sprite2(engine::Object& parent, const engine::MaterialPtr& mat, float size_x, float size_y,
                             float x, float y, float z, bool button, bool destroy, int /*rlayer*/) {
  engine::Object& o = sprite(parent, "Quad", size_x, size_y, x, y, z, button, destroy);
  addShMat(o, mat);
  return o;
}

engine::Object& menu_sprite2(engine::Object& parent, const std::string& tex, float size_x, float size_y, float x,
                             float y, float z, bool button, bool destroy, int rlayer) {
  constexpr int panel_layer = 7, panel_layer_step = 4;
  engine::Object& o = sprite(parent, tex, size_x, size_y, x, y, z, button, destroy);
  const int step = button || rlayer != panel_layer ? rlayer : panel_layer_step;
  engine::MaterialPtr m = own_copy("mat/menu", step);
  m->texture = engine::resources().texture(tex);
  addShMat(o, m);
  return o;
}

engine::Object& menu_text2(engine::Object& parent, const std::string& text, float x, float y, float scale_factor,
                           engine::Color fg, engine::Color bg, bool button, bool left) {
  const engine::Vec3 p = parent.local_scale();
  const float lx = p.x != 0 ? p.x : 1, ly = p.y != 0 ? p.y : 1;
  if (button) {
    y *= -button_units;
    scale_factor /= ly;
  }
  const float a = scale_factor * shadow_offset * ly / lx, s = scale_factor * text_scale;
  const float rotation_y = button ? upright.y : turned_back.y;
  const float shadow_x = button ? x - a : x + a;
  engine::Object& shadow = addText(&parent, text, bg, shadow_x, y + scale_factor * shadow_offset, 0, 0, rotation_y, 0,
                                   s, s, 1, shadow_renderq, left);
  engine::Object& front = addText(&parent, text, fg, x, y, 0, 0, rotation_y, 0, s, s, 1, text_renderq, left);
  const engine::Handle<DefaultMenu> frame = frame_of(parent, button);
  for (engine::Object* o : {&shadow, &front}) {
    if (button) {
      engine::Vec3 scale = o->local_scale();
      scale.x *= ly / lx;
      o->set_local_scale(scale);
    }
    o->add<DefaultMenuText2>().menu = frame;
  }
  return front;
}

engine::Object& addText(engine::Object* parent, const std::string& name, engine::Color color, float x, float y, float z,
                        float rx, float ry, float rz, float sx, float sy, float sz, int renderq, bool left) {
  engine::Scene& scene = parent ? parent->scene() : *engine::Scene::active();
  engine::Object& o = scene.create(name, parent);
  o.set_local_position({x, y, z});
  o.set_local_rotation({rx, ry, rz});
  o.set_local_scale({sx, sy, sz});
  const CachedFont& font = renderq == shadow_renderq ? app_cache::fnt_menu : app_cache::fnt_menu2;
  engine::TextStyle style;
  style.anchor = left ? engine::TextAnchor::middle_left : engine::TextAnchor::middle_center;
  style.alignment = left ? engine::TextAlignment::left : engine::TextAlignment::center;
  if (font.glyphs) style.size = em_at_scale_1 * font.glyphs->line_spacing() / engine::text_line_height;
  style.color = color;
  engine::Text::add_to(o, font.glyphs, font.material, name, style);
  return o;
}

float menu_text_width(const std::string& text, float scale_factor) {
  const CachedFont& font = app_cache::fnt_menu2;
  if (!font.glyphs) return 0;
  engine::TextStyle style;
  style.size = em_at_scale_1 * font.glyphs->line_spacing() / engine::text_line_height;
  engine::Mesh laid_out;
  engine::layout_text(*font.glyphs, text, style, laid_out);
  engine::Vec3 lo, hi;
  laid_out.bounds(lo, hi);
  return (hi.x - lo.x) * scale_factor * text_scale;
}

engine::Object& menu_text2_within(engine::Object& parent, const std::string& text, float x, float y,
                                  float scale_factor, float max_width, engine::Color fg, engine::Color bg) {
  const float width = menu_text_width(text, scale_factor);
  if (width > max_width && max_width > 0) scale_factor *= max_width / width;
  return menu_text2(parent, text, x, y, scale_factor, fg, bg);
}

}  // namespace l
