#pragma once
// The way every button of the game takes the pointer: while the player uses a mouse or touch, the
// engine's hover, press and release on this object's collider; while the player uses a controller,
// only the on-screen cursor's messages of the same names ("OnOver", "OnDown", "OnUp"). So a button
// never fires twice for one press.
#include "engine/scene/behaviour.h"
#include "engine/scene/pointer_router.h"
#include "shared_state/glg.h"
#include "toolkit/builders/cursor_messages.h"

template <class Base = engine::Behaviour>
class PointerReceiver : public Base {
 public:
  PointerReceiver() {
    this->answer(engine::msg_pointer_over, [this] { if (pointer_counts()) OnOver(); });
    this->answer(engine::msg_pointer_down, [this] { if (pointer_counts()) OnDown(); });
    this->answer(engine::msg_pointer_up, [this] { if (pointer_counts()) OnUp(); });
    this->answer(msg_cursor_over, [this] { OnOver(); });
    this->answer(msg_cursor_down, [this] { OnDown(); });
    this->answer(msg_cursor_up, [this] { OnUp(); });
  }

  virtual void OnOver() {}
  virtual void OnDown() {}
  virtual void OnUp() {}

 private:
  static bool pointer_counts() { return glg::input == glg::Input::Mouse || glg::input == glg::Input::Touch; }
};
