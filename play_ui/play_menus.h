#pragma once
// The menus that the cursor and the paint pots open. The menus live above this folder and fill
// these in when they are built; a menu that is not there yet is only logged.
#include <functional>
#include <string>

namespace play_ui {

struct PlayMenus {
  std::function<void()> pages;          // the pages menu (PagesMenu)
  std::function<void()> settings;       // the settings menu (Settings)
  std::function<void()> kids_protect;   // the parental gate (KidsProtect), which opens glg::url after it
  std::function<void()> colour_picker;  // the custom colour picker (ChangeColors)
};

PlayMenus& play_menus();

// Calls `opener`, or logs "no <name> menu in this build" when it is not set.
void open_menu(const std::function<void()>& opener, const std::string& name);

}  // namespace play_ui
