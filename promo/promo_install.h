#pragma once
// Puts the cross-promotion into the menus: its block into the settings menu and its submenus, and
// its menu among those the parental gate and close buttons can hand over to. Called once at
// start-up, after menus::install().
namespace ads {

void install();

}  // namespace ads
