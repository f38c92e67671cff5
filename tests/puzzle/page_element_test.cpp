// Colouring the regions in the running game: when painting is open, what a tap stores, the ease,
// the celebration's flashes, a page opened again, and the cases in which a tap does nothing.
#include <set>

#include "engine/core/device.h"
#include "engine/render/renderer.h"
#include "puzzle/page_element.h"
#include "puzzle/page_loader.h"
#include "lifecycle/appg.h"
#include "shared_state/gl.h"
#include "storage/byte_packing.h"
#include "storage/config.h"
#include "tests/puzzle/game_fixture.h"
#include "toolkit/builders/builders.h"

namespace {

// Colours regions in the running game and checks what is stored, shown and heard. A tap, made with
// the mouse or by calling OnDown directly, takes its colour from the shared gl state, so choose()
// must come before it. The colour goes to the Config under the region's number at once, while the
// region's mesh eases towards it over later frames, so checks of the shown colour wait first.
// Painting needs mode 3 or a page whose dots are joined, which finish_dots() does.
constexpr Colour32 red{233, 79, 100, 255};
constexpr Colour32 sky{76, 181, 245, 255};

std::int32_t packed(Colour32 c) { return l::btoi(c.r, c.g, c.b, c.a); }
// Bytes become fractions, so 233 turns into about 0.914. Alpha is set to 1 whatever the colour
// holds.
engine::Color as_color(Colour32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1}; }

class Colouring : public GameTest {
 protected:
  void choose(Colour32 c, int pot = 0) {
    gl::color = packed(c);
    gl::color_selected = pot;
    // A clean brush makes a tap do nothing, so choosing a colour must clear this flag too.
    gl::brush_clean = false;
  }
  engine::Object* region(int num) { return level_child("el" + std::to_string(num)); }
  PageElement& element(int num) { return *region(num)->get<PageElement>(); }
  bool shown(int num) { return region(num)->get<engine::MeshRenderer>()->enabled; }
  engine::Color shown_colour(int num) { return l::getMeshColor(*region(num)); }
  // Taps the middle of the region's first triangle.
  void tap(int num) {
    engine::Object& r = *region(num);
    const engine::Mesh& m = *r.get<engine::MeshRenderer>()->mesh;
    const engine::Vec3 a = m.positions[m.indices[0]], b = m.positions[m.indices[1]], c = m.positions[m.indices[2]];
    // The mean of a triangle's corners lies inside it, so the tap hits the region even where its
    // outline bends inwards and the middle of its bounds would miss. The mesh is in the object's
    // own space, hence the matrix.
    tap_at(r.world_matrix().transform_point((a + b + c) * (1.0f / 3)));
  }
  void tap_at(engine::Vec3 world) {
    mouse_at(world);
    mouse_down();
    frames(1);
    mouse_up();
    frames(1);
  }
  int splashes() {
    int n = 0;
    for (const auto& c : scene->find_path("app/level")->children())
      n += !c->pending_destroy() && c->name() == "element-effect";
    return n;
  }
  int dot_sounds() {
    // A tap may play one of these four clips, so the sum counts taps heard, whichever clip was
    // used.
    return sounds_of("sound.pak/dot1") + sounds_of("sound.pak/dot2") + sounds_of("sound.pak/dot3") +
           sounds_of("sound.pak/dot4");
  }
  void finish_dots() {
    // Takes each number in turn, which fits difficulty 0, where no dot is left out. slide_to
    // leaves the button held, so it is released before any tap.
    for (int a = 1; a <= gl::total_dots; ++a) slide_to(a);
    mouse_up();
    frames(240);  // the celebration is over
  }
};

// The ease need not land on the exact value: 0.01 allows about 2.5 of the 255 steps for each
// channel. Alpha is not compared.
bool near(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
}

TEST_F(Colouring, RegionsLieOnThePicturePlane) {
  start_game({{"mode", 3}});
  for (int num = 1; num <= 4; ++num) {
    engine::Object& r = *region(num);
    for (const engine::Vec3& p : r.get<engine::MeshRenderer>()->mesh->positions) {
      const engine::Vec3 w = r.world_matrix().transform_point(p);
      ASSERT_NEAR(w.z, -51.121f, 1e-3f);
      ASSERT_LE(std::abs(w.x), 22.6f);
      ASSERT_LE(std::abs(w.y), 20.0f);
    }
  }
}

TEST_F(Colouring, BeforeTheLastDotRegionsAreHiddenAndTapsDoNothing) {
  start_game({});
  frames(2);  // the page loads and the pots refresh the palette
  choose(red);
  EXPECT_FALSE(shown(1));
  // Calling OnDown directly leaves out the mouse's hit test, so it is the element itself that must
  // refuse the paint.
  element(1).OnDown();
  EXPECT_FALSE(appg::cfg->get_color_state(1));
  EXPECT_EQ(dot_sounds(), 0);
  finish_dots();
  EXPECT_TRUE(shown(1));
  choose(red);  // the pots come out with a clean brush
  element(1).OnDown();
  EXPECT_TRUE(appg::cfg->get_color_state(1));
}

