// Joining the dots in the running game: sliding in order at every mode and difficulty with the
// progress stored at each step, wrong dots, hints, the arithmetic mode's answer dots, the finish,
// the controller's messages, and a page opened again.
#include <string>

#include "engine/render/renderer.h"
#include "puzzle/lib.h"
#include "puzzle/page_dot.h"
#include "puzzle/page_loader.h"
#include "puzzle/play_mode.h"
#include "lifecycle/appg.h"
#include "shared_state/gl.h"
#include "storage/config.h"
#include "storage/stored_values.h"
#include "tests/puzzle/game_fixture.h"
#include "toolkit/atlas/atlas_s1p4k.h"
#include "toolkit/atlas/atlas_s3p1k.h"
#include "toolkit/builders/cursor_messages.h"

namespace {

using puzzle::PlayMode;

// The stored dot counter of the profile's first page for a mode and difficulty.
std::string dot_key(int mode, int difficulty) {
  // Indexed by mode, so mode must lie in 0 to 6; modes 0, 1 and 3 add no letter. Mode 2 at
  // difficulty 1 gives "d1a_0", and mode 1 at difficulty 0 gives "d_0", since difficulty 0 adds no
  // digit.
  static const char* const mode_part[] = {"", "", "a", "", "r", "o", "m"};
  return std::string("d") + (difficulty > 0 ? std::to_string(difficulty) : "") + mode_part[mode] + "_0";
}

class DotPlay : public GameTest {
 protected:
  // Null when there is no k-th live object of that number, which is what ends the searches in
  // right_answer and wrong_answer.
  PageDot* dot(int number, int k = 1) {
    engine::Object* o = level_child(std::to_string(number), k);
    return o ? o->get<PageDot>() : nullptr;
  }
  // The answer dot with the right answer for `number`, as its place among the objects of that name.
  int right_answer(int number) {
    // Places count from 1, so 0 can mean that no right answer was found. The math test passes over
    // the example itself, which shares the number with its answers.
    for (int k = 1; PageDot* d = dot(number, k); ++k)
      if (d->math && d->correct) return k;
    return 0;
  }
  int wrong_answer(int number) {
    for (int k = 1; PageDot* d = dot(number, k); ++k)
      if (d->math && !d->correct) return k;
    return 0;
  }
  // The object must exist, as the result of level_child is used without a check; an answer place
  // of 0 must not be passed on. Press and release get a frame each so that the game handles them
  // as separate inputs.
  void press(int number, int k) {
    mouse_over(*level_child(std::to_string(number), k));
    mouse_down();
    frames(1);
    mouse_up();
    frames(1);
  }
  // Resting on the background takes the pointer off the dot, so that a later slide_to enters that
  // dot anew.
  void move_away() {
    mouse_over(*scene->find("fon"));
    frames(2);
  }
  // The configuration is saved first so that the value read is the current one. The default of -1
  // tells a missing key from a counter of 0.
  int stored(const std::string& key) {
    appg::cfg->save();
    return l::load_int(key, -1);
  }
  std::string picture_texture() {
    const auto* r = scene->find("bg-level")->get<engine::MeshRenderer>();
    return r->material && r->material->texture ? r->material->texture->name : "";
  }
  engine::Color colour_of(int number) { return l::getMeshColor(*level_child(std::to_string(number))); }
  int bursts() {
    int n = 0;
    // Objects already marked for destruction can still be among the children, so they are left out
    // of the count.
    for (const auto& c : scene->find_path("app/level")->children())
      n += !c->pending_destroy() && c->name() == "dot-effect";
    return n;
  }
  // False both for a region that doesn't exist and for one whose renderer is off.
  bool region_shown(int num) {
    engine::Object* el = level_child("el" + std::to_string(num));
    return el && el->get<engine::MeshRenderer>()->enabled;
  }
};

struct PlayCase {
  int mode;
  int difficulty;
};

class SlidingInOrder : public DotPlay, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(SlidingInOrder, JoinsEveryDotStoringEachStepAndFinishesThePage) {
  const PlayCase c = GetParam();
  start_game({{"mode", c.mode}, {"difficulty", c.difficulty}});
  const int step = puzzle::thinning(c.difficulty);
  const int last = lib::last_dot();
  // The first page has 12 dots: steps of 2 end at 1 + 2 * 5 = 11 and steps of 3 at 1 + 3 * 3 = 10.
  ASSERT_EQ(last, c.difficulty == 0 ? 12 : c.difficulty == 1 ? 11 : 10);
  for (int a = 1; a <= last; a += step) {
    // Checked before each slide, the last one included, so neither the finish nor the region may
    // come a dot too early.
    ASSERT_FALSE(gl::dots_effect_start);
    EXPECT_FALSE(region_shown(1));
    slide_to(a);
    EXPECT_EQ(appg::cfg->get_dot(), a);
    EXPECT_EQ(stored(dot_key(c.mode, c.difficulty)), a) << "after dot " << a;
  }
  EXPECT_EQ(gl::error_count, 0);
  EXPECT_TRUE(gl::dots_effect_start);
  EXPECT_EQ(sounds_of("sound.pak/finish"), 1);
  EXPECT_EQ(sounds_of("sound.pak/scena"), 0);
  EXPECT_EQ(picture_texture(), "s3p1k");
  // The regions appear one frame after the finish, so this step must come before the check.
  frames(1);
  EXPECT_TRUE(region_shown(1));
  // Half a second is enough for the joined dots to go; the 200 frames after it, over three
  // seconds, let the celebration clear its flag.
  frames(30);
  EXPECT_EQ(level_child("1"), nullptr) << "joined dots fade away";
  frames(200);
  EXPECT_FALSE(gl::dots_effect_start);
}

// Mode 3 has no dots to join, and mode 6 needs its answer dots pressed, which ArithmeticMode
// covers.
INSTANTIATE_TEST_SUITE_P(DotPlay, SlidingInOrder,
                         ::testing::Values(PlayCase{1, 0}, PlayCase{1, 1}, PlayCase{1, 2}, PlayCase{2, 0},
                                           PlayCase{2, 1}, PlayCase{2, 2}, PlayCase{4, 0}, PlayCase{4, 1},
                                           PlayCase{4, 2}, PlayCase{5, 0}, PlayCase{5, 1}, PlayCase{5, 2}),
                         [](const auto& info) {
                           return "Mode" + std::to_string(info.param.mode) + "Difficulty" +
                                  std::to_string(info.param.difficulty);
                         });

class ArithmeticMode : public DotPlay, public ::testing::WithParamInterface<int> {};

TEST_P(ArithmeticMode, TheRightAnswerDotsJoinTheExamplesInOrder) {
  const int difficulty = GetParam();
  start_game({{"mode", 6}, {"difficulty", difficulty}});
  const int last = lib::last_dot();
  for (int a = 1; a <= last; a += puzzle::thinning(difficulty)) {
    // Place 1 is the example itself, so a right answer stands at 2 or later; this also catches the
    // 0 for none found.
    ASSERT_GT(right_answer(a), 1) << "dot " << a;
    press(a, right_answer(a));
    EXPECT_EQ(appg::cfg->get_dot(), a);
    EXPECT_EQ(stored(dot_key(6, difficulty)), a);
    frames(20);  // the five objects fade; the next example shows
  }
  EXPECT_EQ(gl::error_count, 0);
  EXPECT_TRUE(gl::dots_effect_start);
}

INSTANTIATE_TEST_SUITE_P(DotPlay, ArithmeticMode, ::testing::Values(0, 1, 2));

TEST_F(DotPlay, AWrongDotFlashesCountsOnceAndIsNotJoined) {
  start_game({});
  slide_to(1);
  // Dot 2 is due, so 3 is wrong: the counter stays at 1 and the error sound plays.
  slide_to(3);
  EXPECT_EQ(appg::cfg->get_dot(), 1);
  EXPECT_EQ(gl::error_count, 1);
  EXPECT_EQ(sounds_of("sound.pak/scena"), 1);
  // An error is counted on entering the dot, not for each frame the pointer rests there.
  frames(8);  // staying on it
  EXPECT_EQ(gl::error_count, 1);
  EXPECT_LT(colour_of(3).g, 1.0f) << "red flash";
  move_away();
  slide_to(3);  // back on it without another dot between: nothing
  EXPECT_EQ(gl::error_count, 1);
  frames(40);
  EXPECT_EQ(colour_of(3), (engine::Color{1, 1, 1, 1})) << "white again after 0.6 s";
  slide_to(5);  // from 3 over 5 to ... 2
  EXPECT_EQ(gl::error_count, 2);
  slide_to(2);
  EXPECT_EQ(appg::cfg->get_dot(), 2);
  // Joining the right dot sets the error count back to 0, while the wrongly touched dot 3 stays on
  // the page.
  EXPECT_EQ(gl::error_count, 0);
  EXPECT_NE(level_child("3"), nullptr);
}

TEST_F(DotPlay, AJoinedDotFadingAwayTakesNoMoreTouches) {
  start_game({});
  slide_to(1);
  slide_to(2);
  // Dot 1 is behind the counter but its object still exists, so without a rule for joined dots
  // this touch would count as an error.
  slide_to(1);  // still fading
  EXPECT_EQ(gl::error_count, 0);
  EXPECT_EQ(sounds_of("sound.pak/scena"), 0);
  EXPECT_EQ(appg::cfg->get_dot(), 2);
}

TEST_F(DotPlay, ThreeErrorsMakeTheNextDotBurstOnceAndGlowGreen) {
  start_game({});
  slide_to(1);
  // The dots alternate because the same wrong dot twice in a row counts once; 4 counts again since
  // 5 came between.
  for (int wrong : {4, 5, 4}) slide_to(wrong);
  EXPECT_EQ(gl::error_count, 4) << "three errors, and one for the burst";
  EXPECT_EQ(bursts(), 2) << "the joined dot's and the hint's";
  frames(40);
  EXPECT_EQ(colour_of(2), (engine::Color{0, 1, 0, 1}));
  // The hint's own count has already moved the total past three, so further errors start no new
  // burst, yet dot 2 stays green.
  for (int wrong : {5, 4}) slide_to(wrong);
  frames(20);
  EXPECT_EQ(bursts(), 0) << "no burst for the fourth and fifth error";
  EXPECT_EQ(colour_of(2), (engine::Color{0, 1, 0, 1}));
  slide_to(2);
  EXPECT_EQ(appg::cfg->get_dot(), 2);
}

TEST_F(DotPlay, WithHintsOnTheNextDotIsGreenFromTheStart) {
  start_game({{"hint", 1}});
  frames(30);
  EXPECT_EQ(colour_of(1), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(colour_of(2), (engine::Color{1, 1, 1, 1}));
}

TEST_F(DotPlay, ForSmallKidsOnlyTheNextDotIsShown) {
  // The hint is switched on here to show that small_kids overrides it.
  start_game({{"small_kids", 1}, {"hint", 1}});
  EXPECT_TRUE(level_child("1")->get<engine::MeshRenderer>()->enabled);
  EXPECT_FALSE(level_child("2")->get<engine::MeshRenderer>()->enabled);
  EXPECT_EQ(colour_of(1), (engine::Color{1, 1, 1, 1})) << "no hints for small kids";
  slide_to(1);
  // The next dot's renderer is enabled a frame later, not within the join.
  frames(1);
  EXPECT_TRUE(level_child("2")->get<engine::MeshRenderer>()->enabled);
}

TEST_F(DotPlay, ArithmeticExamplesTakeOnlyTheirRightAnswerDot) {
  start_game({{"mode", 6}});
  ASSERT_EQ(level_child("1", 6), nullptr) << "five objects for each number";
  EXPECT_TRUE(level_child("1", 1)->get<engine::MeshRenderer>()->enabled);
  // The example shows the wide sprite of the dot style, its answers the plain one.
  auto sprite_width = [&](int k) {
    // Corners 0 and 3 lie on opposite sides of the sprite, so the difference of their x is its
    // width as a fraction of the sheet: 238 of 1024 for the example, 128 for an answer.
    const auto& uvs = level_child("1", k)->get<engine::MeshRenderer>()->mesh->uvs;
    return uvs[3].x - uvs[0].x;
  };
  EXPECT_FLOAT_EQ(sprite_width(1), 238.0f / 1024);
  for (int k = 2; k <= 5; ++k) EXPECT_FLOAT_EQ(sprite_width(k), 128.0f / 1024);
  EXPECT_FALSE(level_child("2", 1)->get<engine::MeshRenderer>()->enabled) << "later examples wait";
  // Pressing the example is neither an error nor a join, unlike the wrong answer pressed next.
  press(1, 1);  // the example itself
  EXPECT_EQ(gl::error_count, 0);
  EXPECT_EQ(appg::cfg->get_dot(), 0);
  press(1, wrong_answer(1));
  EXPECT_EQ(gl::error_count, 1);
  EXPECT_EQ(appg::cfg->get_dot(), 0);
  press(1, right_answer(1));
  EXPECT_EQ(appg::cfg->get_dot(), 1);
  frames(20);
  EXPECT_EQ(level_child("1"), nullptr) << "the example and its four answers are gone";
  EXPECT_TRUE(level_child("2", 1)->get<engine::MeshRenderer>()->enabled);
}

TEST_F(DotPlay, AtDifficultyTwoATwentyDotPageEndsAtDotNineteen) {
  start_game({{"curent_page", 14}, {"difficulty", 2}});
  ASSERT_EQ(gl::total_dots, 20);
  // The slides go 1, 4, 7 and so on to 19, which is 1 + 3 * 6; dot 20 is not on this path, so the
  // finish must not wait for it.
  for (int a = 1; a <= 19; a += 3) slide_to(a);
  EXPECT_TRUE(gl::dots_effect_start);
  EXPECT_EQ(picture_texture(), "s3p1k");
}

TEST_F(DotPlay, TheControllersMessagesJoinAndThePointersAreLeftToIt) {
  start_game({});
  glg::input = glg::Input::Controller;
  // The engine's pointer messages are left alone under controller input (moving the mouse would
  // switch the input kind back to the mouse, so they are sent as the router would).
  level_child("1")->send(engine::msg_pointer_over);
  level_child("1")->send(engine::msg_pointer_down);
  EXPECT_EQ(appg::cfg->get_dot(), 0);
  // The cursor's arrival is enough to join the dot; no press follows it.
  level_child("1")->send(msg_cursor_over);
  EXPECT_EQ(appg::cfg->get_dot(), 1);
}

TEST_F(DotPlay, APageOpenedAgainResumesAtTheNextDot) {
  start_game({});
  for (int a = 1; a <= 5; ++a) slide_to(a);
  // Quitting saves the counter and keeps the data folder, so the second start, given no values,
  // must find the 5 there.
  quit_game();
  start_game({});
  EXPECT_EQ(level_child("5"), nullptr);
  ASSERT_NE(level_child("6"), nullptr);
  EXPECT_EQ(picture_texture(), "s1p2k");
  const auto* bg = scene->find("bg-level")->get<engine::MeshRenderer>();
  // The line picture must match the restored counter: 5 joined dots show cell p5. The corners are
  // compared as fractions of the sheet.
  EXPECT_EQ(bg->mesh->uvs[0].x, a_s1p4k::p5[0]);
  EXPECT_EQ(bg->mesh->uvs[3].y, a_s1p4k::p5[3]);
  slide_to(6);
  EXPECT_EQ(appg::cfg->get_dot(), 6);
}

TEST_F(DotPlay, AStoredCounterBeyondThePagesDotsShowsItFinished) {
  // The counter d_0 is set to 20 on a page of 12 dots, so the page is past its last dot as soon as
  // it is built.
  start_game({{"p_count", 1}, {"p_0", 1}, {"d_0", 20}});
  EXPECT_EQ(level_child("12"), nullptr);
  EXPECT_EQ(picture_texture(), "s3p1k");
  frames(1);
  EXPECT_TRUE(region_shown(1));
  EXPECT_TRUE(appg::cfg->show_colors()) << "the pots open too";
  // stored() saves the configuration before reading, so this also shows that saving doesn't cut
  // the counter down to 12.
  EXPECT_EQ(stored("d_0"), 20) << "kept until the child plays or cleans";
}

}  // namespace
