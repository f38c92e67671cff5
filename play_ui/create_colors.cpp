/*
 * Keeps the pots in step with the page: update() compares show_colors, which tells whether pots
 * are built, with whether the page is open for colouring, and builds or removes them on a
 * difference. Building first writes the table's colours to the page, then makes each pot from the
 * page's custom colour and keeps its handle by number. fit_to_screen() uses those handles every
 * frame while the pots exist.
 */
#include "play_ui/create_colors.h"

#include <string>

#include "engine/picking/collider.h"
#include "engine/scene/scene.h"
#include "play_ui/color_pot.h"
#include "play_ui/pot_bubbles.h"
#include "play_ui/pot_colour.h"
#include "play_ui/pot_layout.h"
#include "play_ui/pot_shape.h"
#include "play_ui/pot_table.h"
#include "shared_state/appg_state.h"
#include "shared_state/gl.h"
#include "storage/byte_packing.h"
#include "storage/config.h"
#include "toolkit/builders/builders.h"

namespace {

constexpr const char* jar_mesh = "interface.pak/banka-white";
constexpr const char* paint_mesh = "interface.pak/banka-color";
constexpr const char* pot_material = "mat/pot";
constexpr int white = 255;

// The collider the pot's behaviour sits on, named as the built-in collider object of the pots;
// where two pots' boxes meet, the nearer pot wins.
engine::Object& add_hit_box(engine::Object& pot) {
  // A child of the pot, so the hit area grows and shrinks with the pot's scale.
  engine::Object& o = l::addObj(pot, "banka-col");
  auto& c = o.add<engine::Collider>();
  c.center = play_ui::jar_centre;
  c.size = play_ui::jar_size * play_ui::pot_finger_reach;
  return o;
}

}  // namespace

// The left strip is the object this behaviour sits on; the right one can be null, and the callers
// skip it then.
engine::Object* CreateColors::strip_of(int number) {
  return play_ui::on_left_strip(number) ? &object() : colors_right.get();
}

void CreateColors::update() {
  if (!appg_state::cfg) return;
  const bool open = appg_state::cfg->show_colors();
  if (show_colors) {
    // After a removal show_colors is false, so control falls through to the build below when the
    // page is open.
    if (!open || gl::reset_colors) {
      show_colors = false;
      gl::reset_colors = false;
      remove_pots();
    }
    if (show_colors) {
      fit_to_screen();
      return;
    }
  }
  if (!open) return;
  show_colors = true;
  gl::brush_clean = true;
  // Pot numbers start at 0, so -1 leaves none selected.
  gl::color_selected = -1;
  gl::color = l::btoi(white, white, white, l::itob(gl::color, 4));
  create_colors();
  fit_to_screen();
}

void CreateColors::remove_pots() {
  engine::Scene& scene = object().scene();
  for (engine::Object* strip : {&object(), colors_right.get()}) {
    if (!strip) continue;
    // Bubbles are added to the strip, not to the pot, so clearing the strip's children takes both.
    for (const auto& child : strip->children()) scene.destroy(*child);
  }
  for (auto& pot : pots_) pot.reset();
  for (auto& bubbles : bubbles_) bubbles.reset();
}

void CreateColors::create_colors() {
  for (int n = 0; n < play_ui::pot_count; ++n) {
    const auto& c = play_ui::pot_colours[std::size_t(n)];
    appg_state::cfg->set_const_color(n, c.r, c.g, c.b);
  }
  for (int n = 0; n < play_ui::pot_count; ++n) {
    const auto& p = play_ui::pot_places[std::size_t(n)];
    create_color_f(n, p.x, p.y, p.z, play_ui::to_color(appg_state::cfg->get_custom_color(n)));
  }
}

void CreateColors::create_color_f(int number, float x, float y, float z, const engine::Color& color) {
  engine::Object* strip = strip_of(number);
  if (!strip || number < 0 || number >= play_ui::pot_count) return;
  const float s = ColorPot::built_size;
  const engine::Vec3 turn = play_ui::pot_rotation(number);
  engine::Object& pot = l::addObj(*strip, "color" + std::to_string(number), x, y, -z, turn.x, turn.y, turn.z, s, s, s);
  l::addMesh(pot, jar_mesh);
  l::addMat(pot, pot_material, false);
  // The behaviour lives on the hit box, so it needs the root handle set below to scale the whole
  // pot.
  ColorPot& behaviour = add_hit_box(pot).add<ColorPot>();
  engine::Object* bubbles = play_ui::add_bubbles(*strip, number);
  if (bubbles) play_ui::place_bubbles(*bubbles, pot, number);
  engine::Object& lenta = l::addObj(pot, "lenta");
  l::addMesh(lenta, paint_mesh);
  l::addMat(lenta, pot_material, false);
  tint_pot_part(&lenta, color);

  behaviour.number = number;
  behaviour.color = color;
  behaviour.root = pot.handle();
  behaviour.bub = bubbles ? bubbles->handle() : engine::Handle<engine::Object>();
  behaviour.lenta = lenta.handle();
  pots_[std::size_t(number)] = pot.handle();
  bubbles_[std::size_t(number)] = behaviour.bub;
}

void CreateColors::fit_to_screen() {
  const float half_width = l::get_x_coord(play_ui::pot_distance);
  const float half_height = l::get_y_coord(play_ui::pot_distance);
  for (int n = 0; n < play_ui::pot_count; ++n) {
    engine::Object* strip = strip_of(n);
    if (!strip) continue;
    // Read anew each time, because CreateButtons moves the strips when the layout changes.
    const float strip_x = strip->local_position().x;
    // The placement does not include the strip's own offset and scale, so they are undone below:
    // at.x -30, strip_x -10 and scale 0.8 give a local x of -25, and -10 + 0.8 * -25 = -30.
    const play_ui::PotPlacement at = play_ui::pot_placement(n, half_width, half_height, strip_x);
    // Each pot of a strip sets this scale and the last one stays, so pot_placement() must give
    // them all the same.
    strip->set_local_scale({at.scale, at.scale, at.scale});
    engine::Object* pot = pots_[std::size_t(n)].get();
    if (!pot) continue;
    // A smaller strip keeps its pots at their depth.
    const engine::Vec3 fitted{(at.x - strip_x) / at.scale, at.y / at.scale, -play_ui::pot_places[std::size_t(n)].z / at.scale};
    if (fitted == pot->local_position()) continue;  // unmoved: its bubbles stay where they are
    pot->set_local_position(fitted);
    if (engine::Object* bubbles = bubbles_[std::size_t(n)].get()) play_ui::place_bubbles(*bubbles, *pot, n);
  }
}
