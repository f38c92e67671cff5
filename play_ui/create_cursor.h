#pragma once
// This game's cursor: a paint brush of three parts floating in front of the picture. The handle
// ("k2") takes the colour of the profile's dot colour setting, the bristles ("color") the selected
// paint colour, swelling a little while a pot is chosen; the HUD's palette button shows the same
// colour. The controller's fourth action button opens the pages menu, its command button the
// settings (behind the parental gate when that is on).
#include "engine/math/vec.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "play_ui/base_cursor.h"

class CreateCursor : public BaseCursor {
 public:
  engine::Color color{0.8f, 0.8f, 0.8f, 1};  // the bristles' colour, eased toward gl::color
  engine::Handle<engine::Object> cursor;      // the bristles, "color"
  engine::Handle<engine::Object> palitra;     // the HUD's palette button, found by name
  engine::Color color_ruchka{0.06666667f, 0.8627451f, 0.007843138f, 1};  // the handle's colour
  engine::Color m1color{0.15686275f, 0.6627451f, 0.9098039f, 1};  // handle for dot colour 0
  engine::Color m2color{0.972549f, 0.54509807f, 0, 1};            // 1
  engine::Color m3color{0, 0.6784314f, 0.05882353f, 1};           // 2
  engine::Color m4color{1, 0.37254903f, 0.65882355f, 1};          // 3
  engine::Handle<engine::Object> ruchka;      // the handle, "k2"

  const char* type_name() const override { return "CreateCursor"; }

 protected:
  void create_cursor() override;
  void update_cursor() override;
  void controller_pages() override;
  void controller_settings() override;

 private:
  void wobble();
  void size_bristles();
};
