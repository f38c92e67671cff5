// The menus in the real program: the pages menu opens from its corner button, a chosen page opens
// only once the menu has gone (once, however often it is pressed), the Back key closes a menu
// instead of quitting, and the thumbnails show how far each page has got.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/scenario/menus_scenario.h"

namespace {

using namespace menus_scenario;

// The opening of most scripts below: 30 frames to settle, 3 for the press and 40 for the menu to
// open, so what follows starts after frame 73.
const std::string open_pages = std::string(settle) + press("pages-button") + past_animation;

double overlay_alpha(const Json& scene, int page) {
  // Only the first row is listed, so page must be 1 to 5.
  static const char* const names[] = {"r1b1", "r1b2", "r1b3", "r1b4", "r1b5"};
  return dumped_object(scene, std::string(pages_menu) + "/" + names[page - 1] + "/Quad")["renderer"]["vertex_color"][3].n;
}

TEST(PagesMenuScenario, TheChosenPageOpensOnlyOnceTheMenuHasGone) {
  TempFolder data;
  // Thumbnails are named by row and column, five to a row, so r2b2 is page (2 - 1) * 5 + 2 = 7.
  const std::string choose = open_pages + press("r2b2");
  // Closing takes about 30 frames: 10 after the press catch the menu on its way out, while the 60
  // of the second run leave it time to go and the new page time to appear.
  const auto closing = run(data, choose + "frames 10\n");
  ASSERT_EQ(closing.result.status, 0) << closing.result.output;
  EXPECT_TRUE(exists(closing.scene, pages_menu)) << "still closing";
  EXPECT_TRUE(menus_scenario::shows_page(closing.scene, 1)) << "the old page stays while the menu closes";

  TempFolder data2;
  const auto after = run(data2, choose + "frames 60\n");
  EXPECT_FALSE(exists(after.scene, pages_menu));
  EXPECT_FALSE(exists(after.scene, "app/menu/bg")) << "the backdrop has gone too";
  EXPECT_TRUE(menus_scenario::shows_page(after.scene, 7)) << after.result.output;
  EXPECT_EQ(after.prefs["curent_page"].as_int(), 7);
}

TEST(PagesMenuScenario, MorePressesDuringTheCloseOpenTheFirstChosenPageOnce) {
  TempFolder data;
  // The extra presses come within about a dozen frames of the first, while the menu is still
  // closing. r1b3 stands for page 3, so a later choice that won would show up as the wrong page.
  // The menu is then opened again and given 90 frames, enough to open and also to close if an old
  // request were still pending.
  const auto r = run(data, open_pages + press("r2b2") + "frames 5\n" + press("r2b2") + press("r1b3") + "frames 60\n" +
                               press("pages-button") + "frames 90\n");
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  EXPECT_TRUE(menus_scenario::shows_page(r.scene, 7));
  EXPECT_EQ(r.prefs["curent_page"].as_int(), 7);
  EXPECT_EQ(menus_scenario::count_lines(r.result.output, menus_scenario::button_sound), 3)
      << "the corner button twice and the first thumbnail; the closing menu's buttons are silent\n" << r.result.output;
  const Json& reopened = dumped_object(r.scene, pages_menu);
  ASSERT_EQ(reopened.type, Json::Type::object) << "no close request was left over for the next menu";
  EXPECT_NEAR(reopened["local"]["scale"][0].n, 1, 1e-6);
}

TEST(PagesMenuScenario, BackClosesTheMenuWithoutQuittingAndThenQuits) {
  // The run is set to 400 frames, far longer than the scripts, so the dumped frame number tells
  // whether the game quit early.
  const std::vector<std::string> long_run{"--frames", "400"};
  TempFolder data;
  const auto closed = run(data, open_pages + escape() + "frames 60\n", {}, long_run);
  ASSERT_EQ(closed.result.status, 0) << closed.result.output;
  EXPECT_EQ(closed.scene["frame"].as_int(), 400) << "the game went on";
  EXPECT_FALSE(exists(closed.scene, pages_menu));
  EXPECT_TRUE(menus_scenario::shows_page(closed.scene, 1));

  TempFolder data2;
  // The second Back comes after 73 + 2 + 60 = 135 frames and the script ends at about 147, so a
  // game that quits stops well below 200, and one that ignores the key reaches 400.
  const auto quit = run(data2, open_pages + escape() + "frames 60\n" + escape() + "frames 10\n", {}, long_run);
  ASSERT_EQ(quit.result.status, 0) << quit.result.output;
  EXPECT_LT(quit.scene["frame"].as_int(), 200) << "the second Back quit the game";
}

TEST(PagesMenuScenario, ASecondBackDuringTheCloseLeavesTheNextMenuOpen) {
  TempFolder data;
  // The second Back comes five frames after the first, with the menu still closing. Had it been
  // kept for later, it would close the menu opened next; a scale of 1 after 90 frames shows that
  // it was not.
  const auto r = run(data, open_pages + escape() + "frames 5\n" + escape() + "frames 60\n" + press("pages-button") +
                               "frames 90\n");
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  const Json& menu = dumped_object(r.scene, pages_menu);
  ASSERT_EQ(menu.type, Json::Type::object) << r.result.output;
  EXPECT_NEAR(menu["local"]["scale"][0].n, 1, 1e-6) << "fully open, not closing";
}

// The parameter chooses the device: the same path is walked once with the stick and once with the
// arrow keys.
class PagesWithoutAPointer : public ::testing::TestWithParam<Steering> {};

TEST_P(PagesWithoutAPointer, TheBrushOpensTheMenuAndPicksAPage) {
  // The television's brush starts in the middle; the stick or the arrow keys steer it onto the
  // corner button and then onto the seventh thumbnail, the primary button or Enter presses.
  const Steering how = GetParam();
  const std::vector<std::string> tv{"--tv"};
  constexpr int w = 1280, h = 720;
  // Three runs are needed because each target must be measured before it can be steered to: the
  // first gives the corner button's pixel, the second opens the menu and gives the thumbnail's,
  // and the third repeats it all and picks. Each has its own folder, so no stored value carries
  // over and the runs stay alike.
  TempFolder first;
  const auto play_screen = run(first, settle, {}, tv);
  const auto button = screen_pixel(play_screen.scene, "app/buttons/pages-button", w, h);
  const std::string open = std::string(settle) + steer({w / 2.0, h / 2.0}, button, h, how) + primary_press(how) +
                           past_animation;

  TempFolder second;
  const auto opened = run(second, open, {}, tv);
  ASSERT_TRUE(exists(opened.scene, pages_menu)) << opened.result.output;
  const auto thumbnail = screen_pixel(opened.scene, std::string(pages_menu) + "/r2b2", w, h);

  TempFolder third;
  // The second leg is reckoned from the button's centre, though the brush may be half a step off
  // it. Both roundings can add up to one step on each axis, about 7.8 pixels with the stick, which
  // the thumbnail must be large enough to absorb.
  const auto picked = run(third, open + steer(button, thumbnail, h, how) + primary_press(how) + "frames 60\n", {}, tv);
  ASSERT_EQ(picked.result.status, 0) << picked.result.output;
  EXPECT_FALSE(exists(picked.scene, pages_menu));
  EXPECT_TRUE(shows_page(picked.scene, 7)) << picked.result.output;
  EXPECT_EQ(picked.prefs["curent_page"].as_int(), 7);
}

// The returned names become part of the test names, where GoogleTest takes only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Steering, PagesWithoutAPointer, ::testing::Values(Steering::stick, Steering::arrow_keys),
                         [](const auto& info) { return info.param == Steering::stick ? "stick" : "arrow_keys"; });

