#pragma once
// The rating prompt, offered now and then from the settings menu: the question, a picture, five
// stars, "ok", "no" and the remind-later box. The picture, the stars and "ok" lead to the store
// page (only "ok" from the settings menu skips the gate), "no" brings back the menu in `show`.
#include <string>

#include "engine/scene/handle.h"
#include "menus/base_menu.h"
#include "toolkit/builders/pointer_receiver.h"
#include "toolkit/widgets/menu_frame.h"

class Rate : public BaseMenu {
 public:
  std::string show = "none";  // the follow-up of "no"
  bool force_protect = false;  // "ok" opens the store page without the gate

  void MenuCreate() override;
  const char* type_name() const override { return "Rate"; }
};

// The picture, a star or "ok": closes the prompt and opens the store page, through the gate
// unless `force_protect`. Accepted during the opening too.
class RateButton : public PointerReceiver<> {
 public:
  bool force_protect = false;

  void OnDown() override;
  const char* type_name() const override { return "RateButton"; }
};

// The remind-later box: ticked while the prompt may come again.
class RateRemindBox : public PointerReceiver<> {
 public:
  float s = 1;
  engine::Handle<engine::Object> fg;  // the tick
  engine::Handle<DefaultMenu> menu;

  void start() override;
  void OnDown() override;
  const char* type_name() const override { return "RateRemindBox"; }
};
