/*
 * Builds the picker's widgets from one of two tables of sizes and places, then ties its two colour
 * panels to the same pair of circles. MenuCreate picks the table, scales its places by one factor,
 * adds the pictures and buttons, and gives each panel handles to both circles. MenuUpdate, which
 * also runs while the menu still waits to build, does nothing but keep the HUD button animated.
 */
#include "menus/change_colors.h"

#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "lifecycle/app.h"
#include "menus/menu_fit.h"
#include "menus/menu_handovers.h"
#include "menus/palitra_button.h"
#include "menus/settings_button.h"
#include "play_ui/pot_colour.h"
#include "shared_state/gl.h"
#include "toolkit/atlas/atlas_digit.h"
#include "toolkit/atlas/atlas_menu.h"
#include "toolkit/builders/builders.h"
#include "toolkit/widgets/menu_builders.h"
#include "toolkit/widgets/menu_close_button.h"

namespace {

// A widget's size and place: pictures take the root's (x, y), buttons their own (x across, z up).
struct Place {
  float w, h, x, y;
};

// The dialog in its two layouts; the compact one is larger for small screens.
struct PickerLayout {
  const AtlasRect* dialog;
  Place bg, frame, side, close, undo, preview, current, analog, digit;
};

// The panels stay inside the frame picture: the frame spans 0.15 ± 4.62 in height, about -4.47 to
// 4.77, while the analog panel tops out at 2.28 + 2.04 = 4.32 and the digit panel ends at -2.02 -
// 2.04 = -4.06.
constexpr PickerLayout normal_layout{
    &a_menu::dialog,
    {15.89f, 13.95f, 0, 0},
    {10.71194f, 9.2353f, 0.83f, 0.15f},
    {2.4173f, 5.084531f, -5.95f, 0.15f},
    {1.2f, 1.2f, 5.51f, 3.87f},
    {1.2f, 1.2f, 5.51f, -3.48f},
    {1.65f, 1.65f, -5.94f, 1.54f},
    {1.65f, 1.65f, -5.94f, -1.24f},
    {9.8f, 4.083f, 0.83f, 2.28f},
    {9.8f, 4.083f, 0.83f, -2.02f},
};

// Not the normal table times one factor: the dialog is about 1.31 times wider but only 1.05 times
// taller, and the buttons double from 1.2 to 2.4. A place changed in one table has to be worked
// out anew for the other.
constexpr PickerLayout compact_layout{
    &a_menu::dialog_small,
    {20.761412f, 14.63417f, 0, 0},
    {14.378f, 12.35f, 1.7f, 0.02f},
    {3.2f, 6.730856f, -7.32f, 0.02f},
    {2.4f, 2.4f, 7.0765f, 4.9256f},
    {2.4f, 2.4f, 7.0765f, -4.816f},
    {2.3502f, 2.3502f, -7.33f, 1.86f},
    {2.3502f, 2.3502f, -7.36f, -1.85f},
    {13.565163f, 5.642773f, 1.7f, 2.92f},
    {13.565163f, 5.642773f, 1.7f, -2.92f},
};

constexpr const char* analog_picture = "menu.pak/palitra/analog";
constexpr const char* digit_picture = "menu.pak/palitra/digit";
constexpr int picture_layer = 4, circle_layer = 5, swatch_layer = 5;
constexpr float button_depth = -0.2f, button_hover = 1.1f, button_alpha = 0.75f;

Place scaled(Place p, float k) { return {p.w * k, p.h * k, p.x * k, p.y * k}; }

engine::Object& picture(engine::Object& menu, const engine::MaterialPtr& mat, Place p, int layer) {
  return l::menu_sprite2(menu, mat, p.w, p.h, p.x, p.y, 0, false, true, layer);
}

template <class Action>
engine::Object& button(engine::Object& menu, const char* name, Place p, const AtlasRect& uv) {
  engine::Object& b = l::menu_button3<Action>(menu, name, p.w, p.h, app::mat_menu2, p.x, button_depth, p.y,
                                              button_hover, button_alpha);
  l::uv_qremap(b, uv);
  return b;
}

// The swatch pictures are read back under the pointer, so their pixels stay on this side. The
// panel takes a short name of its own instead of its picture's path, so it can be named in a path.
engine::Object& swatch(engine::Object& menu, const char* name, const char* texture, Place p) {
  // A null texture only skips the flag; the panel is made all the same.
  if (engine::TexturePtr t = engine::resources().texture(texture)) t->keep_pixels = true;
  engine::Object& panel = l::menu_sprite2(menu, std::string(texture), p.w, p.h, p.x, p.y, 0, false, false, swatch_layer);
  panel.set_name(name);
  return panel;
}

}  // namespace

void ChangeColors::MenuCreate() {
  const Config* cfg = appg_state::cfg.get();
  const PickerLayout& layout = cfg && cfg->small() ? compact_layout : normal_layout;
  // The other pieces lie within the background in both tables, so fitting the background alone is
  // enough.
  const float k = menus::menu_fit(layout.bg.w, layout.bg.h);
  engine::Object& menu = object();

  const Place bg = scaled(layout.bg, k);
  l::uv_qremap(l::menu_bg2(menu, app::mat_menu, bg.w, bg.h, bg.x, bg.y, false), *layout.dialog);
  l::uv_qremap(picture(menu, app::mat_menu2, scaled(layout.frame, k), picture_layer), a_menu::ad);
  l::uv_qremap(picture(menu, app::mat_menu2, scaled(layout.side, k), picture_layer), a_menu::palitra_sprite);
  button<DefaultButtonClose>(menu, "close", scaled(layout.close, k), a_menu::close);
  // Decided once, when the dialog is built: colours customised while it is open do not add the
  // button.
  if (cfg && cfg->exist_custom_colors())
    button<SettingsButton>(menu, "undo", scaled(layout.undo, k), a_menu::palitra_undo).get<SettingsButton>()->type =
        SettingsButton::Type::PalitraUndo;

  const engine::Color brush = play_ui::from_packed(gl::color);
  engine::Object* circles[2] = {};
  const Place circle_places[2] = {layout.preview, layout.current};
  // Index 0 is the preview and index 1 the brush circle; hov and con below rely on this order.
  // Both start in the brush colour.
  for (int i = 0; i < 2; ++i) {
    circles[i] = &picture(menu, app::mat_menu3, scaled(circle_places[i], k), circle_layer);
    l::uv_qremap(*circles[i], a_menu::palitra_circle);
    l::chMeshColor(*circles[i], brush);
  }

  engine::Object& analog = swatch(menu, "analog", analog_picture, scaled(layout.analog, k));
  engine::Object& digit = swatch(menu, "digit", digit_picture, scaled(layout.digit, k));
  l::uv_qremap(digit, a_digit::digit);
  for (engine::Object* panel : {&analog, &digit}) {
    auto& p = panel->add<PalitraButton>();
    p.hov = circles[0]->handle();
    p.con = circles[1]->handle();
    p.analog = panel == &analog;
  }
}

void ChangeColors::MenuUpdate() {
  menus::animate_hud_button(animate, object(), "palitra-button");
}
