#pragma once
// One paint pot. Pressing it makes its colour the brush colour (with a bounce and the pot sound);
// the pot grows while the pointer is over it and shrinks back after; holding it for 0.8 seconds
// opens the custom colour picker. It appears with a short growth when built and after restart().
// Mouse and touch reach it only under mouse or touch input; under controller input the cursor's
// messages "OnOver", "OnDown" and "OnUp" do.
#include "engine/math/vec.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

class ColorPot : public engine::Behaviour {
 public:
  static constexpr float rest_size = 1, hover_size = 1.15f;
  static constexpr float grow_speed = 1;            // scale units a second, growing and shrinking
  static constexpr float long_press_seconds = 0.8f;
  static constexpr float bounce_seconds = 0.3f, bounce_depth = 0.03f;
  static constexpr float built_size = 0.05f;        // the size a pot is built at, before it appears

  int number = 0;
  engine::Color color;                  // the colour the pot shows and gives
  engine::Handle<engine::Object> root;  // the pot, "color" + number: all scaling acts on it
  engine::Handle<engine::Object> bub;   // the pot's bubbles, "bubble" + number, rising when pressed
  engine::Handle<engine::Object> lenta; // the part tinted with the colour

  ColorPot();
  const char* type_name() const override { return "ColorPot"; }
  void update() override;

  // The colour picker replaced this pot's colour: appear again in the new one.
  void restart();
  // After the custom colours were removed: restart when the pot's colour is no longer its own.
  void restart_if_color_changed();

  void OnDown();
  void OnUp();
  void OnOver();

 private:
  bool click = false;
  float click_timer = 0;
  bool start = true;
  float start_timer = 0;
  bool palitra = false;
  float palitra_timer = 0;
  bool is_hover = false;
  int ower = 0;

  void set_root_scale(engine::Vec3 s);
  float root_size() const;
};

// The pot's own material tinted in `color` (lenta, the paint and the label).
void tint_pot_part(engine::Object* part, const engine::Color& color);
