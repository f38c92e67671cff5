#pragma once
// The safe area of the pages as a text file, for the page tools that do not link the game's layout
// (the drawing kit and the stand-alone checker read assets/pages/safe-area.txt): comment lines
// starting with '#', then "left bottom right top" in page units.
#include <optional>
#include <string>

#include "tools/pages/page_checks.h"

namespace pages {

// The safe area as the game's layout computes it.
SafeArea layout_safe_area();

std::string safe_area_text(const SafeArea& safe);
std::optional<SafeArea> parse_safe_area(const std::string& text);

}  // namespace pages
