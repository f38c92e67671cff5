// The paint pots: they exist while colouring is open and are rebuilt for a new page, pressing one
// chooses its colour, hovering grows it, holding opens the colour picker, and on every screen shape
// every pot is on the screen.
#include <algorithm>
#include <cmath>

#include "engine/render/particle_effect.h"
#include "engine/render/renderer.h"
#include "play_ui/color_pot.h"
#include "play_ui/create_colors.h"
#include "play_ui/create_cursor.h"
#include "play_ui/pot_bubbles.h"
#include "play_ui/pot_table.h"
#include "tests/play_ui/play_fixture.h"
#include "storage/byte_packing.h"
#include "toolkit/builders/builders.h"
#include "toolkit/builders/cursor_messages.h"

namespace {

using namespace play_test;

class Pots : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    colouring_config();
    left = &scene.create("colors-left", app);
    right = &scene.create("colors-right", app);
    colors = &left->add<CreateColors>();
    colors->colors_right = right->handle();
  }
  engine::Object* pot(int n) const { return scene.find("color" + std::to_string(n)); }
  ColorPot& behaviour(int n) const { return *pot(n)->find_child("banka-col")->get<ColorPot>(); }
  float size(int n) const { return pot(n)->local_scale().x; }
  engine::Color tint(int n) const { return pot(n)->find_child("lenta")->get<engine::MeshRenderer>()->material->color; }
  // Pot n built and grown to its resting size.
  void settle() { frames(70); }
  void press(int n) { pot(n)->find_child("banka-col")->send(engine::msg_pointer_down); }
  void over(int n) { pot(n)->find_child("banka-col")->send(engine::msg_pointer_over); }

  engine::Object* left = nullptr;
  engine::Object* right = nullptr;
  CreateColors* colors = nullptr;
};

TEST_F(Pots, TenPotsInTwoStripsInTheirColoursWhileColouringIsOpen) {
  frame();
  for (int n = 0; n < play_ui::pot_count; ++n) {
    ASSERT_NE(pot(n), nullptr) << n;
    EXPECT_EQ(pot(n)->parent(), n % 2 == 0 ? left : right) << n;
    const auto& c = play_ui::pot_colours[std::size_t(n)];
    EXPECT_EQ(tint(n), (engine::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1})) << n;
    EXPECT_EQ(pot(n)->local_rotation().z, n % 2 == 0 ? 40 : -40) << n;
    EXPECT_EQ(pot(n)->local_position().z, -75) << n;
  }
  EXPECT_TRUE(gl::brush_clean);
  EXPECT_EQ(gl::color_selected, -1);
  EXPECT_EQ(size(0), ColorPot::built_size) << "built small; the appearance starts on the next frame";

  appg::cfg->mode(1);  // a page whose dots are not joined: no pots
  frame();
  frame();
  EXPECT_EQ(pot(0), nullptr);
}

TEST_F(Pots, ANewPageRebuildsThePotsInOneFrameWithACleanBrush) {
  frame();
  press(3);
  EXPECT_FALSE(gl::brush_clean);
  engine::Object* before = pot(3);
  const engine::Object* bubbles_before = scene.find("bubble3");
  gl::reset_colors = true;
  frame();
  EXPECT_FALSE(gl::reset_colors);
  EXPECT_NE(pot(3), nullptr);
  EXPECT_NE(pot(3), before);
  ASSERT_NE(scene.find("bubble3"), nullptr);
  EXPECT_NE(scene.find("bubble3"), bubbles_before) << "the bubbles are rebuilt with their pot";
  EXPECT_TRUE(gl::brush_clean);
  EXPECT_EQ(gl::color_selected, -1);
  EXPECT_EQ(l::itob(gl::color, 1), 255);
}

TEST_F(Pots, PressingAPotMakesItsColourTheBrushColour) {
  appg::cfg->set_custom_color(4, Colour32{10, 200, 30, 255});
  frame();
  EXPECT_EQ(tint(4), (engine::Color{10 / 255.0f, 200 / 255.0f, 30 / 255.0f, 1}));
  press(4);
  EXPECT_EQ(gl::color_selected, 4);
  EXPECT_FALSE(gl::brush_clean);
  EXPECT_EQ(gl::color, l::btoi(10, 200, 30, 255));
  press(7);
  EXPECT_EQ(gl::color, l::btoi(255, 20, 147, 255));
}

