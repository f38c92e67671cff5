#pragma once
// The action of a close button: asks the panel to close and, when `show` names one, opens the next
// menu, which waits until the closing one has gone. The menus that can follow a close register
// themselves by name ("settings", "pages", "about").
#include <functional>
#include <string>

#include "engine/scene/handle.h"
#include "toolkit/widgets/menu_frame.h"
#include "toolkit/builders/pointer_receiver.h"

class DefaultButtonClose : public PointerReceiver<> {
 public:
  engine::Handle<DefaultMenu> menu;
  std::string show = "none";

  // `open` runs when a close button with this `show` is pressed; a later call replaces it.
  static void add_follow_up(const std::string& show, std::function<void()> open);

  void start() override;
  void OnDown() override;
  const char* type_name() const override { return "DefaultButtonClose"; }
};
