// The brush cursor: the input kind follows the last device used, the controller steers the cursor
// at its set speed, the ray cast sends the pointer messages in order, the click wobble, the brush's
// colours and size, the controller's menu buttons.
#include <cmath>
#include <numbers>

#include "engine/picking/collider.h"
#include "engine/render/renderer.h"
#include "play_ui/create_cursor.h"
#include "play_ui/cursor_motion.h"
#include "tests/play_ui/play_fixture.h"
#include "switches/setgg.h"
#include "storage/byte_packing.h"
#include "toolkit/builders/builders.h"
#include "toolkit/builders/cursor_messages.h"

namespace {

using namespace play_test;
using Kind = glg::Input;

// Tells the test every pointer message it gets, in order.
class Recorder : public engine::Behaviour {
 public:
  // The vector is held by reference and belongs to the test body, while the Recorder lives in the
  // fixture's scene. Messages may therefore arrive only while the body runs; all frames are
  // stepped there.
  explicit Recorder(std::vector<std::string>& out) : out_(out) {
    for (const char* m : {msg_cursor_over, msg_cursor_down, msg_cursor_up}) answer(m, [this, m] { out_.push_back(m); });
  }
  const char* type_name() const override { return "Recorder"; }

 private:
  std::vector<std::string>& out_;
};

// Puts a CreateCursor under the app object and steps one frame, so tests start with a finished
// brush under mouse input. Its helpers look the brush's parts up by name.
class Cursor : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    cursor_object = &scene.create("cursor", app);
    brush = &cursor_object->add<CreateCursor>();
    frame();  // the brush is built on its first frame
  }
  engine::Vec3 brush_position() const { return cursor_object->world_position(); }
  engine::Vec3 brush_scale() const { return cursor_object->local_scale(); }
  engine::Object& part(const char* name) const { return *cursor_object->find_child(name); }
  engine::Color part_colour(const char* name) const { return part(name).get<engine::MeshRenderer>()->material->color; }
  // Into controller input with a button that does not click, and let go of it.
  void take_controller() {
    // This frame switches the input kind and, coming from another kind, centres the cursor; the
    // next one lets the button go, so that a later press is a new one.
    frame({pad(K::pad_down, PadButton::action2)});
    frame({pad(K::pad_up, PadButton::action2)});
  }

  engine::Object* cursor_object = nullptr;
  CreateCursor* brush = nullptr;
};

TEST_F(Cursor, StartsHidingTheSystemPointerWithTheBrushAtTheMouseAndTheControllerCursorCentred) {
  EXPECT_FALSE(engine::system_pointer_wanted());
  EXPECT_EQ(glg::posx, 640);
  EXPECT_EQ(glg::posy, 360);
  // The top right corner of the screen gives positive x and y on the brush's plane, so mouse y
  // counts upwards too.
  frame({at(K::mouse_move, 1280, 720)});
  EXPECT_NEAR(brush_position().x, l::get_x_coord(17), 1e-4);
  EXPECT_NEAR(brush_position().y, l::get_y_coord(17), 1e-4);
  EXPECT_EQ(brush_position().z, -83);
  EXPECT_EQ(brush_scale().x, 1);
  EXPECT_EQ(cursor_object->local_rotation().x, 35);
  // Its three parts, drawn above everything.
  for (const char* name : {"k1", "k2", "color"}) {
    engine::Object& p = part(name);
    EXPECT_EQ(p.layer, 8) << name;
    // The brush at z -83 stands between the camera at -100.1 and targets such as those at -50. A
    // collider on a part would be hit before whatever the brush points at.
    EXPECT_EQ(p.get<engine::Collider>(), nullptr) << name << " must not catch the ray";
    EXPECT_EQ(p.get<engine::MeshRenderer>()->material->layer, engine::SortingLayer::cursor) << name;
    EXPECT_EQ(p.get<engine::MeshRenderer>()->material->queue, 3015) << name;
  }
}

