#pragma once
// The press of an edition tile in the settings' block, and of the cross-promotion menu's next
// button: the menu closes and the cross-promotion menu of family `num` takes its place. Presses in
// the menu's first frame and once it closes do nothing.
#include "engine/scene/handle.h"
#include "toolkit/builders/pointer_receiver.h"
#include "toolkit/widgets/menu_frame.h"

class CreateAdMenu : public PointerReceiver<> {
 public:
  engine::Handle<DefaultMenu> menu;
  int num = 1;               // the family to show
  bool forceprotect = false;  // passed on: the menu it opens stands behind the gate too

  void start() override;
  void OnDown() override;
  const char* type_name() const override { return "CreateAdMenu"; }
};
