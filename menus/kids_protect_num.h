#pragma once
// One key of the parental gate's keypad. A key counts once, only while the gate is fully open and
// not closing; a right digit flashes the key from white to green.
#include "engine/scene/handle.h"
#include "toolkit/builders/pointer_receiver.h"
#include "toolkit/widgets/menu_frame.h"

class KidsProtect;

class KidsProtectNum : public PointerReceiver<> {
 public:
  static constexpr float flash_seconds = 0.3f;

  int num = 1;
  bool clicked = false;
  bool green = false;
  float green_timer = 0;
  engine::Handle<DefaultMenu> menu;

  void start() override;
  void update() override;
  void OnDown() override;
  const char* type_name() const override { return "KidsProtectNum"; }

 private:
  KidsProtect* gate() const;
};
