#pragma once
// Makes the menus of this folder reachable from below: the play screen's corner buttons, the
// controller's shortcuts and the pots open them by name (play_ui/play_menus.h), and close buttons
// hand over to them (DefaultButtonClose::add_follow_up). Called once at start-up.
namespace menus {

void install();

}  // namespace menus
