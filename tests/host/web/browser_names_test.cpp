#include "engine/host/web/browser_names.h"

#include <gtest/gtest.h>

namespace {

using engine::web::key_name_of;
using engine::web::language_code_of;

TEST(BrowserKeyNames, AreTheNamesTheDesktopGives) {
  const struct { const char* dom; const char* engine; } cases[] = {
      {"Escape", "escape"}, {"Enter", "return"}, {" ", "space"}, {"ArrowLeft", "left"}, {"ArrowRight", "right"},
      {"ArrowUp", "up"}, {"ArrowDown", "down"}, {"Backspace", "backspace"}, {"Tab", "tab"}, {"F11", "f11"},
      {"a", "a"}, {"A", "a"}, {"PageDown", "pagedown"}, {"7", "7"},
      // A remote's or a phone's back key is the game's escape, as on the desktop.
      {"GoBack", "escape"}, {"BrowserBack", "escape"},
      // Keys the browser cannot name are not passed on.
      {"Unidentified", ""}, {"Dead", ""}};
  for (const auto& c : cases) EXPECT_EQ(key_name_of(c.dom), c.engine) << "browser key '" << c.dom << "'";
}

TEST(BrowserLanguage, IsTheTagsFirstPartInLowerCase) {
  const struct { const char* tag; const char* code; } cases[] = {
      {"de-AT", "de"}, {"en", "en"}, {"RU", "ru"}, {"pt_BR", "pt"}, {"zh-Hant-TW", "zh"},
      // Nothing usable: the game's default language.
      {"", "en"}, {"-", "en"}, {"x1", "en"}, {"*", "en"}};
  for (const auto& c : cases) EXPECT_EQ(language_code_of(c.tag), c.code) << "tag '" << c.tag << "'";
}

}  // namespace
