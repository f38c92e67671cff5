#pragma once
// The show and hide animation of a corner button: a button that should not be seen shrinks to
// nothing in half a second (its collider with it), and grows back in half a second when it should.
#include "engine/math/vec.h"
#include "engine/scene/behaviour.h"

class ButtonsScale : public engine::Behaviour {
 public:
  static constexpr float TIME_L = 0.5f;  // length of the appear and disappear changes

  float small = 1;    // x scale at rest
  float small_y = 1;  // y scale at rest (the object's own on its first frame)
  bool show = true;   // whether the button should be visible

  void start() override;
  void update() override;
  const char* type_name() const override { return "ButtonsScale"; }

 private:
  bool lerp = false;
  float timer = 0, time = 0;
  engine::Vec3 lerp1{}, lerp2{};

  void begin(engine::Vec3 from, engine::Vec3 to);
};
