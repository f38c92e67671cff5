/*
 * Builds the four corner buttons from one table and moves them when the aspect follower asks for a
 * new layout. start() makes the buttons and keeps their handles; each update() then asks
 * recalc_xy(), and only a yes refreshes the corners and moves the buttons and strips.
 */
#include "play_ui/create_buttons.h"

#include "engine/core/device.h"
#include "engine/scene/scene.h"
#include "shared_state/app_cache.h"
#include "toolkit/atlas/atlas_buttons.h"
#include "toolkit/builders/builders.h"

namespace {

// Which corner a button takes: the sign of left_x and of top_y.
struct Corner {
  const char* name;
  float x_sign, y_sign;
  const AtlasRect* uv;
  Button::Type type;
};

// The order must match the slots arrays in start() and place_buttons(), which pair row and handle
// by index.
constexpr Corner corners_table[] = {
    {"settings-button", 1, 1, &a_buttons::settings, Button::Type::Settings},
    {"pages-button", -1, -1, &a_buttons::pages, Button::Type::Pages},
    {"palitra-button", 1, -1, &a_buttons::palitra, Button::Type::Palitra},
    {"clean-button", -1, 1, &a_buttons::clean, Button::Type::Clean},
};

}  // namespace

engine::Object& CreateButtons::mk_button(engine::Object& parent, const std::string& name, float size_x, float size_y,
                                         float x, float y, float z, const AtlasRect& uv, Button::Type type) {
  engine::Object& o = l::addObj(parent, name, x, y, z, 0, 0, 0, size_y, size_y, 1);
  // The width is divided by size_y because the object's scale multiplies it again: a 6 by 4 button
  // gets a plane 1.5 wide, and 1.5 * 4 = 6.
  engine::MeshPtr plane = l::CreatePlaneMesh(size_x / size_y, 1);
  l::setMesh(o, plane);
  l::addColMesh(o, plane);
  l::addShMat(o, app_cache::mat_but);
  l::uv_qremap(o, uv);
  // Must equal the x scale given above, since ButtonsScale starts hiding only when the two are
  // exactly equal.
  o.add<ButtonsScale>().small = size_y;
  o.add<Button>(type);
  return o;
}

void CreateButtons::start() {
  // The result is not needed, as the corners are read next in either case.
  recalc_xy(true);
  corners = play_ui::hud_corners();
  engine::Handle<engine::Object>* slots[] = {&settings, &pages, &palitra, &clean};
  for (std::size_t i = 0; i < std::size(corners_table); ++i) {
    const Corner& c = corners_table[i];
    *slots[i] = mk_button(object(), c.name, button_size, button_size, c.x_sign * corners.left_x,
                          c.y_sign * corners.top_y, button_z, *c.uv, c.type)
                    .handle();
  }
}

void CreateButtons::update() { move_buttons(); }

bool CreateButtons::recalc_xy(bool first) {
  const engine::Device& d = engine::device();
  if (!aspect.relayout(float(d.width), float(d.height), first)) return false;
  corners = play_ui::hud_corners();
  return true;
}

void CreateButtons::move_buttons() {
  if (!recalc_xy(false)) return;
  place_buttons();
  place_strips();
}

void CreateButtons::place_buttons() {
  const engine::Handle<engine::Object>* slots[] = {&settings, &pages, &palitra, &clean};
  for (std::size_t i = 0; i < std::size(corners_table); ++i) {
    const Corner& c = corners_table[i];
    // Only the position changes, so a running ButtonsScale animation goes on undisturbed.
    if (engine::Object* b = slots[i]->get()) b->set_local_position({c.x_sign * corners.left_x, c.y_sign * corners.top_y, button_z});
  }
}

void CreateButtons::place_strips() {
  engine::Scene& scene = object().scene();
  // Looked up by name whenever the handle is empty, so a strip that is not there yet is tried
  // again at the next layout change.
  if (!colors_left.get())
    if (engine::Object* o = scene.find("colors-left")) colors_left = o->handle();
  if (!colors_right.get())
    if (engine::Object* o = scene.find("colors-right")) colors_right = o->handle();
  const float s = play_ui::strip_offset(aspect.aspect_old);
  if (engine::Object* o = colors_left.get()) o->set_local_position({-s, 0, 0});
  if (engine::Object* o = colors_right.get()) o->set_local_position({s, 0, 0});
}
