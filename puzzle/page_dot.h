#pragma once
// One dot of the page: its shape and colour with its label, swelling under the pointer, and the
// joining rule: only the next dot in order (with the difficulty's skips) is taken. A right dot is
// recorded at once, advances the picture of the lines, bursts and fades; a wrong one flashes red
// and counts as an error. After three errors in a row, or always with hints on, the next dot
// glows green. The last dot finishes the page and starts the celebration.
//
// Pointer input: under mouse or touch the engine's "PointerOver" / "PointerDown" reach OnOver /
// OnDown (the pointer only has to pass over the next dot: the mouse with or without its button, a
// finger while it is down); under controller input the cursor's "OnOver" / "OnDown" messages do.
#include <string>

#include "engine/math/vec.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "toolkit/atlas/atlas_rect.h"

namespace engine { class Object; }

class PageDot : public engine::Behaviour {
 public:
  // The dot's circle with its outline, in its own units (52.9 of the sprite's 128 px across the
  // 0.816-wide quad).
  static constexpr float drawn_radius = 0.337f;
  bool math = false;     // an answer dot of the arithmetic mode
  bool correct = false;  // for an answer dot: it carries the right answer
  engine::Handle<engine::Object> textObject;
  std::string text;      // the label
  int dot_num = 0;       // the dot's number
  float big = 5.2f;      // scale while hovered
  float small = 4.75f;   // scale at rest
  float scale_speed = 10.0f / 3.0f;
  bool is_hover = false;
  bool delete_ = false;  // fading out (`delete` is a keyword); a fading dot takes no more clicks
  float delete_timer = 0;
  bool red = false;      // the error flash runs
  float red_timer = 0;
  bool green = false;    // the hint glow runs
  float green_timer = 0; // accumulated over the dot's life
  int ower = 0;          // frames since the last hover report, 0 when none is pending

  // The sprite of colour variant `num` (1..4) in the profile's dot shape; `wide` for the example
  // dot of the arithmetic mode.
  static const AtlasRect& get_dot(int num, bool wide = false);
  // This dot is the next one to join.
  bool next_dot() const;
  void OnOver(bool click);
  void OnOver() { OnOver(false); }
  void OnDown();
  void effectf();

  void awake() override;
  void start() override;
  void update() override;
  const char* type_name() const override { return "PageDot"; }

 private:
  void pointer_over();
  void join();
  void show(bool shown);
  void set_colour(engine::Color c);
  void set_scale(float s);
  float scale() const;
  void keep_label_legible();
  int label_screen_height_ = 0;  // the screen height the label was last sized for
};