TEST_F(Colouring, InColouringOnlyModeATapPaintsAtOnceAndTheRegionEasesToIt) {
  start_game({{"mode", 3}});
  EXPECT_TRUE(shown(1));
  EXPECT_EQ(level_child("1"), nullptr) << "no dots";
  choose(red, 2);
  tap(2);
  EXPECT_EQ(appg::cfg->get_color(2), red);
  EXPECT_EQ(dot_sounds(), 1);
  EXPECT_EQ(splashes(), 1);
  // One and a half seconds cover both the ease and the life of the splash.
  frames(90);
  EXPECT_TRUE(near(shown_colour(2), as_color(red)));
  EXPECT_EQ(splashes(), 0) << "the splash removes itself";
}

TEST_F(Colouring, TheSameColourAgainIsQuietAndWhiteOnAnUnpaintedRegionStoresNothing) {
  start_game({{"mode", 3}});
  choose(red);
  element(1).OnDown();
  element(1).OnDown();
  EXPECT_EQ(dot_sounds(), 1);
  // White stands for no colour: on unpainted region 3 the tap is heard but stores nothing.
  choose({255, 255, 255, 255});
  element(3).OnDown();
  EXPECT_EQ(dot_sounds(), 2);
  EXPECT_FALSE(appg::cfg->get_color_state(3));
  element(1).OnDown();  // white takes the colour off again
  EXPECT_FALSE(appg::cfg->get_color_state(1));
}

TEST_F(Colouring, WithoutPaintOrWhileAPageLoadIsPendingATapDoesNothing) {
  start_game({{"mode", 3}});
  choose(red);
  gl::brush_clean = true;
  element(1).OnDown();
  EXPECT_FALSE(appg::cfg->get_color_state(1));
  gl::brush_clean = false;
  l::addObj(*scene->find("menu"), "a menu");  // the loader waits while a menu is open
  loader().load(2);
  frames(2);
  EXPECT_FALSE(shown(1));
  element(1).OnDown();
  EXPECT_FALSE(appg::cfg->get_color_state(1));
  EXPECT_EQ(dot_sounds(), 0);
  EXPECT_EQ(scene->find("bg-level")->get<engine::MeshRenderer>()->material->texture->name, "interface.pak/void");
}

TEST_F(Colouring, AWindowOfNoSizeGetsTheColourButNoSplash) {
  start_game({{"mode", 3}});
  choose(sky);
  engine::device().width = 0;
  element(1).OnDown();
  // The width is put back before the checks because the device is shared by the whole process.
  engine::device().width = 1280;
  EXPECT_EQ(appg::cfg->get_color(1), sky);
  EXPECT_EQ(dot_sounds(), 1);
  EXPECT_EQ(splashes(), 0);
}

TEST_F(Colouring, EveryRegionShowsItsColourWhenThePageIsOpenedAgain) {
  start_game({{"curent_page", 3}});
  finish_dots();
  const int regions = 8;
  for (int num = 1; num <= regions; ++num) {
    ASSERT_NE(region(num), nullptr) << num;
    // Each region gets its own colour, region 8 for instance 160, 120, 90, so a swap between
    // regions would show after the page is opened again.
    choose({std::uint8_t(20 * num), std::uint8_t(200 - 10 * num), 90, 255}, num);
    tap(num);
    ASSERT_EQ(appg::cfg->get_color(num).r, 20 * num) << "region " << num << " did not take its tap";
  }
  quit_game();
  start_game({});
  frames(120);
  for (int num = 1; num <= regions; ++num) {
    EXPECT_TRUE(shown(num));
    EXPECT_TRUE(near(shown_colour(num), as_color({std::uint8_t(20 * num), std::uint8_t(200 - 10 * num), 90, 255})))
        << "region " << num;
  }
}

TEST_F(Colouring, TheCelebrationFlashesThePagesFirstNinePots) {
  start_game({{"mode", 3}});
  std::set<int> pots_seen;
  // The pot's number is coded in its red value: pot 7 gets 70, which the loop below reads back
  // from the flash as 70 / 10 = 7.
  for (int pot = 0; pot < 10; ++pot) appg::cfg->set_custom_color(pot, {std::uint8_t(pot * 10), 0, 0, 255});
  // Setting the flag starts the celebration directly, with no dots to join in this mode.
  gl::dots_effect_start = true;
  for (int f = 0; f < 210; ++f) {
    frames(1);
    for (int num = 1; num <= 4; ++num) {
      const PageElement& e = element(num);
      // effect_color names a pot only during a flash, so elements between flashes are passed over.
      if (!e.effect_flag) continue;
      const int pot = int(std::lround(e.effect_color.r * 255)) / 10;
      pots_seen.insert(pot);
    }
  }
  // Pot 9 has a colour of its own, 90, so a flash from it would be noticed. Five different pots of
  // the nine are enough to show that the choice varies.
  EXPECT_FALSE(pots_seen.count(9));
  EXPECT_GE(pots_seen.size(), 5u);
  frames(150);  // the last flash, then the ease
  EXPECT_TRUE(near(shown_colour(1), {1, 1, 1, 1})) << "back to the stored white";
}

}  // namespace
