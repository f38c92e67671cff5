#pragma once
// The two strips of paint pots at the sides of the screen, each pot with its bubbles. The pots
// exist exactly while colouring is open on the current page; a new page (gl::reset_colors) removes
// them and, when colouring is open there too, builds them again in the same frame with a clean
// brush. Pots keep their places in the strips on every screen wide enough; on narrower ones the
// strips shrink a little and the pots (and their bubbles) move in from the sides
// (play_ui/pot_layout.h).
#include <array>

#include "engine/math/vec.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "play_ui/pot_table.h"

class CreateColors : public engine::Behaviour {
 public:
  engine::Handle<engine::Object> colors_right;  // the right strip ("colors-right")

  const char* type_name() const override { return "CreateColors"; }
  void update() override;

  // Writes the ten pot colours into the current page and builds the pots in their page colours.
  void create_colors();
  // Builds pot `number` at (x, y, -z) of its strip.
  void create_color_f(int number, float x, float y, float z, const engine::Color& color);

 private:
  bool show_colors = false;
  std::array<engine::Handle<engine::Object>, play_ui::pot_count> pots_;  // "color" + number
  std::array<engine::Handle<engine::Object>, play_ui::pot_count> bubbles_;  // "bubble" + number

  engine::Object* strip_of(int number);
  void remove_pots();
  void fit_to_screen();
};
