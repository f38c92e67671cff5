#pragma once
// The picture chooser: the 25 pages as a 5 x 5 grid of thumbnails, each coloured as far as the
// child has got with it (the white outline alone for a page never started), and on the right the
// play-mode button and, unless the mode has no dots, the dot-style button. A thumbnail closes the
// menu and opens its page once the menu has gone. The HUD's pages button plays while it is open.
#include <string>

#include "engine/render/material.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "menus/base_menu.h"
#include "menus/settings_button.h"
#include "toolkit/atlas/atlas_rect.h"

class PagesMenu : public BaseMenu {
 public:
  static constexpr int rows = 5, columns = 5;

  engine::Handle<engine::Object> animate;  // the HUD's pages button

  void MenuCreate() override;
  void MenuUpdate() override;
  const char* type_name() const override { return "PagesMenu"; }

  // One side button named `name` at x_pos across and nz up (`bmode` and `mset2` are not used).
  void create_mode(int bmode, SettingsButton::Type type, float s, const std::string& name, float x_pos,
                   const engine::MaterialPtr& mset, const engine::MaterialPtr& mset2, int mode, float nz);
  // The thumbnail of `page`, `size` wide, at (x, y).
  void make_sp(const std::string& name, float size, float x, float y, int page);
  // The thumbnail's rectangle in the thumbnails' image: p01 ... p24, and p25 for any other number.
  static const AtlasRect& get_uv(int num, int c = 0);
  // The overlay's alpha for a page's progress (0 never started ... 3 more than three regions).
  static float overlay_alpha(int page_state);
  // "r<row>b<column>" of a page: "r1b1" is page 1, "r5b5" page 25.
  static std::string thumbnail_name(int page);
};