TEST_F(Pots, BubblesRiseFromThePressedPotInItsColour) {
  frame();
  settle();
  engine::Object* bubbles = scene.find("bubble4");
  ASSERT_NE(bubbles, nullptr) << "built with the pot";
  EXPECT_EQ(bubbles->parent(), left) << "in the strip, away from the pot's bounce";
  auto* effect = bubbles->get<engine::ParticleEffect>();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->particle_count(), 0u) << "idle until the pot is pressed";
  press(4);
  EXPECT_GT(effect->particle_count(), 0u);
  EXPECT_EQ(effect->system().settings().start_color_a, tint(4));
  EXPECT_EQ(effect->system().settings().start_color_b, gl::effect_base);
  // Out of the jar's mouth: along the pot's axis, past its rim.
  const engine::Vec3 from_pot = bubbles->world_position() - pot(4)->world_position();
  const engine::Vec3 axis = engine::Mat4::rotation_euler(pot(4)->local_rotation()).transform_vector({0, 1, 0});
  EXPECT_NEAR(engine::dot(from_pot, axis), play_ui::bubble_rise, 1e-4);
  press(4);
  EXPECT_EQ(scene.find("bubble4"), bubbles) << "a second press plays the same bubbles again";
}

// The bubbles' turn: the pot's, then -90 degrees about the pot's own x axis.
TEST(PotBubbles, TheirTurnIsThePotsTurnedAboutItsOwnX) {
  const engine::Mat4 own_x = engine::Mat4::rotation_euler({-90, 0, 0});
  struct Side {
    engine::Vec3 pot, bubbles;
  };
  for (const Side& s : {Side{{40, 180, 40}, play_ui::left_bubble_turn}, Side{{40, 180, -40}, play_ui::right_bubble_turn}}) {
    const engine::Mat4 want = engine::Mat4::rotation_euler(s.pot) * own_x, got = engine::Mat4::rotation_euler(s.bubbles);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(got.m[i], want.m[i], 1e-5) << i;
  }
}

TEST_F(Pots, UnderControllerInputOnlyTheCursorsMessagesReachThePots) {
  frame();
  glg::input = glg::Input::Controller;
  press(2);
  EXPECT_EQ(gl::color_selected, -1) << "the mouse press is ignored";
  pot(2)->find_child("banka-col")->send(msg_cursor_down);
  EXPECT_EQ(gl::color_selected, 2);
}

TEST_F(Pots, HoverGrowsThePotAndItShrinksBackAfterThePointerLeaves) {
  frame();
  settle();
  EXPECT_EQ(size(5), 1);
  for (int i = 0; i < 20; ++i) {
    over(5);
    frame();
  }
  EXPECT_FLOAT_EQ(size(5), 1.15f);
  press(5);  // the bounce
  over(5);
  frame();
  over(5);
  frame();
  const engine::Vec3 s = pot(5)->local_scale();
  EXPECT_LT(s.x, 1.15f);
  EXPECT_GT(s.y, 1.15f);
  for (int i = 0; i < 20; ++i) {
    over(5);
    frame();
  }
  EXPECT_EQ(pot(5)->local_scale(), (engine::Vec3{1.15f, 1.15f, 1.15f})) << "pressed and hovered";
  frames(1);  // the pointer left; a frame later the pot starts shrinking
  frames(9);
  EXPECT_EQ(size(5), 1) << "back at rest within 0.15 s";
}

TEST_F(Pots, HoldingAPotOpensThePickerOnceAndLeavingCancelsIt) {
  int opened = 0;
  play_ui::play_menus().colour_picker = [&] { ++opened; };
  frame();
  settle();
  auto hold = [&](int frames_held) {
    for (int i = 0; i < frames_held; ++i) {
      over(1);
      frame();
    }
  };
  engine::input().apply(InputEvent(K::mouse_down));
  press(1);
  hold(40);  // 0.67 s
  EXPECT_EQ(opened, 0);
  frame();  // off the pot for a frame: the hold is gone
  frame();
  hold(60);
  EXPECT_EQ(opened, 0);
  press(1);
  hold(60);  // 1 s
  EXPECT_EQ(opened, 1);
  hold(60);
  EXPECT_EQ(opened, 1) << "once per press";

  // A controller's primary button held over the pot counts the same.
  engine::input() = engine::Input{};
  glg::input = glg::Input::Controller;
  engine::input().apply(pad(K::pad_down, PadButton::action1));
  pot(1)->find_child("banka-col")->send(msg_cursor_down);
  for (int i = 0; i < 50; ++i) {
    pot(1)->find_child("banka-col")->send(msg_cursor_over);
    frame();
  }
  EXPECT_EQ(opened, 2);
}

