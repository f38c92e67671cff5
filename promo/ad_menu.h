#pragma once
// The cross-promotion menu: every other edition of one family, each a link to its store page, and
// a button that shows the other family. Opened from a menu behind the parental gate, its links
// open at once and its close button returns to the settings menu; otherwise the links ask the gate
// and closing returns to the game.
#include <string>
#include <vector>

#include "menus/base_menu.h"

class AdMenu : public BaseMenu {
 public:
  static constexpr int prj_count = 2;  // the families the next button goes through

  bool forceprotect = false;
  float s = 1;   // size factor
  float dy = 0;  // the tile rows' distance from the middle

  void MenuCreate() override;
  const char* type_name() const override { return "AdMenu"; }

  // The tile `name` at (x, y) for the first edition left in `list`, which it takes off; nothing
  // when the list has run out.
  void make_ad(const std::string& name, float x, float y, float size, std::vector<int>& list);

 private:
  void paint_family_tiles(std::vector<int>& list, float r);
  void dots_family_tiles(std::vector<int>& list, float r);
  // The next button, which shows the family `other`, at height y.
  void next_button(int other, float y);
};
