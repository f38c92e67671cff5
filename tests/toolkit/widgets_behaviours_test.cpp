// Menu widget behaviours, frame by frame at 1/16 s: the panel grows in, the backdrop dims, a close
// request grows the panel to twice its size while every widget fades, then everything is gone;
// presses on the backdrop, the close buttons and the buttons' hover.
#include <gtest/gtest.h>

#include <cmath>

#include "toolkit/atlas/atlas_menu.h"
#include "toolkit/builders/builders.h"
#include "toolkit/builders/cursor_messages.h"
#include "toolkit/builders/destroy_particles.h"
#include "toolkit/widgets/menu_backdrop.h"
#include "toolkit/widgets/menu_builders.h"
#include "toolkit/widgets/menu_close_button.h"
#include "tests/toolkit/widgets_fixture.h"

namespace {

using engine::Object;
using engine::Vec3;
using widgets_test::half_second;
using widgets_test::Widgets;

constexpr float pi = 3.14159265f;

// Compares component by component, because scales and positions come out of float arithmetic; the
// label tells which check failed.
void expect_vec(Vec3 got, Vec3 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

// A panel like the game's: the frame, a text, a picture, a close button.
class Panel : public Widgets {
 protected:
  // The base setup comes first, as it provides root() and menu. The panel comes before the other
  // widgets, because menu_bg2 attaches the DefaultMenu that they tie themselves to when built. The
  // backdrop can be found only after that call too.
  void SetUp() override {
    Widgets::SetUp();
    quad = &l::menu_bg2(root(), app::mat_menu, glg::def::backgr::xs, glg::def::backgr::ys, 0, 0, true);
    text = &l::menu_text2(root(), "Title", 0, 3, 1.12f, glg::def::fg, glg::def::bg);
    picture = &l::menu_sprite3(root(), app::mat_menu3, 2, 2, 0, 0.5f, 0);
    button = &l::menu_button3<DefaultButtonClose>(root(), "close", 2.4f, 1, app::mat_menu2, 0, -0.2f, -3);
    frame = root().get<DefaultMenu>();
    backdrop = menu->find_child("bg");
  }
  float backdrop_alpha() const { return vertex_alpha(*backdrop); }
  Object* marker() const { return menu->find_child("menu-exist"); }
  // The first frame only puts the panel at scale zero, and the half second counts from there: 1 +
  // 8 frames at 1/16 s.
  void open() { frames(1 + half_second); }

  Object* quad = nullptr;
  Object* text = nullptr;
  Object* picture = nullptr;
  Object* button = nullptr;
  DefaultMenu* frame = nullptr;
  Object* backdrop = nullptr;
};

// The opening's scale at u: from (0, 0, 1) the direction turns towards (1, 1, 1) uniformly by angle
// while the length goes from 1 to the square root of 3.
Vec3 opening_scale(float u) {
  // The full turn is acos(1/√3), about 54.7°. At u = 1 the direction is (0.577, 0.577, 0.577), and
  // times √3 that gives (1, 1, 1).
  const float turned = std::acos(1 / std::sqrt(3.0f)) * u, length = 1 + (std::sqrt(3.0f) - 1) * u;
  return Vec3{std::sin(turned) / std::sqrt(2.0f), std::sin(turned) / std::sqrt(2.0f), std::cos(turned)} * length;
}

// The growth follows a sine and the dimming is linear: a quarter second in, the scale is at u =
// sin 45° = 0.71 while the backdrop has half of its final 0.4.
TEST_F(Panel, OpensFromNothingInHalfASecondWhileTheBackdropDims) {
  EXPECT_EQ(marker(), nullptr);
  frames(1);
  expect_vec(root().local_scale(), {0, 0, 0}, "first frame");
  EXPECT_NE(marker(), nullptr) << "the marker exists from the panel's first frame";
  EXPECT_FLOAT_EQ(backdrop_alpha(), 0);
  frames(half_second / 2);
  expect_vec(root().local_scale(), opening_scale(std::sin(pi / 4)), "a quarter second in");
  EXPECT_NEAR(backdrop_alpha(), 0.2f, 1e-5f) << "linear";
  EXPECT_FALSE(frame->created);
  // Stops one frame short of the end, so the next single frame pins down exactly when created
  // turns true.
  frames(half_second / 2 - 1);
  EXPECT_FALSE(frame->created);
  frames(1);
  EXPECT_EQ(root().local_scale(), (Vec3{1, 1, 1})) << "exactly full size after half a second";
  EXPECT_TRUE(frame->created);
  EXPECT_NEAR(backdrop_alpha(), 0.4f, 1e-5f);
  EXPECT_EQ(l::getMeshColor(*backdrop).r, 0) << "black";
  EXPECT_FLOAT_EQ(vertex_alpha(*button), 0.75f) << "buttons rest at three-quarter opacity";
  EXPECT_FLOAT_EQ(vertex_alpha(*quad), 1);
}

// The request is one global flag. The panel takes it by clearing it and setting its own delete_,
// and from that frame on all the widgets fade together over half a second.
TEST_F(Panel, CloseRequestGrowsThePanelAndFadesEveryWidgetThenRemovesIt) {
  open();
  glg::delete_menu = true;
  frames(1);
  EXPECT_FALSE(glg::delete_menu) << "taken by the panel";
  EXPECT_TRUE(frame->delete_);
  EXPECT_FLOAT_EQ(vertex_alpha(*button), 1) << "buttons fade from opaque";
  frames(half_second / 2);
  EXPECT_NEAR(text_alpha(*text), 0.5f, 1e-5f);
  // Child 0 is the panel quad, child 1 the text's shadow and child 2 the text itself, in the order
  // of building.
  EXPECT_NEAR(text_alpha(*root().child(1)), 0.5f, 1e-5f) << "the shadow too";
  EXPECT_NEAR(vertex_alpha(*quad), 0.5f, 1e-5f);
  EXPECT_NEAR(vertex_alpha(*picture), 0.5f, 1e-5f);
  EXPECT_NEAR(vertex_alpha(*button), 0.5f, 1e-5f);
  EXPECT_NEAR(backdrop_alpha(), 0.2f, 1e-5f);
  const Vec3 s = root().local_scale();
  // The panel grows from 1 to 2, so being past 1.5 at half time shows that the growth runs ahead
  // of the linear fades.
  EXPECT_GT(s.x, 1.5f);
  EXPECT_FLOAT_EQ(s.x, s.y);
  frames(half_second / 2 - 1);
  // The root is still there one frame before the end, so the removal is neither early nor late.
  EXPECT_NE(menu->find_child("Test"), nullptr);
  frames(1);
  EXPECT_EQ(menu->child_count(), 0u) << "root, marker and backdrop are gone after half a second";
}

// A picture starts its fade from its current alpha, so 0.6 becomes 0.3 at half time; buttons
// differ, as they jump to opaque first.
TEST_F(Panel, PictureFadesFromTheAlphaItHad) {
  open();
  engine::Color c = l::getMeshColor(*picture);
  c.a = 0.6f;
  l::chMeshColor(*picture, c);
  glg::delete_menu = true;
  frames(1 + half_second / 2);
  EXPECT_NEAR(vertex_alpha(*picture), 0.3f, 1e-5f);
}

// The request is already set when the panel has its first frame. The panel takes it there without
// opening and is gone half a second later.
TEST_F(Panel, PendingCloseRequestClosesTheNewPanelAtOnce) {
  glg::delete_menu = true;
  frames(1);
  EXPECT_TRUE(frame->delete_);
  EXPECT_FALSE(glg::delete_menu);
  frames(half_second);
  EXPECT_EQ(menu->child_count(), 0u);
}

TEST_F(Panel, CloseRequestDuringOpeningWaitsUntilItHasOpened) {
  frames(3);
  glg::delete_menu = true;
  // 3 + 6 frames make the nine that opening needs. The last of them sets created, and only the
  // frame after it takes the request.
  frames(half_second - 2);
  EXPECT_TRUE(frame->created);
  EXPECT_FALSE(frame->delete_);
  EXPECT_TRUE(glg::delete_menu) << "still pending";
  frames(1);
  EXPECT_TRUE(frame->delete_);
  EXPECT_FALSE(glg::delete_menu);
}

// Here the panel never sets delete_, so the backdrop must notice by itself that its panel is gone,
// and then needs the usual half second to go.
TEST_F(Panel, BackdropGoesWhenItsPanelVanishesWithoutClosing) {
  open();
  scene.destroy(root());
  frames(1);  // the root goes at the end of this frame
  EXPECT_EQ(marker(), nullptr) << "the marker goes with its panel";
  frames(1 + half_second);
  EXPECT_EQ(menu->child_count(), 0u) << "no backdrop left over, catching presses for good";
}

// A state of the panel at the moment of the press; closes is the value expected in
// glg::delete_menu right after it.
struct BackdropPress {
  const char* what;
  bool click_to_exit;
  int frames_before;  // 0: the panel's first frame has not run yet
  bool closing;
  bool closes;
};

class BackdropPresses : public Panel, public ::testing::WithParamInterface<BackdropPress> {};

TEST_P(BackdropPresses, CloseOnlyWhenAskedAndOpen) {
  const BackdropPress& c = GetParam();
  // The fixture builds the panel with click to exit on, so each case sets the value it needs.
  backdrop->get<TransparentBackground>()->click_to_exit = c.click_to_exit;
  frames(c.frames_before);
  if (c.closing) {
    glg::delete_menu = true;
    // This frame lets the panel take the request and clear the flag. Without it the flag would
    // still be true from the line above, and the check after the press would prove nothing.
    frames(1);
  }
  backdrop->send(msg_cursor_down);
  EXPECT_EQ(glg::delete_menu, c.closes) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    States, BackdropPresses,
    ::testing::Values(BackdropPress{"click to exit, shown", true, 1 + half_second, false, true},
                      BackdropPress{"click to exit, opening", true, 3, false, true},
                      BackdropPress{"not click to exit", false, 1 + half_second, false, false},
                      BackdropPress{"before the first frame", true, 0, false, false},
                      BackdropPress{"closing", true, 1 + half_second, true, false}));

// A press can arrive as two messages, and the input mode decides whether the engine's own one
// counts. Under a controller only the cursor's message closes the panel.
TEST_F(Panel, EnginePressCountsUnderMouseAndTouchTheCursorsUnderAController) {
  open();
  glg::input = glg::Input::Controller;
  backdrop->send(engine::msg_pointer_down);
  EXPECT_FALSE(glg::delete_menu) << "the controller's cursor speaks for the pointer";
  backdrop->send(msg_cursor_down);
  EXPECT_TRUE(glg::delete_menu);
  // No frame runs in this test after opening, so the panel never clears the flag and the test must
  // do it before the second press.
  glg::delete_menu = false;
  glg::input = glg::Input::Touch;
  backdrop->send(engine::msg_pointer_down);
  EXPECT_TRUE(glg::delete_menu);
}

TEST_F(Panel, CloseButtonClosesOnceAndOpensItsFollowUp) {
  // Static, so that the lambda needs no capture and stays valid however long the registration
  // lasts. The initialiser runs only once, hence the separate reset for repeated runs.
  static int opened = 0;
  opened = 0;
  DefaultButtonClose::add_follow_up("test-next", [] { ++opened; });
  button->get<DefaultButtonClose>()->show = "test-next";
  open();
  button->send(msg_cursor_down);
  EXPECT_TRUE(glg::delete_menu);
  EXPECT_EQ(opened, 1);
  // The panel takes the request in this frame and clears the flag, so a flag set afterwards could
  // only come from the second press.
  frames(1);
  button->send(msg_cursor_down);
  EXPECT_FALSE(glg::delete_menu) << "ignored while the panel closes";
  EXPECT_EQ(opened, 1);
}

// With show left as it was built, the press must still request the closing.
TEST_F(Panel, CloseButtonWithoutFollowUpOnlyCloses) {
  open();
  button->send(msg_cursor_down);
  EXPECT_TRUE(glg::delete_menu);
}

// The hover size is there at once, with width and height both times 1.1 (2.4 to 2.64, 1 to 1.1)
// and depth unchanged. Without another hover message the button shrinks: one frame of 0.0625 s
// leaves it partway, two make 0.125 s and exceed the tenth of a second.
TEST_F(Panel, ButtonGrowsUnderThePointerAndShrinksBackInATenthOfASecond) {
  open();
  button->send(msg_cursor_over);
  expect_vec(button->local_scale(), {2.4f * 1.1f, 1.1f, 1}, "hover size");
  frames(1);
  EXPECT_LT(button->local_scale().x, 2.4f * 1.1f);
  EXPECT_GT(button->local_scale().x, 2.4f);
  frames(1);
  expect_vec(button->local_scale(), {2.4f, 1, 1}, "back at rest, proportions kept");
}

TEST_F(Widgets, ParticleEffectObjectGoesWhenItsLastParticleHasLived) {
  engine::ParticleSettings burst;
  burst.burst = 5;
  burst.duration = 0.25f;
  // Equal bounds take the chance out of the lifetime: all five particles live 0.25 s, which is
  // four frames. They are alive after two and gone well before the ten run in total.
  burst.lifetime_min = burst.lifetime_max = 0.25f;
  Object& effect = scene.create("effect", app_object);
  effect.add<engine::ParticleEffect>(burst).play_on_start = true;
  effect.add<DestroyParticles>();
  Object& bare = scene.create("bare", app_object);
  bare.add<DestroyParticles>();
  frames(2);
  EXPECT_NE(app_object->find_child("effect"), nullptr) << "particles still alive";
  frames(half_second);
  EXPECT_EQ(app_object->find_child("effect"), nullptr);
  EXPECT_NE(app_object->find_child("bare"), nullptr) << "no effect to wait for: nothing to clean up";
}

// The length at the middle is (1.732 + 3) / 2 = 2.366, and the angle to the start is half of the
// whole angle. Factors outside 0 to 1 are clamped to the ends.
TEST(Slerp, TurnsUniformlyAndChangesLengthLinearly) {
  const Vec3 a{1, 1, 1}, b{2, 2, 1};
  const Vec3 mid = l::slerp(a, b, 0.5f);
  EXPECT_NEAR(engine::length(mid), (engine::length(a) + engine::length(b)) / 2, 1e-5f);
  auto angle = [](Vec3 p, Vec3 q) { return std::acos(engine::dot(p, q) / (engine::length(p) * engine::length(q))); };
  EXPECT_NEAR(angle(a, mid), angle(a, b) / 2, 1e-4f);
  expect_vec(l::slerp(a, b, 1.5f), b, "clamped at the end");
  expect_vec(l::slerp(a, b, -1), a, "clamped at the start");
  // A zero vector has no direction to turn from, so the result is simply the target scaled: (0.5,
  // 0.5, 0.25).
  expect_vec(l::slerp({0, 0, 0}, b, 0.25f), b * 0.25f, "from nothing: straight");
  // The angle is zero here, where the usual division by its sine would break down. The length
  // alone goes halfway from 1 to 3 times that of a.
  expect_vec(l::slerp(a, a * 3, 0.5f), a * 2, "same direction: only the length changes");
}

}  // namespace