TEST_F(Pots, RestartReplaysTheAppearanceInTheNewColour) {
  frame();
  settle();
  appg::cfg->set_custom_color(6, Colour32{1, 2, 3, 255});
  behaviour(8).restart_if_color_changed();
  EXPECT_EQ(size(8), 1) << "pot 8 kept its colour";
  behaviour(6).restart_if_color_changed();
  EXPECT_EQ(size(6), ColorPot::built_size);
  EXPECT_EQ(tint(6), (engine::Color{1 / 255.0f, 2 / 255.0f, 3 / 255.0f, 1}));
  settle();
  EXPECT_EQ(size(6), 1);
}

// Every pot, hovered, lies whole on the screen, and pots of a strip do not cover one another; on
// upright screens they stand in rows above and below the picture.
TEST_F(Pots, EveryScreenShapeShowsEveryPotWhole) {
  struct Shape {
    const char* what;
    int w, h;
  };
  const Shape shapes[] = {{"16:9", 1280, 720}, {"phone upright", 720, 1280}, {"4:3", 1024, 768},
                          {"21:9", 2560, 1080}, {"television", 3840, 2160}, {"phone landscape", 2340, 1080},
                          {"tall phone upright", 1080, 2340}, {"square", 1000, 1000}};
  const auto jar = engine::resources().mesh("interface.pak/banka-white");
  ASSERT_TRUE(jar);
  engine::Camera* cam = scene.main_camera();
  frame();
  for (const Shape& s : shapes) {
    engine::device().width = s.w;
    engine::device().height = s.h;
    frame();
    float prev_bottom[2] = {1e9f, 1e9f}, prev_right[2] = {-1e9f, -1e9f};
    for (int n = 0; n < play_ui::pot_count; ++n) {
      EXPECT_NEAR(pot(n)->world_position().z, -75, 1e-4) << s.what << " pot " << n << " keeps its depth";
      const engine::Vec3 from_pot = scene.find("bubble" + std::to_string(n))->local_position() - pot(n)->local_position();
      const engine::Vec3 mouth = engine::Mat4::rotation_euler(pot(n)->local_rotation()).transform_vector({0, play_ui::bubble_rise, 0});
      EXPECT_NEAR(engine::length(from_pot - mouth), 0, 1e-4) << s.what << " the bubbles of pot " << n << " move with it";
      pot(n)->set_local_scale({1.15f, 1.15f, 1.15f});
      float lo_x = 1e9f, hi_x = -1e9f, lo_y = 1e9f, hi_y = -1e9f;
      for (const auto& v : jar->positions) {
        const engine::Vec3 p = cam->world_to_screen(pot(n)->world_matrix().transform_point(v), float(s.w), float(s.h));
        lo_x = std::min(lo_x, p.x), hi_x = std::max(hi_x, p.x), lo_y = std::min(lo_y, p.y), hi_y = std::max(hi_y, p.y);
      }
      EXPECT_GE(lo_x, 0) << s.what << " pot " << n;
      EXPECT_LE(hi_x, float(s.w)) << s.what << " pot " << n;
      EXPECT_GE(lo_y, 0) << s.what << " pot " << n;
      EXPECT_LE(hi_y, float(s.h)) << s.what << " pot " << n;
      if (s.h > s.w) {
        // Upright, the strips are rows along the top and bottom edges, clear of the picture's
        // middle half: pots of a row come left to right, each beginning right of the one before.
        EXPECT_TRUE(lo_y > 0.75f * float(s.h) || hi_y < 0.25f * float(s.h)) << s.what << " pot " << n;
        EXPECT_GT(lo_x, prev_right[n % 2] - 0.5f) << s.what << " pot " << n;
        prev_right[n % 2] = hi_x;
      } else {
        // Pots of a strip come top to bottom; each starts below the one above it.
        EXPECT_LT(hi_y, prev_bottom[n % 2] + 0.5f) << s.what << " pot " << n;
        prev_bottom[n % 2] = lo_y;
      }
    }
  }
}

TEST_F(Pots, LandscapeScreensKeepTheTablePlacesAndTheStripsTheirSize) {
  for (int w : {1024, 1280, 2560}) {
    engine::device().width = w;
    frame();
    EXPECT_EQ(left->local_scale().x, 1) << w;
    for (int n = 0; n < play_ui::pot_count; ++n) {
      const auto& place = play_ui::pot_places[std::size_t(n)];
      EXPECT_EQ(pot(n)->local_position(), (engine::Vec3{place.x, place.y, -place.z})) << w << " pot " << n;
    }
  }
}

}  // namespace
