#pragma once
// A link button. In a menu behind the parental gate (`forceprotect`) it opens its link at once and
// the menu stays; elsewhere its menu closes and the gate takes over, opening the link once passed.
// Presses in the menu's first frame and once the menu closes do nothing.
#include <string>

#include "engine/scene/handle.h"
#include "toolkit/builders/pointer_receiver.h"
#include "toolkit/widgets/menu_frame.h"

class OpenUrlButton : public PointerReceiver<> {
 public:
  std::string url;
  bool forceprotect = false;
  engine::Handle<DefaultMenu> menu;

  void start() override;
  void OnDown() override;
  const char* type_name() const override { return "OpenUrlButton"; }
};
