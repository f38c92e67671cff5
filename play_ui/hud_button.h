#pragma once
// One corner button: its icon, which plays a short animation when the pointer passes over it (not
// a finger: under touch there is no hovering) or when the menu it opened asks with "Animate", its
// press and whether it should be seen (the eraser only on a page with progress, the palette only
// while a pot is chosen and the picture can be coloured).
#include <string>

#include "engine/math/vec.h"
#include "engine/render/material.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "play_ui/buttons_scale.h"
#include "play_ui/hud_icon_motion.h"
#include "toolkit/builders/pointer_receiver.h"

class Button : public PointerReceiver<> {
 public:
  using Type = play_ui::HudButton;

  Type type = Type::Settings;
  engine::Handle<engine::Object> fg;  // the icon drawn on the button

  explicit Button(Type t = Type::Settings);
  void start() override;
  void update() override;
  void OnOver() override;
  void OnDown() override;
  const char* type_name() const override { return "Button"; }

  // Starts the icon animation unless one is running.
  void Animate();

  // A quad without collider named `name` under `parent` at (x, y, z), scaled (size_x, size_y, 1),
  // drawn with `mat` as it is, showing the atlas rectangle `uv` when `show_uv`.
  static engine::Object& mk_animate(engine::Object& parent, const std::string& name, float size_x, float size_y,
                                    const engine::MaterialPtr& mat, float x, float y, float z, const float* uv,
                                    bool show_uv);

 private:
  engine::Handle<ButtonsScale> button;
  bool animate = false;
  float timer = 0;

  void move_icon();
  void follow_page();
  void press();
};
