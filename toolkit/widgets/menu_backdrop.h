#pragma once
// The dimmed backdrop behind a menu panel: it darkens the game by 40 % black while the panel is
// shown, fading in and out with it over half a second, and catches presses around the panel. A
// press closes the menu only when the menu asked for that (`click_to_exit`).
#include "engine/core/tween.h"
#include "engine/math/vec.h"
#include "engine/scene/handle.h"
#include "toolkit/widgets/menu_frame.h"
#include "toolkit/builders/pointer_receiver.h"

class TransparentBackground : public PointerReceiver<> {
 public:
  static constexpr engine::Color clear{0, 0, 0, 0}, dimmed{0, 0, 0, 0.4f};

  bool emerge = true;
  bool delete_ = false;  // fading out (its `delete` flag)
  engine::Handle<DefaultMenu> menu;
  engine::Tween<engine::Color> fade{DefaultMenu::animation_seconds};
  bool click_to_exit = false;

  explicit TransparentBackground(bool click_to_exit_ = false) : click_to_exit(click_to_exit_) {}
  void update() override;
  void OnDown() override;
  const char* type_name() const override { return "TransparentBackground"; }
};