// What each frame's devices make of the input kind: any touch, then a mouse click with no finger,
// then any controller button, the last one winning a tie.
TEST_F(Cursor, InputKindFollowsTheLastDeviceUsed) {
  struct Case {
    const char* what;
    Kind before;
    std::vector<InputEvent> events;
    Kind after;
  };
  // Only buttons and clicks change the kind. A stick alone leaves it at Mouse, and a moving mouse
  // does not take it back from the controller, while an arrow key counts as a controller button.
  const Case cases[] = {
      {"a finger", Kind::Mouse, {at(K::touch_down, 10, 10)}, Kind::Touch},
      {"a click with no finger", Kind::Touch, {InputEvent(K::mouse_down)}, Kind::Mouse},
      {"a click with a finger down", Kind::Touch, {at(K::touch_down, 10, 10), InputEvent(K::mouse_down)}, Kind::Touch},
      {"a pad button", Kind::Mouse, {pad(K::pad_down, PadButton::action3)}, Kind::Controller},
      {"a finger and a pad button together", Kind::Mouse, {at(K::touch_down, 10, 10), pad(K::pad_down, PadButton::action2)},
       Kind::Controller},
      {"a click and Enter together", Kind::Touch, {InputEvent(K::mouse_down), key(K::key_down, "return")}, Kind::Controller},
      {"an arrow key", Kind::Mouse, {key(K::key_down, "left")}, Kind::Controller},
      {"a click", Kind::Controller, {InputEvent(K::mouse_down)}, Kind::Mouse},
      {"the mouse moving", Kind::Controller, {at(K::mouse_move, 5, 5)}, Kind::Controller},
      {"a stick alone", Kind::Mouse, {axis(PadAxis::left_x, 1)}, Kind::Mouse},
      {"a key that is no controller's", Kind::Mouse, {key(K::key_down, "a")}, Kind::Mouse},
  };
  for (const Case& c : cases) {
    // A fresh Input for each row, or a finger or button still held from the row before would
    // decide the kind again.
    engine::input() = engine::Input{};
    glg::input = c.before;
    frame(c.events);
    EXPECT_EQ(glg::input, c.after) << c.what;
  }
}

TEST_F(Cursor, TouchHidesTheBrushPastTheTopRightCornerAndAClickBringsItBack) {
  frame({at(K::touch_down, 300, 300)});
  EXPECT_TRUE(logged("Touch"));
  EXPECT_EQ(brush_scale().x, 0);
  EXPECT_NEAR(brush_position().x, l::get_x_coord(17) + 1, 1e-4);
  EXPECT_NEAR(brush_position().y, l::get_y_coord(17) + 1, 1e-4);
  // The finger must be lifted first: a click while one is down still counts as touch.
  frame({at(K::touch_up, 300, 300)});
  frame({at(K::mouse_move, 640, 360), InputEvent(K::mouse_down)});
  EXPECT_TRUE(logged("Mouse"));
  EXPECT_EQ(glg::input, Kind::Mouse);
  EXPECT_EQ(brush_scale().x, 1);
  EXPECT_NEAR(brush_position().x, 0, 1e-4);
}

TEST_F(Cursor, AControllerButtonRecentresTheCursor) {
  // Away from the centre beforehand, so that 640 and 360 can only come from the recentring.
  glg::posx = 10;
  glg::posy = 10;
  frame({pad(K::pad_down, PadButton::action2)});
  EXPECT_TRUE(logged("Controller"));
  EXPECT_EQ(glg::posx, 640);
  EXPECT_EQ(glg::posy, 360);
  EXPECT_NEAR(brush_position().x, 0, 1e-4);
  EXPECT_NEAR(brush_position().y, 0, 1e-4);
  EXPECT_EQ(glg::cursor_x(-1), 640) << "the controller cursor is the pointer now";
}

TEST_F(Cursor, TheLeftStickCrossesTwoThirdsOfTheScreenHeightASecondAtAnyFrameRate) {
  for (float dt : {1.0f / 60, 1.0f / 30, 1.0f / 144}) {
    take_controller();
    // Each pass covers 0.648 * 720 = 466.56 pixels and ends near 567. Continuing from the last
    // place instead would reach the edge at 1280 and cut the distance short.
    glg::posx = 100;
    // Rounded, because 1 / dt in floating point may fall just under the whole number and a plain
    // cast would lose a frame. The event frame and the n - 1 after it make one second.
    const int n = int(std::lround(1 / dt));
    frame({axis(PadAxis::left_x, 1)}, dt);
    frames(n - 1, dt);
    EXPECT_NEAR(glg::posx - 100, 0.648f * 720, 0.5f) << "dt " << dt;
    frame({axis(PadAxis::left_x, 0)}, dt);
  }
}

TEST_F(Cursor, TheCursorStopsAtTheScreenEdgeAndTheBrushStaysOnIt) {
  take_controller();
  frame({axis(PadAxis::left_x, 1), axis(PadAxis::left_y, -1)});
  // Even if the diagonal leaves each axis only 0.707 of the speed, about 5.5 pixels a frame, 200
  // frames ask for some 1100 pixels, more than the 640 and 360 to the edges.
  frames(200);
  EXPECT_EQ(glg::posx, 1280);
  EXPECT_EQ(glg::posy, 0);
  EXPECT_NEAR(brush_position().x, l::get_x_coord(17), 1e-4);
  EXPECT_NEAR(brush_position().y, -l::get_y_coord(17), 1e-4);
}

