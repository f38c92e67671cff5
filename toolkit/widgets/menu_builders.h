#pragma once
// Builders of the menu overlays: the menu root, the panel with its dimmed backdrop, buttons that
// carry an action, pictures and two-layer texts. Every widget is a unit quad (or a text) whose size
// is its local scale; each is tied to the panel's frame so that the overlay opens and closes as one.
//
// Directions: the menu root is turned half a turn about the vertical axis. Panels, pictures and
// texts take the root's local coordinates (x grows to the left on screen, y upward, a larger z
// nearer to the camera); buttons take (x, y, z) and stand at local (-x, z, -y), so their x grows to
// the right, z upward and y is depth (-0.2 brings a button 0.2 nearer than the panel).
#include <string>

#include "engine/math/vec.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "shared_state/app_cache.h"
#include "toolkit/widgets/menu_widget_behaviours.h"

namespace l {

// Where a new menu root stands under "menu".
constexpr engine::Vec3 menu_root_position{0, 0, -81.5f};

// The container "menu" under the application object, or null (logged) when there is none.
engine::Object* menu_container();

// A new menu root under "menu", named after the menu's class, with the menu behaviour attached;
// nothing shows until the menu builds its panel. Null (logged) when there is no "menu" yet.
template <class Menu>
engine::Object* create_menu() {
  engine::Object* container = menu_container();
  if (!container) return nullptr;
  engine::Object& root = container->scene().create("", container);
  root.set_local_position(menu_root_position);
  root.set_local_rotation({0, 180, 0});
  root.set_name(root.add<Menu>().type_name());
  return &root;
}

// The panel: `parent` (the menu root) gets the frame; a quad "bg" without collider shows `mat` at
// (offset_x, offset_y) in size_x by size_y; the dimmed backdrop goes behind it. Returns the quad.
engine::Object& menu_bg2(engine::Object& parent, const engine::MaterialPtr& mat, float size_x, float size_y,
                         float offset_x = 0, float offset_y = 0, bool click_to_exit = false);
// The dimmed backdrop "bg" under "menu", covering the whole view; see TransparentBackground.
engine::Object& menu_bg_on(bool click_to_exit = false);
// Callers say so whenever they ask for a close; the backdrop removes itself.
inline void menu_bg_off() {}

// The two parts of menu_button3: the quad of a button named `name`, sharing `mat`, at (-x, z, -y) ...
engine::Object& menu_button_quad(engine::Object& parent, std::string name, float size_x, float size_y,
                                 const engine::MaterialPtr& mat, float x, float y, float z);
// ... and its DefaultMenuButton: resting alpha `alfa`, width times `scale` under the pointer,
// linked to the panel of the button's parent.
DefaultMenuButton& make_menu_button(engine::Object& button, float scale, float alfa);

// A button: first the `Action` behaviour (its effect), then the DefaultMenuButton.
template <class Action>
engine::Object& menu_button3(engine::Object& parent, std::string name, float size_x, float size_y,
                             const engine::MaterialPtr& mat, float x, float y, float z, float scale = 1.1f,
                             float alfa = 0.75f) {
  engine::Object& button = menu_button_quad(parent, std::move(name), size_x, size_y, mat, x, y, z);
  button.add<Action>();
  make_menu_button(button, scale, alfa);
  return button;
}

// Pictures. Outside button mode a picture stands at (x, y, z) of the root; in button mode `parent`
// is a button and the picture's size is in units of the button's height. `destroy` leaves the quad
// without a collider, so presses go through it. The material versions draw with `mat` itself
// (its order is the material's, so `rlayer` is not used); menu_sprite3 names the quad
// "menu_sprite3", menu_sprite2 leaves it "Quad".
engine::Object& menu_sprite3(engine::Object& parent, const engine::MaterialPtr& mat, float size_x, float size_y,
                             float x = 0, float y = 0, float z = 0, bool button = false, bool destroy = true,
                             int rlayer = 7);
engine::Object& menu_sprite2(engine::Object& parent, const engine::MaterialPtr& mat, float size_x, float size_y,
                             float x = 0, float y = 0, float z = 0, bool button = false, bool destroy = true,
                             int rlayer = 7);
// The same named `tex`, with an own copy of "mat/menu" showing the built-in texture `tex`, drawn
// `rlayer` queue steps later in button mode, otherwise 4 steps for `rlayer` 7 and `rlayer` steps else.
engine::Object& menu_sprite2(engine::Object& parent, const std::string& tex, float size_x, float size_y,
                             float x = 0, float y = 0, float z = 0, bool button = false, bool destroy = true,
                             int rlayer = 7);

// A text drawn twice: its shadow in `bg` slightly up and to the side, the text in `fg` on top.
// Glyphs are scaled by scale_factor x 0.1 whatever the proportions of a button it sits on.
// `left` anchors the texts at the middle of their left edge instead of their centre. Returns the
// foreground text.
engine::Object& menu_text2(engine::Object& parent, const std::string& text, float x, float y, float scale_factor,
                           engine::Color fg, engine::Color bg, bool button = false, bool left = false);

// The width in the parent's units of `text` drawn by menu_text2 at `scale_factor` (0 without the
// menu font).
float menu_text_width(const std::string& text, float scale_factor);
// menu_text2 outside button mode, made smaller when needed so that the text stays within
// `max_width`: long words of some languages keep inside their frame.
engine::Object& menu_text2_within(engine::Object& parent, const std::string& text, float x, float y,
                                  float scale_factor, float max_width, engine::Color fg, engine::Color bg);

// A text object named after its own text, under `parent` when one is given, with this local
// transform, in `color`; font app_cache::fnt_menu for renderq 4 and app_cache::fnt_menu2 otherwise.
engine::Object& addText(engine::Object* parent, const std::string& name, engine::Color color, float x, float y,
                        float z = 0, float rx = 0, float ry = 0, float rz = 0, float sx = 1, float sy = 1, float sz = 1,
                        int renderq = 4, bool left = false);

}  // namespace l
