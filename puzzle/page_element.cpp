/*
 * Creates the paintable regions of a page and colours them. Creation hangs a hidden mesh object
 * under the page; start gives it a mesh of its own with one colour per vertex. From then on update
 * compares what is shown with the stored colour and eases towards it, or towards a flash colour
 * during the celebration. A tap does not touch the mesh: it writes the selected colour to the
 * config, and the following updates bring it to the screen.
 */
#include "puzzle/page_element.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "puzzle/lib.h"
#include "puzzle/page_effects.h"
#include "puzzle/page_loader.h"
#include "puzzle/picture_keeper.h"
#include "shared_state/appg_state.h"
#include "shared_state/gl.h"
#include "storage/byte_packing.h"
#include "storage/config.h"
#include "toolkit/builders/sound.h"

namespace {

constexpr const char* region_material = "mat/piece";
constexpr int region_layer = 8;
constexpr float region_turn = 90;  // region meshes lie in the page's x-z plane; this stands them up

constexpr float paint_volume = 0.6f;
constexpr float ease_seconds = 0.3f;
constexpr float flash_seconds = 0.4f;
constexpr int palette_pots = 9;  // the flashes draw from the pots 0..8
// Compared with a squared distance, so it stands for a colour distance of 0.00001.
constexpr float settled = 1e-10f;
// A plain distance, unlike `settled`: it is squared where it is compared.
constexpr float looks_settled = 0.25f / 255;  // a quarter of a colour level: no pixel differs any more
constexpr int first_region = 1;  // the region that shows the empty picture while a load is pending

// The paint splash flies in front of the page, between it and the palette.
constexpr float splash_extent_depth = 35, splash_z = -65;

engine::Color to_color(Colour32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
// Bytes 1 to 4 are red, green, blue and alpha, the order in which pack() hands them over; the two
// must change together.
Colour32 unpack(std::int32_t v) {
  return {std::uint8_t(l::itob(v, 1)), std::uint8_t(l::itob(v, 2)), std::uint8_t(l::itob(v, 3)), std::uint8_t(l::itob(v, 4))};
}
std::int32_t pack(Colour32 c) { return l::btoi(c.r, c.g, c.b, c.a); }

float squared_distance(engine::Color a, engine::Color b) {
  const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
  return r * r + g * g + bl * bl + al * al;
}

constexpr float read_pointer = -1;  // glg::cursor_x / cursor_y only read

}  // namespace

void PageLoader::create_page_element_f(engine::Object& r, const std::string& name, int num) {
  engine::Object& el = l::addObj(r, "el" + std::to_string(num), 0, 0, 0, region_turn, 0, 0);
  el.layer = region_layer;
  el.is_static = true;
  l::addMeshCol(el, name);
  l::addMat(el, region_material, true);
  // Stays hidden until an update finds painting open and no load pending.
  el.get<engine::MeshRenderer>()->set_enabled(false);
  el.add<PageElement>().num = num;
}

// Without a parent or a loader on it nothing counts as pending.
bool PageElement::load_pending() const {
  const engine::Object* level = object().parent();
  const PageLoader* loader = level ? level->get<PageLoader>() : nullptr;
  return loader && loader->destroyed();
}

// `mesh` stays null when there is no renderer, and update then does nothing.
void PageElement::start() {
  auto* r = object().get<engine::MeshRenderer>();
  if (!r) return;
  engine::Mesh& own = r->own_mesh();
  mesh = r->mesh;
  colors.assign(own.positions.size(), def_color);
  own.colors = colors;
  own.changed();
}

void PageElement::update() {
  auto* r = object().get<engine::MeshRenderer>();
  if (!r || !mesh) return;
  const bool pending = load_pending();
  // Returning here also stops the easing and the flash timer while the region is hidden.
  if (pending || !lib::painting_open()) {
    r->set_enabled(false);
    // One region does this for the whole page, so the call is not repeated by each of them.
    if (pending && num == first_region) lib::level_bg(0, true);
    return;
  }
  r->set_enabled(true);

  const float dt = engine::time().delta_time;
  // As long as the celebration lasts, a flash that has ended is followed by a new random one in
  // the next update.
  if (gl::dots_effect_start && !effect_flag) {
    effect_flag = true;
    effect_color = to_color(appg_state::cfg->get_custom_color(engine::random().range(0, palette_pots)));
  }
  engine::Color target;
  if (effect_flag) {
    effect_timer += dt;
    if (effect_timer > flash_seconds) {
      effect_flag = false;
      effect_timer = 0;
    }
    target = effect_color;
  } else {
    target = to_color(appg_state::cfg->get_color(num));
  }
  // Covers a share of the remaining gap: a frame of 0.03 s gives 0.1, so 0.8 heading for 0.2
  // becomes 0.74. The cap at 1 keeps a long frame from overshooting.
  const float f = std::min(dt / ease_seconds, 1.0f);
  color.r += (target.r - color.r) * f;
  color.g += (target.g - color.g) * f;
  color.b += (target.b - color.b) * f;

  // Compares with what the mesh last received, not with the target, so steps too small to upload
  // still add up in `color`.
  if (!mesh->colors.empty() && squared_distance(color, mesh->colors[0]) < settled) return;
  std::fill(colors.begin(), colors.end(), color);
  mesh->colors = colors;
  mesh->changed();
}

void PageElement::OnDown() {
  if (!lib::painting_open() || gl::brush_clean || load_pending()) return;
  // An equal colour alone does not stop the tap: the region's colour state must be set too.
  if (appg_state::cfg->get_color_state(num) && l::coloreq(pack(appg_state::cfg->get_color(num)), gl::color)) return;
  effect();
  appg_state::cfg->set_color(num, unpack(gl::color), gl::color_selected);
  engine::Object* level = object().parent();
  // Asked after the colour is stored, so that this tap counts towards the painted page.
  if (PictureKeeper* keeper = level ? level->get<PictureKeeper>() : nullptr; keeper && PictureKeeper::page_painted(*level))
    keeper->picture_changed();
}

bool PageElement::shows_its_colour() const {
  if (effect_flag || !appg_state::cfg || !mesh || mesh->colors.empty()) return false;
  const engine::Color target = to_color(appg_state::cfg->get_color(num));
  // One vertex speaks for the region, since update gives them all the same colour; its own alpha
  // goes into the target, so alpha plays no part.
  const engine::Color shown = mesh->colors[0];
  return squared_distance(shown, {target.r, target.g, target.b, shown.a}) < looks_settled * looks_settled;
}

void PageElement::effect() {
  l::play(glg::get_sound(), paint_volume);
  engine::Object* level = object().parent();
  const auto& dev = engine::device();
  // A window of no size has no pointer position to speak of: no splash then.
  if (!level || dev.width <= 0 || dev.height <= 0) return;
  const float px = glg::cursor_x(read_pointer), py = glg::cursor_y(read_pointer);
  const float x = l::get_x_coord(splash_extent_depth), y = l::get_y_coord(splash_extent_depth);
  // Maps the pointer from 0..width to -x..x: three quarters across the window gives 2 * 0.75 - 1 =
  // 0.5, half of x.
  const engine::Vec3 at{x * (2 * px / float(dev.width) - 1), y * (2 * py / float(dev.height) - 1), splash_z};
  puzzle::paint_splash(*level, at, to_color(unpack(gl::color)), gl::effect_base);
}