TEST_F(Cursor, NothingMovesWhileTheGameIsFrozenOrTheScreenHasNoSize) {
  take_controller();
  // The stick stays deflected for the rest of the test, so first the frame time and then the
  // missing width is all that holds the cursor.
  frame({axis(PadAxis::right_x, 1)}, 0);  // time scale 0 gives a frame time of 0
  EXPECT_EQ(glg::posx, 640);
  EXPECT_FALSE(std::isnan(brush_position().x));
  const engine::Vec3 before = brush_position();
  engine::device().width = 0;
  frames(3);
  EXPECT_TRUE(std::isfinite(glg::posx));
  EXPECT_EQ(brush_position().x, before.x) << "the last place is kept";
}

TEST_F(Cursor, APressOverAColliderSendsOverDownAndUpInOrder) {
  std::vector<std::string> got;
  engine::Object& target = scene.create("target");
  // On the camera's axis, so a ray through the centre of the screen meets it. Taking the
  // controller centres the cursor, which is why no aiming is needed.
  target.set_local_position({0, 0, -50});
  target.add<engine::Collider>().size = {4, 4, 0};
  target.add<Recorder>(got);

  // The press that takes the controller is the primary button: it clicks at once, on the centre.
  frame({pad(K::pad_down, PadButton::action1)});
  EXPECT_EQ(got, (std::vector<std::string>{msg_cursor_over, msg_cursor_down}));
  frame();
  frame({pad(K::pad_up, PadButton::action1)});
  // Three frames in one list: over and down, over while held, then over and up. Each frame sends
  // over before the button's message, so a target knows it is pointed at before it is pressed or
  // released.
  EXPECT_EQ(got, (std::vector<std::string>{msg_cursor_over, msg_cursor_down, msg_cursor_over, msg_cursor_over, msg_cursor_up}));
  EXPECT_TRUE(logged("click"));
  EXPECT_TRUE(logged("click up"));

  // Triggers click too; away from the target nothing is sent, but the brush still wobbles.
  got.clear();
  frame({pad(K::pad_down, PadButton::right_trigger)});
  EXPECT_EQ(got, (std::vector<std::string>{msg_cursor_over, msg_cursor_down}));
  frame({pad(K::pad_up, PadButton::right_trigger)});
  got.clear();
  // Near the left edge, off the target. Writing the position is enough, as a press recentres the
  // cursor only when it changes the input kind.
  glg::posx = 5;
  // The earlier clicks may have left a wobble running; cleared, it can only be set again by the
  // press below.
  BaseCursor::animate = false;
  frame({pad(K::pad_down, PadButton::left_trigger)});
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(BaseCursor::animate);
}

TEST_F(Cursor, UnderMouseInputTheCursorSendsNothing) {
  std::vector<std::string> got;
  engine::Object& target = scene.create("target");
  target.set_local_position({0, 0, -50});
  target.add<engine::Collider>().size = {4, 4, 0};
  target.add<Recorder>(got);
  // The mouse is right over the target, so the empty list comes from the input kind and not from a
  // miss.
  frame({at(K::mouse_move, 640, 360), InputEvent(K::mouse_down)});
  frame({InputEvent(K::mouse_up)});
  EXPECT_TRUE(got.empty());
}

TEST_F(Cursor, TheWobbleDipsTheBrushForAThirdOfASecondAndEndsAtRest) {
  // The wobble lasts pi / 9 = 0.349 s, which is 20.94 frames at 60 a second, so it ends on the
  // 21st. It tips the brush from 35 to 43 degrees and back.
  BaseCursor::make_animate();
  int frames_wobbling = 0;
  float deepest = 35;
  // The limit of 100 ends the loop if the wobble never stops.
  while (BaseCursor::animate && frames_wobbling < 100) {
    frame();
    ++frames_wobbling;
    deepest = std::max(deepest, cursor_object->local_rotation().x);
    // Had this second call restarted the wobble, the count would be about 26 instead of 21.
    if (frames_wobbling == 5) BaseCursor::make_animate();  // ignored while one runs
  }
  EXPECT_EQ(frames_wobbling, 21);  // pi / 9 s
  EXPECT_NEAR(deepest, 43, 0.1f);
  EXPECT_EQ(cursor_object->local_rotation().x, 35);
  EXPECT_EQ(brush_position().z, -83);
}