TEST(PagesMenuScenario, TheControllersShortcutsAreSilentWhileAMenuIsShown) {
  const auto pad_press = [](const char* button) {
    return std::string("pad_down ") + button + "\nframes 1\npad_up " + button + "\nframes 1\n";
  };
  TempFolder data;
  // The first action4 opens the menu; the second and command then arrive while it is shown. A
  // second sound line would betray the one, the parental gate line the other.
  const auto r = run(data, std::string(settle) + pad_press("action4") + past_animation + pad_press("action4") +
                               pad_press("command") + past_animation,
                     {}, {"--tv"});
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  EXPECT_TRUE(exists(r.scene, pages_menu)) << "the shortcut opened the pages menu\n" << r.result.output;
  EXPECT_EQ(menus_scenario::count_lines(r.result.output, "Sound sound.pak/button volume 0.95"), 1)
      << "only the first shortcut was taken\n" << r.result.output;
  EXPECT_EQ(menus_scenario::count_lines(r.result.output, "no parental gate menu in this build"), 0);
}

TEST(PagesMenuScenario, TheSideButtonsHandOverToTheirSubmenus) {
  struct Side {
    const char* button;
    const char* submenu;
  };
  for (const Side& side : {Side{"r1b6", "app/menu/SettingsMode"}, Side{"r2b6", "app/menu/SettingsDot"}}) {
    TempFolder data;
    // Two waits in a row: one for the pages menu to close, one for the submenu that follows it to
    // open.
    const auto r = run(data, open_pages + press(side.button) + past_animation + past_animation);
    ASSERT_EQ(r.result.status, 0) << r.result.output;
    EXPECT_FALSE(exists(r.scene, pages_menu)) << side.button;
    EXPECT_TRUE(exists(r.scene, side.submenu)) << side.button << "\n" << r.result.output;
  }
}

