#pragma once
// The about panel, from the settings menu: the family's name, this edition's title, the version
// line and the icon; the icon and "close" bring the settings back, "privacy" opens the privacy
// page and the panel stays.
#include <string>

#include "menus/base_menu.h"

class About : public BaseMenu {
 public:
  void MenuCreate() override;
  const char* type_name() const override { return "About"; }

  // "2.1.1 - c97f612": this build's version and build joined.
  static std::string version_line();
};