TEST_F(Cursor, BristlesTakeThePaintColourAndSwellWhileAPotIsChosen) {
  // The paint colour is packed into one integer; brush_clean = false is what tells the brush that
  // a pot was chosen.
  gl::color = l::btoi(255, 20, 147, 255);
  gl::brush_clean = false;
  frames(24);  // 0.4 s
  EXPECT_NEAR(part("color").local_scale().x, 1, 1e-5);
  EXPECT_EQ(part("color").local_scale().y, 1);
  frames(30);  // 0.9 s in all
  const engine::Color c = part_colour("color");
  // Green eases from 0.8 towards 20 / 255 = 0.078. After 0.9 s it has gone about 95% of the way,
  // to roughly 0.11.
  EXPECT_NEAR(c.g, 0.8f + (20.0f / 255 - 0.8f) * 0.95f, 0.01f);
  frames(240);
  // An exact match: the easing has to land on the colour, not merely come close to it.
  EXPECT_EQ(part_colour("color"), (engine::Color{1, 20.0f / 255, 147.0f / 255, 1})) << "eased all the way";
  gl::brush_clean = true;
  frames(30);
  EXPECT_NEAR(part("color").local_scale().x, 0.92f, 1e-5);
}

TEST_F(Cursor, TheHandleTakesTheColourOfTheDotColourSetting) {
  // The fixture leaves appg::cfg null, so the setting needs a configuration of its own here. The
  // other tests in this suite step the brush without one.
  appg::cfg = std::make_unique<Config>();
  appg::cfg->dot_color(3);
  frames(300);
  EXPECT_EQ(part_colour("k2"), (engine::Color{1, 95.0f / 255, 168.0f / 255, 1}));
  appg::cfg->dot_color(7);  // no such setting: the handle keeps its colour
  frames(60);
  EXPECT_EQ(part_colour("k2"), (engine::Color{1, 95.0f / 255, 168.0f / 255, 1}));
}

TEST_F(Cursor, ThePaletteButtonShowsTheBristleColour) {
  // Created after SetUp has built the brush, so the brush has to find the button on a later frame.
  engine::Object& palette = scene.create("palitra-button", app);
  l::setMesh(palette, l::CreatePlaneMesh());
  frame();
  EXPECT_EQ(l::getMeshColor(palette), brush->color);
}

TEST_F(Cursor, MenuButtonsOpenPagesAndSettingsUnlessAMenuHoldsThem) {
  int pages = 0, gate = 0, settings = 0;
  play_ui::play_menus().pages = [&] { ++pages; };
  play_ui::play_menus().kids_protect = [&] { ++gate; };
  play_ui::play_menus().settings = [&] { ++settings; };
  take_controller();
  glg::lock_back = true;
  // Both buttons go down while the lock is set. They are released before it is lifted, so the
  // second pair are new presses and not buttons held over.
  frame({pad(K::pad_down, PadButton::action4), pad(K::pad_down, PadButton::command)});
  frame({pad(K::pad_up, PadButton::action4), pad(K::pad_up, PadButton::command)});
  EXPECT_EQ(pages + gate + settings, 0);
  glg::lock_back = false;
  frame({pad(K::pad_down, PadButton::action4), pad(K::pad_down, PadButton::command)});
  EXPECT_EQ(pages, 1);
  // With the switch on, the command button opens the gate instead of the settings, and glg::url
  // keeps the name of the page asked for.
  if (setgg::KIDS_PROTECT()) {
    EXPECT_EQ(gate, 1);
    EXPECT_EQ(glg::url, "settings");
  } else {
    EXPECT_EQ(settings, 1);
  }
}

TEST_F(Cursor, TheKeyboardAloneSteersAndClicks) {
  std::vector<std::string> got;
  engine::Object& target = scene.create("target");
  target.set_local_position({0, 0, -50});
  target.add<engine::Collider>().size = {4, 4, 0};
  target.add<Recorder>(got);
  frame({key(K::key_down, "right")});
  EXPECT_EQ(glg::input, Kind::Controller);
  // With the key frame this makes 60 frames, 466.56 / 2 = 233 pixels. One frame is worth 3.9
  // pixels, beyond the tolerance of 0.5, so the frame that switches to the controller must already
  // move the cursor.
  frames(59);
  EXPECT_NEAR(glg::posx - 640, 0.648f * 720 * 0.5f, 0.5f) << "the arrows are the direction pad: half speed";
  // One second back to the left returns the cursor to the centre, over the target, where Space
  // then clicks.
  frame({key(K::key_up, "right"), key(K::key_down, "left")});
  frames(59);
  EXPECT_NEAR(glg::posx, 640, 0.5f);
  frame({key(K::key_up, "left"), key(K::key_down, "space")});
  frame({key(K::key_up, "space")});
  EXPECT_EQ(got.back(), msg_cursor_up);
  // The cursor crosses the target for many frames and each adds an over, so the press is searched
  // for instead of comparing the whole list.
  EXPECT_NE(std::find(got.begin(), got.end(), msg_cursor_down), got.end());
}

}  // namespace
