#pragma once
// The custom colour picker: a dialog that replaces the selected pot's colour on this page. It shows
// a continuous colour field and a grid of colour cells, a preview circle with the colour under the
// pointer and a circle with the brush colour, a close button and, once the page has colours of its
// own, an undo button. The HUD's palette button plays while it is open.
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "menus/base_menu.h"

class ChangeColors : public BaseMenu {
 public:
  void MenuCreate() override;
  void MenuUpdate() override;
  const char* type_name() const override { return "ChangeColors"; }

 private:
  engine::Handle<engine::Object> animate;  // the HUD's palette button
};
