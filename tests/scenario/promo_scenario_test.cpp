// The cross-promotion, in a build that has it (configure with DOTS_STORE=amazon; skipped elsewhere):
// the "Want more games?" block of the settings menu and its submenus offers two different editions,
// never this one; each tile's pictures take turns every three seconds, fading in over one; a tile
// opens the cross-promotion menu of its family, whose next button shows the other family and
// whose links open at once behind the gate and ask for it elsewhere. The colour-by-number family
// has fewer editions than its menu has places: the menu stops at the last one. A gate given up
// after a link brings the menu back.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "switches/setgg.h"
#include "tests/scenario/gate_scenario.h"
#include "tests/scenario/menus_scenario.h"

namespace {

using namespace menus_scenario;
using namespace gate_scenario;

constexpr const char* question = "Want more games?";
constexpr const char* running_title = "Quorin Animals";  // this edition, never offered
constexpr const char* ad_menu = "app/menu/AdMenu";
constexpr const char* store_link = "Open Url: https://www.amazon.com/gp/mas/dl/android?p=example.";
const std::string two_animations = std::string(past_animation) + past_animation;
constexpr int gate_attempts = 3;  // the gate's tries before it gives up

#define SKIP_WITHOUT_PROMOTION() \
  if (!setgg::AD()) GTEST_SKIP() << "this build has no cross-promotion"

// The title on a tile (its text and the text's shadow say the same).
std::string title_of(const Json& scene, const std::string& tile) {
  const std::vector<std::string> texts = texts_under(scene, tile);
  return texts.empty() ? std::string() : texts.front();
}

bool shows_text(const Json& scene, const std::string& menu, const std::string& text) {
  for (const std::string& t : texts_under(scene, menu))
    if (t == text) return true;
  return false;
}

// The places of a cross-promotion menu that hold a tile.
std::vector<std::string> tiles_of(const Json& scene) {
  std::vector<std::string> tiles;
  for (const char* place : {"r1b1", "r1b2", "r1b3", "r1b4", "r2b1", "r2b2", "r2b3", "r2b4", "r2b5"})
    if (exists(scene, std::string(ad_menu) + "/" + place)) tiles.push_back(place);
  return tiles;
}

struct BlockCase {
  const char* name;
  std::string open;  // from the settings menu
  const char* menu;
  std::vector<std::string> options;
};

class MoreGamesBlock : public ::testing::TestWithParam<BlockCase> {};

TEST_P(MoreGamesBlock, OffersTwoDifferentEditionsAndNeverThisOne) {
  SKIP_WITHOUT_PROMOTION();
  const BlockCase& c = GetParam();
  TempFolder data;
  const auto r = run(data, through_gate({}, c.options) + c.open + two_animations, {}, c.options);
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  ASSERT_TRUE(exists(r.scene, c.menu)) << r.result.output;
  EXPECT_TRUE(shows_text(r.scene, c.menu, question));
  const std::string first = title_of(r.scene, std::string(c.menu) + "/r3b1");
  const std::string second = title_of(r.scene, std::string(c.menu) + "/r3b2");
  EXPECT_FALSE(first.empty());
  EXPECT_FALSE(second.empty());
  EXPECT_NE(first, second);
  EXPECT_NE(first, running_title);
  EXPECT_NE(second, running_title);
}

const std::string to_pages_menu = escape() + past_animation + press("pages-button") + past_animation;

INSTANTIATE_TEST_SUITE_P(
    Each, MoreGamesBlock,
    ::testing::Values(BlockCase{"settings", "", settings, {}},
                      BlockCase{"settings_seed2", "", settings, {"--seed", "2"}},
                      BlockCase{"settings_seed3", "", settings, {"--seed", "3"}},
                      BlockCase{"arithmetic", press("r1b4"), "app/menu/SettingsMath", {}},
                      BlockCase{"modes", to_pages_menu + press("r1b6"), "app/menu/SettingsMode", {}},
                      BlockCase{"dots", to_pages_menu + press("r2b6"), "app/menu/SettingsDot", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoreGamesScenario, TheSettingsGridMakesRoomForTheAdvertisingSwitchWhichHidesTheBlock) {
  SKIP_WITHOUT_PROMOTION();
  TempFolder data;
  const std::string open = through_gate();
  const auto shown = run(data, open);
  EXPECT_TRUE(exists(shown.scene, std::string(settings) + "/r1b5")) << "five on top with the switch";
  EXPECT_TRUE(exists(shown.scene, std::string(settings) + "/r2b2"));

  TempFolder off_dir;
  const auto off = run(off_dir, open + press("r2b2") + two_animations);
  ASSERT_TRUE(exists(off.scene, settings)) << off.result.output;
  EXPECT_FALSE(shows_text(off.scene, settings, question));
  EXPECT_FALSE(exists(off.scene, std::string(settings) + "/r3b1"));

  TempFolder on_dir;
  const auto on = run(on_dir, open + press("r2b2") + two_animations + press("r2b2") + two_animations);
  EXPECT_TRUE(shows_text(on.scene, settings, question));
}

// A tile's two pictures: the back one always drawn, the front one fading in over it.
struct Pictures {
  bool front_drawn = false;
  double front_alpha = 0;
  std::string back_uv, front_uv;
};

std::string uv_of(const Json& o) {
  std::string uv;
  for (const Json& v : o["renderer"]["uv"].a) uv += std::to_string(v.n) + " ";
  return uv;
}

Pictures pictures_of(const Json& scene, const std::string& tile) {
  std::vector<const Json*> sprites;
  for (const auto& o : scene["objects"].a)
    if (o["path"].s == tile + "/menu_sprite3") sprites.push_back(&o);
  Pictures p;
  if (sprites.size() != 2) return p;
  p.back_uv = uv_of(*sprites[0]);
  p.front_uv = uv_of(*sprites[1]);
  p.front_drawn = (*sprites[1])["renderer"]["enabled"].b;
  p.front_alpha = (*sprites[1])["renderer"]["vertex_color"].a.at(3).n;
  return p;
}

// The settings menu, and with it the block, builds when the gate has closed: some fifty frames before
// the end of the script that passes the gate.
constexpr int block_age_after_gate = 50;
std::string at_block_age(double seconds) {
  return "frames " + std::to_string(int(seconds * 60) - block_age_after_gate) + "\n";
}

TEST(MoreGamesScenario, EachTilesPicturesTakeTurnsEveryThreeSecondsFadingInOverOne) {
  SKIP_WITHOUT_PROMOTION();
  const std::string open = through_gate();
  const std::string tile = std::string(settings) + "/r3b1";
  const auto at = [&](double seconds) {
    TempFolder data;
    const auto r = run(data, open + at_block_age(seconds));
    EXPECT_EQ(r.result.status, 0) << r.result.output;
    return pictures_of(r.scene, tile);
  };
  const Pictures before = at(2.5), during = at(3.5), after = at(4.5), next = at(6.5);
  ASSERT_FALSE(before.back_uv.empty());
  EXPECT_NE(before.back_uv, before.front_uv) << "the edition's two pictures";

  EXPECT_FALSE(before.front_drawn) << "nothing fades before three seconds";
  EXPECT_EQ(before.front_alpha, 0);

  EXPECT_TRUE(during.front_drawn);
  EXPECT_NEAR(during.front_alpha, 0.5, 0.15) << "half a second into a fade of one";
  EXPECT_EQ(during.back_uv, before.back_uv);
  EXPECT_EQ(during.front_uv, before.front_uv);

  EXPECT_FALSE(after.front_drawn) << "the fade is over after a second";
  EXPECT_EQ(after.back_uv, before.front_uv) << "the picture that faded in stays";
  EXPECT_EQ(after.front_uv, before.back_uv) << "and the other one waits in front";

  EXPECT_TRUE(next.front_drawn) << "three seconds after the previous change began";
  EXPECT_NEAR(next.front_alpha, 0.5, 0.15);
  EXPECT_EQ(next.back_uv, before.front_uv);
  EXPECT_EQ(next.front_uv, before.back_uv);
}

// The menu on screen after pressing the block's first tile, then the next button `nexts` times.
puzzle_scenario::GameRun through_families(int nexts, const std::string& then = "") {
  std::string script = through_gate() + press("r3b1") + two_animations;
  for (int i = 0; i < nexts; ++i) script += press("menu/AdMenu/mnext") + two_animations;
  TempFolder data;
  return run(data, script + then);
}

// The colour-by-number family has eight editions for its nine places, this family three others.
std::set<std::vector<std::string>> family_layouts() {
  return {{"r1b1", "r1b2", "r1b3", "r1b4", "r2b1", "r2b2", "r2b3", "r2b4"}, {"r1b1", "r1b2", "r2b1"}};
}

TEST(AdMenuScenario, ATileOpensItsFamilyAndTheNextButtonGoesToTheOtherAndBack) {
  SKIP_WITHOUT_PROMOTION();
  const auto first = through_families(0), other = through_families(1), back = through_families(2);
  for (const auto* r : {&first, &other, &back}) {
    ASSERT_EQ(r->result.status, 0) << r->result.output;
    ASSERT_TRUE(exists(r->scene, ad_menu)) << r->result.output;
    EXPECT_TRUE(family_layouts().count(tiles_of(r->scene))) << "a family's places, the short list stopping";
    for (const std::string& place : tiles_of(r->scene)) {
      EXPECT_NE(title_of(r->scene, std::string(ad_menu) + "/" + place), running_title);
      const auto& behaviours = dumped_object(r->scene, std::string(ad_menu) + "/" + place)["behaviours"].a;
      ASSERT_FALSE(behaviours.empty());
      EXPECT_EQ(behaviours.front().s, "OpenUrlButton") << "a tile of the menu is a store link";
    }
  }
  EXPECT_NE(tiles_of(first.scene), tiles_of(other.scene)) << "the next button shows the other family";
  EXPECT_EQ(tiles_of(first.scene), tiles_of(back.scene));
  EXPECT_EQ(texts_under(first.scene, ad_menu), texts_under(back.scene, ad_menu)) << "the family's name";
  EXPECT_NE(texts_under(first.scene, ad_menu), texts_under(other.scene, ad_menu));
}

TEST(AdMenuScenario, BehindTheGateALinkOpensAtOnceAndTheCloseButtonReturnsToTheSettings) {
  SKIP_WITHOUT_PROMOTION();
  const auto pressed = through_families(0, press("menu/AdMenu/r1b1") + two_animations);
  ASSERT_EQ(pressed.result.status, 0) << pressed.result.output;
  EXPECT_NE(pressed.result.output.find(store_link), std::string::npos) << pressed.result.output;
  EXPECT_TRUE(exists(pressed.scene, ad_menu)) << "the menu stays";
  EXPECT_FALSE(exists(pressed.scene, gate));

  const auto closed = through_families(0, press("menu/AdMenu/mclose") + two_animations);
  EXPECT_TRUE(exists(closed.scene, settings)) << closed.result.output;
  EXPECT_FALSE(exists(closed.scene, ad_menu));
}

// From the play-mode submenu, reached without the gate.
std::string ad_menu_from_modes() {
  return std::string(settle) + press("pages-button") + past_animation + press("r1b6") + two_animations + press("r3b1") +
         two_animations;
}

TEST(AdMenuScenario, WithoutTheGateALinkAsksForItAndTheCloseButtonReturnsToTheGame) {
  SKIP_WITHOUT_PROMOTION();
  TempFolder data;
  const auto pressed = run(data, ad_menu_from_modes() + press("menu/AdMenu/r1b1") + two_animations);
  ASSERT_EQ(pressed.result.status, 0) << pressed.result.output;
  EXPECT_TRUE(exists(pressed.scene, gate)) << pressed.result.output;
  EXPECT_FALSE(exists(pressed.scene, ad_menu));
  EXPECT_EQ(pressed.result.output.find("Open Url:"), std::string::npos) << "not before the gate is passed";

  TempFolder closed_dir;
  const auto closed = run(closed_dir, ad_menu_from_modes() + press("menu/AdMenu/mclose") + two_animations);
  ASSERT_EQ(closed.result.status, 0) << closed.result.output;
  for (const auto& o : closed.scene["objects"].a)
    EXPECT_NE(o["path"].s.rfind("app/menu/", 0), 0u) << "left under menu: " << o["path"].s;
}

TEST(AdMenuScenario, AGateGivenUpAfterALinkBringsTheMenuBackWithItsFamily) {
  SKIP_WITHOUT_PROMOTION();
  TempFolder shown_dir;
  const auto shown = run(shown_dir, ad_menu_from_modes());
  ASSERT_TRUE(exists(shown.scene, ad_menu)) << shown.result.output;
  std::string script = ad_menu_from_modes() + press("menu/AdMenu/r1b1") + two_animations;
  for (int attempt = 1; attempt <= gate_attempts; ++attempt) {
    TempFolder data;
    const auto r = run(data, script);
    ASSERT_TRUE(exists(r.scene, gate)) << "attempt " << attempt << "\n" << r.result.output;
    script += key(wrong_for(named_digits(r.scene))) + past_animation + "frames 20\n";
  }
  TempFolder data;
  const auto back = run(data, script + two_animations);
  ASSERT_EQ(back.result.status, 0) << back.result.output;
  EXPECT_FALSE(exists(back.scene, gate));
  ASSERT_TRUE(exists(back.scene, ad_menu)) << back.result.output;
  EXPECT_EQ(texts_under(back.scene, ad_menu), texts_under(shown.scene, ad_menu)) << "the same family";
  EXPECT_EQ(back.result.output.find("Open Url:"), std::string::npos);
}

}  // namespace
