/*
 * Maps menu names to functions that create them, so callers need only a name and not the menu's
 * class. The table is filled with the built-in menus on its first use, whichever call comes first,
 * and add_hand_over extends that same table.
 */
#include "menus/menu_handovers.h"

#include <functional>
#include <map>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "menus/about_menu.h"
#include "menus/kids_protect.h"
#include "menus/pages_menu.h"
#include "menus/rate_menu.h"
#include "menus/settings_dot.h"
#include "menus/settings_math.h"
#include "menus/settings_menu.h"
#include "menus/settings_mode.h"
#include "toolkit/widgets/menu_builders.h"

namespace menus {
namespace {

std::map<std::string, std::function<void()>>& openers() {
  static std::map<std::string, std::function<void()>> by_name = {
      {"Settings", [] { l::create_menu<Settings>(); }},
      {"SettingsMode", [] { l::create_menu<SettingsMode>(); }},
      {"SettingsDot", [] { l::create_menu<SettingsDot>(); }},
      {"SettingsMath", [] { l::create_menu<SettingsMath>(); }},
      {"KidsProtect", [] { l::create_menu<KidsProtect>(); }},
      {"PagesMenu", [] { l::create_menu<PagesMenu>(); }},
      {"About", [] { l::create_menu<About>(); }},
      {"Rate", [] { l::create_menu<Rate>(); }},
  };
  return by_name;
}

}  // namespace

bool hand_over(const std::string& name) {
  // Looked up with find, since operator[] would insert an empty function for an unknown name, and
  // calling that throws.
  const auto it = openers().find(name);
  if (it == openers().end()) {
    engine::log_line("the " + name + " menu is not in this build yet");
    return false;
  }
  it->second();
  return true;
}

// A name already in the table gets its opener replaced.
void add_hand_over(const std::string& name, std::function<void()> open) { openers()[name] = std::move(open); }

// The call that finds the button sends nothing; sending starts with the next one. Whenever the
// handle yields nothing, the name is searched again.
void animate_hud_button(engine::Handle<engine::Object>& button, const engine::Object& menu, const char* name) {
  if (engine::Object* hud = button.get()) {
    hud->send("Animate");
    return;
  }
  if (engine::Object* hud = menu.scene().find(name)) button = hud->handle();
}

}  // namespace menus
