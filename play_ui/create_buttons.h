#pragma once
// The four corner buttons of the play screen: settings (top left), clean (top right), palette
// (bottom left) and pages (bottom right). They are made on the first frame and placed again
// whenever the screen's shape changes; the same layout moves the pot strips out on wide screens.
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "play_ui/hud_button.h"
#include "play_ui/hud_layout.h"
#include "toolkit/atlas/atlas_rect.h"

class CreateButtons : public engine::Behaviour {
 public:
  static constexpr float button_size = 4, button_z = -61;

  void start() override;
  void update() override;
  const char* type_name() const override { return "CreateButtons"; }

  // A button named `name` under `parent`: a plane of width size_x / size_y and height 1, drawn and
  // hit alike, in the shared button material with the atlas rectangle `uv`, at (x, y, z), scaled
  // (size_y, size_y, 1); with its ButtonsScale and Button.
  static engine::Object& mk_button(engine::Object& parent, const std::string& name, float size_x, float size_y,
                                   float x, float y, float z, const AtlasRect& uv, Button::Type type);

  // Whether the layout is to be applied now (and, when so, left_x and top_y are fresh).
  bool recalc_xy(bool first);
  // Places the buttons and the strips when the layout says so.
  void move_buttons();

 private:
  engine::Handle<engine::Object> settings, pages, palitra, clean;
  engine::Handle<engine::Object> colors_left, colors_right;
  play_ui::AspectFollower aspect;
  play_ui::HudCorners corners;

  void place_buttons();
  void place_strips();
};
