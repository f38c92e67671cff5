/*
 * Builds a menu of nine buttons, five colours above four shapes, each a background with a sample
 * picture laid on it. MenuCreate takes one layout, lays the frame, then hands every table entry to
 * create_button, which gives the button its type and value; the press itself is left to
 * SettingsButton. The profile is only read here, to mark the current choice and to size the
 * samples, and without one the menu is still built with nothing marked.
 */
#include "menus/settings_dot.h"

#include <array>

#include "lifecycle/app.h"
#include "menus/ad_block.h"
#include "menus/choice_layout.h"
#include "menus/settings_button.h"
#include "toolkit/atlas/atlas_menu.h"
#include "toolkit/atlas/atlas_modes.h"
#include "toolkit/builders/builders.h"
#include "toolkit/widgets/menu_builders.h"

namespace {

using menus::ChoicePlace;
// Heights and places are written before the size factor; create_button scales them. Both rows are
// centred on x = 0 with a step of about 3.157.
constexpr float colour_y = 2.3363998f, shape_y = -0.54f;
constexpr std::array<ChoicePlace, 5> colours = {{{"r1b1", 0, -6.3139997f, colour_y}, {"r1b2", 1, -3.1569998f, colour_y},
                                              {"r1b3", 2, 0, colour_y}, {"r1b4", 3, 3.1569998f, colour_y},
                                              {"r1b5", 4, 6.3139997f, colour_y}}};
constexpr std::array<ChoicePlace, 4> shapes = {{{"r2b1", 0, -4.7355f, shape_y}, {"r2b2", 1, -1.5784999f, shape_y},
                                             {"r2b3", 2, 1.5784999f, shape_y}, {"r2b4", 3, 4.7355f, shape_y}}};

// The button: width, height ratio, depth, hover growth; the sample on it (smaller when compact).
constexpr float button_w = 3.76462f * 1.07f * 0.75f, button_ratio = 5.0f / 6.0f, depth = -0.2f, hover = 1.05f;
constexpr float sample_normal = 1.45f * 0.75f, sample_compact = 0.95879996f;

constexpr const AtlasRect* colour_samples[] = {&a_modes::color1, &a_modes::color2, &a_modes::color3,
                                               &a_modes::color4, &a_modes::color5};
constexpr const AtlasRect* shape_samples[] = {&a_modes::shape1, &a_modes::shape2, &a_modes::shape3,
                                              &a_modes::shape4};

// N comes from the table passed in, 5 for colours and 4 for shapes. An index outside 0..N-1 gives
// the first sample, so a wrong value cannot read past the array.
template <std::size_t N>
const AtlasRect& sample(const AtlasRect* const (&table)[N], int index) {
  return *table[index >= 0 && index < int(N) ? index : 0];
}

}  // namespace

void SettingsDot::MenuCreate() {
  const menus::GridLayout g = menus::choice_layout();
  menus::grid_frame(object(), g);
  for (const ChoicePlace& p : colours) create_button(p.name, p.x, p.y, p.value, 1, g.s, g.dy);
  for (const ChoicePlace& p : shapes) create_button(p.name, p.x, p.y, p.value, 0, g.s, g.dy);
  menus::create_ad(object(), g.s, g.dy, false);
}

void SettingsDot::create_button(const std::string& name, float posx, float posy, int mode, int color, float s,
                                float dy) {
  const float w = s * button_w;
  // dy is added after the scaling here, whereas grid_xy scales its dy together with the row
  // height; the two layouts' offsets are not interchangeable.
  engine::Object& button = l::menu_button3<SettingsButton>(object(), name, w, w * button_ratio, app::mat_menu4,
                                                            s * posx, depth, s * posy + dy, hover, 1);
  const Config* cfg = appg_state::cfg.get();
  const bool colour = color == 1;
  // The table's value is compared with the stored index directly, so the values in both tables
  // must stay in step with what the profile stores.
  if (cfg && (colour ? cfg->dot_color() : cfg->dot_shape()) == mode) menus::mark_current(button);
  l::uv_qremap(button, a_menu::bg_dot);
  auto& behaviour = *button.get<SettingsButton>();
  behaviour.mode = mode;
  behaviour.type = colour ? SettingsButton::Type::DotColor : SettingsButton::Type::DotShape;
  const float q = s * (cfg && cfg->small() ? sample_compact : sample_normal);
  engine::Object& picture = l::menu_sprite3(button, app::mat_modes, q, q * button_ratio, 0, 0, 0, true, true);
  l::uv_qremap(picture, colour ? sample(colour_samples, mode) : sample(shape_samples, mode));
}