// A stored mode number, and whether the pages menu should offer r2b6 in it.
struct SideButtonsCase {
  int mode;
  bool dot_style;
};

class PagesMenuSideButtons : public ::testing::TestWithParam<SideButtonsCase> {};

TEST_P(PagesMenuSideButtons, TheDotStyleButtonIsThereOnlyInModesWithDots) {
  TempFolder data;
  const auto r = run(data, open_pages, {"mode=" + std::to_string(GetParam().mode)});
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  EXPECT_TRUE(exists(r.scene, std::string(pages_menu) + "/r1b6"));
  EXPECT_EQ(exists(r.scene, std::string(pages_menu) + "/r2b6"), GetParam().dot_style);
  for (int page = 1; page <= 25; ++page) {
    // Counts through five rows of five: page 7 gives r2b2 and page 25 gives r5b5. The sixth column
    // holds the side buttons checked above.
    const std::string name = "r" + std::to_string((page - 1) / 5 + 1) + "b" + std::to_string((page - 1) % 5 + 1);
    EXPECT_TRUE(exists(r.scene, std::string(pages_menu) + "/" + name)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, PagesMenuSideButtons,
                         ::testing::Values(SideButtonsCase{1, true}, SideButtonsCase{3, false}, SideButtonsCase{6, true}));

TEST(PagesMenuScenario, ThumbnailsAreColouredAsFarAsEachPageHasGot) {
  // Page records 0-3: page 1 never started, page 2 started, page 3 with two coloured regions,
  // page 4 with four; the open page is page 20, so that none of them pulses.
  std::vector<std::string> store{"curent_page=20", "p_count=4", "p_0=1", "p_1=2", "d_1=3", "p_2=3", "d_2=30",
                                 "m1c_2=2", "p_3=4", "d_3=30", "m1c_3=4"};
  // Red sits in the second byte; the low byte runs from 1 up, so the first entry is 65280 + 1 =
  // 65281.
  const int red = 255 << 8;
  for (int j = 0; j < 2; ++j) store.push_back("m1a_2_" + std::to_string(j) + "=" + std::to_string(red | (j + 1)));
  for (int j = 0; j < 4; ++j) store.push_back("m1a_3_" + std::to_string(j) + "=" + std::to_string(red | (j + 1)));
  TempFolder data;
  const auto r = run(data, open_pages, store);
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  const double expected[] = {0, 0.4, 0.75, 1};
  for (int page = 1; page <= 4; ++page) EXPECT_NEAR(overlay_alpha(r.scene, page), expected[page - 1], 1e-6) << page;
}

TEST(PagesMenuScenario, TheOpenPagesThumbnailPulses) {
  TempFolder data;
  // Page 1 is open and never started: its overlay brightens from nothing and back, again and again.
  std::vector<double> seen;
  // Each sample is a new run, dumped after 74, 94 and 114 frames, since a run dumps its scene
  // once.
  for (int extra : {0, 20, 40}) {
    const auto r = run(data, open_pages + "frames " + std::to_string(1 + extra) + "\n");
    seen.push_back(overlay_alpha(r.scene, 1));
  }
  // A single sample may fall where the pulse is near zero, so the sum is tested for brightness and
  // neighbouring samples for change.
  EXPECT_GT(seen[0] + seen[1] + seen[2], 0.3) << "it pulses";
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_NE(seen[1], seen[2]);
}

}  // namespace

namespace {

using namespace menus_scenario;

// One screen size to try; compact adds the stored value small=1. The name becomes the test's
// suffix.
struct FitCase {
  const char* name;
  int width, height;
  bool compact;
};

// The dialog's half-extents stay inside the view's at the dialog's depth.
void expect_inside(const Json& scene, const std::string& dialog, const FitCase& c) {
  const Json& bg = dumped_object(scene, dialog + "/bg");
  // A failed ASSERT leaves only this helper, not the calling test, so the other dialog is still
  // checked.
  ASSERT_EQ(bg.type, Json::Type::object) << dialog;
  const HalfView view = half_view(scene, bg["world"]["position"][2].n, c.width, c.height);
  // The backdrop's scale serves as its full size, so its far edge lies at the centre's distance
  // from the middle plus half the scale: centre 1 and scale 6 reach 4, which must be less than
  // half the view.
  EXPECT_LT(std::fabs(bg["world"]["position"][0].n) + bg["world"]["scale"][0].n / 2, view.w) << dialog;
  EXPECT_LT(std::fabs(bg["world"]["position"][1].n) + bg["world"]["scale"][1].n / 2, view.h) << dialog;
}

class MenusOnEveryScreen : public ::testing::TestWithParam<FitCase> {};

TEST_P(MenusOnEveryScreen, StayInsideTheScreen) {
  const FitCase c = GetParam();
  std::vector<std::string> store{"mode=3"};
  if (c.compact) store.push_back("small=1");
  // The same width and height go to the program and, through the case, to half_view; if they
  // differed, the view's aspect would be wrong.
  const std::vector<std::string> size{"--size", std::to_string(c.width) + "x" + std::to_string(c.height)};
  TempFolder pages_dir, picker_dir;
  const auto pages = run(pages_dir, open_pages, store, size);
  expect_inside(pages.scene, pages_menu, c);
  // The picker opens on a long press, so the button is held on the pot for 60 frames, a full
  // second, instead of the single frame that press gives.
  const auto held = run(picker_dir, std::string(settle) + "point color3\nframes 1\nmouse_down\nframes 60\nmouse_up\n" +
                                        past_animation,
                        store, size);
  expect_inside(held.scene, picker, c);
}

// Covers wide, upright and 4:3 shapes, a larger size of the wide one, and the compact setting on
// both wide and upright.
INSTANTIATE_TEST_SUITE_P(Screens, MenusOnEveryScreen,
                         ::testing::Values(FitCase{"wide", 1280, 720, false}, FitCase{"upright", 720, 1280, false},
                                           FitCase{"four_by_three", 1024, 768, false},
                                           FitCase{"large", 2560, 1440, false},
                                           FitCase{"wide_compact", 1280, 720, true},
                                           FitCase{"upright_compact", 720, 1280, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
