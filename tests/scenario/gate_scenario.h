#pragma once
// What the scenarios behind the parental gate share: the gate's digits read from the screen and
// the script that passes it and opens the settings menu.
#include <string>
#include <vector>

#include "tests/scenario/menus_scenario.h"

namespace gate_scenario {

inline constexpr const char* gate = "app/menu/KidsProtect";
inline constexpr const char* settings = "app/menu/Settings";

// The texts directly on an object of the dump (the text objects under `path`).
std::vector<std::string> texts_under(const menus_scenario::Json& scene, const std::string& path);
// The gate's three digits, read from its line of number words in `lang`; empty when none shows.
std::vector<int> named_digits(const menus_scenario::Json& scene, const std::string& lang = "en");
// A press of the gate's key `digit`.
std::string key(int digit);
// The start-up and a press of the settings button: the gate is on screen.
inline const std::string open_gate =
    std::string(menus_scenario::settle) + menus_scenario::press("settings-button") + menus_scenario::past_animation;
// A wrong first digit for the gate on screen.
int wrong_for(const std::vector<int>& digits);
// The script that passes the gate (reading its digits from a first run), settings open; `before`
// is played first.
std::string through_gate(const std::vector<std::string>& prefs = {}, const std::vector<std::string>& options = {},
                         const std::string& before = "");

}  // namespace gate_scenario
