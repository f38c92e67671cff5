#pragma once
// The controller input's manager: one top-level object for the whole run, kept across scene loads
// and play-screen rebuilds, that watches the game controllers come and go (hot-plugged pads,
// remotes) and tells the log. The controllers themselves are read through engine::input().
#include <array>

#include "engine/input/input.h"
#include "engine/scene/behaviour.h"

class ControllerManager : public engine::Behaviour {
 public:
  static constexpr const char* object_name = "controllers";

  const char* type_name() const override { return "ControllerManager"; }
  void awake() override;
  void update() override;

 private:
  std::array<bool, engine::Input::max_pads> connected_{};
};
