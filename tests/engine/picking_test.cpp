// Picking: rays through screen points hit the nearest enabled collider, with its texture coordinate.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/picking/raycast.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace {

using engine::Collider;
using engine::Object;
using engine::Vec3;

std::vector<std::string> pointer_log;

class Recorder : public engine::Behaviour {
 public:
  Recorder() {
    for (const char* m : {engine::msg_pointer_over, engine::msg_pointer_down, engine::msg_pointer_up})
      answer(m, [this, m] { pointer_log.push_back(object().name() + "." + m); });
  }
  const char* type_name() const override { return "Recorder"; }
};

class PickingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pointer_log.clear();
    Object& cam = scene.create("camera");
    cam.set_local_position({0, 0, -100.1f});
    cam.add<engine::Camera>();
    // Two overlapping flat boxes: "front" nearer the camera, "back" behind and larger.
    add_box("back", {0, 0, 0}, {40, 40, 0});
    add_box("front", {5, 0, -10}, {10, 10, 0});
    Object& m = add_box("meshy", {-15, 0, -5}, {0, 0, 0});
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->positions = {{-2, -2, 0}, {2, -2, 0}, {-2, 2, 0}, {2, 2, 0}};
    mesh->uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    mesh->indices = {0, 3, 1, 0, 2, 3};
    auto& c = *m.get<Collider>();
    c.shape = Collider::Shape::mesh;
    c.mesh = mesh;
  }
  Object& add_box(const char* name, Vec3 pos, Vec3 size) {
    Object& o = scene.create(name);
    o.set_local_position(pos);
    auto& c = o.add<Collider>();
    c.size = size;
    o.add<Recorder>();
    return o;
  }
  // Screen point of a world point (1280x720).
  engine::Vec2 screen_of(Vec3 p) {
    const Vec3 s = scene.main_camera()->world_to_screen(p, 1280, 720);
    return {s.x, s.y};
  }
  std::optional<engine::Hit> pick(engine::Vec2 px) {
    return engine::raycast(scene, scene.main_camera()->screen_ray(px.x, px.y, 1280, 720));
  }
  engine::Scene scene;
  engine::Input input;
};

TEST_F(PickingTest, NearestColliderWins) {
  struct Case { Vec3 world; const char* expect; } cases[] = {
      {{5, 0, -10}, "front"},   // both boxes are under the point; front is nearer
      {{-5, 10, 0}, "back"},    // only the big box
      {{-15, 0, -5}, "meshy"},
      {{100, 100, 0}, nullptr},
  };
  for (const auto& c : cases) {
    auto h = pick(screen_of(c.world));
    if (!c.expect) { EXPECT_FALSE(h); continue; }
    ASSERT_TRUE(h) << c.expect;
    EXPECT_EQ(h->object->name(), c.expect);
  }
}

TEST_F(PickingTest, OverlappingDiscsSideBySideGoToTheNearerCentre) {
  // Two round targets on one plane whose areas overlap between them: each point of the overlap
  // goes to the disc whose centre is nearer, whichever was made first; outside both, nothing.
  for (const char* name : {"left", "right"}) {
    Object& o = add_box(name, {name[0] == 'l' ? -30.0f : -24.0f, 20, -20}, {0, 0, 0});
    auto& c = *o.get<Collider>();
    c.shape = Collider::Shape::disc;
    c.radius = 4;
  }
  struct Case { float x; const char* expect; } cases[] = {
      {-30, "left"}, {-27.5f, "left"}, {-26.5f, "right"}, {-24, "right"}, {-20.5f, "right"}, {-19.5f, nullptr},
  };
  for (const auto& c : cases) {
    auto h = pick(screen_of({c.x, 20, -20}));
    if (!c.expect) { EXPECT_FALSE(h) << c.x; continue; }
    ASSERT_TRUE(h) << c.x;
    EXPECT_EQ(h->object->name(), c.expect) << c.x;
  }
}

TEST_F(PickingTest, TextureCoordinateOfMeshAndBoxHits) {
  auto h = pick(screen_of({-15 + 1, 0 - 1, -5}));
  ASSERT_TRUE(h);
  EXPECT_NEAR(h->uv.x, 0.75f, 1e-3f);
  EXPECT_NEAR(h->uv.y, 0.25f, 1e-3f);
  h = pick(screen_of({5 - 2.5f, 2.5f, -10}));
  ASSERT_TRUE(h);
  EXPECT_NEAR(h->uv.x, 0.25f, 1e-3f);
  EXPECT_NEAR(h->uv.y, 0.75f, 1e-3f);
}

TEST_F(PickingTest, PointsOnTheEdgeSharedByAQuadsTwoTrianglesHit) {
  // A dot-sized quad, scaled and turned like the dots of a page: rays through its diagonal must not
  // slip between the two triangles.
  Object& parent = scene.create("page");
  parent.set_local_position({-22.787f, -20.087f, -51.121f});
  parent.set_local_rotation({0, 180, 0});
  Object& dot = scene.create("dot", &parent);
  dot.set_local_position({-29.0348f, 5.4292f, 0.5f});
  dot.set_local_rotation({0, 180, 0});
  dot.set_local_scale({4.75f, 4.75f, 4.75f});
  auto mesh = std::make_shared<engine::Mesh>();
  const float w = 0.816f, h = 0.73304f, dy = 0.015f;
  mesh->positions = {{-w / 2, dy - h / 2, 0}, {w / 2, dy - h / 2, 0}, {-w / 2, dy + h / 2, 0}, {w / 2, dy + h / 2, 0}};
  mesh->indices = {0, 3, 1, 0, 2, 3};
  auto& c = dot.add<Collider>();
  c.shape = Collider::Shape::mesh;
  c.mesh = mesh;
  for (int i = 1; i < 100; ++i) {
    const float t = float(i) / 100;
    const Vec3 local{-w / 2 + w * t, dy - h / 2 + h * t, 0};
    auto hit = pick(screen_of(dot.world_matrix().transform_point(local)));
    ASSERT_TRUE(hit) << "diagonal point " << t;
    EXPECT_EQ(hit->object, &dot);
  }
}

TEST_F(PickingTest, DisabledAndInactiveCollidersAreSkipped) {
  scene.find("front")->get<Collider>()->enabled = false;
  EXPECT_EQ(pick(screen_of({5, 0, -10}))->object->name(), "back");
  scene.find("back")->set_active(false);
  EXPECT_FALSE(pick(screen_of({5, 0, -10})));
}

TEST_F(PickingTest, CentreRayOfTheCameraIsItsAxis) {
  const auto r = scene.main_camera()->screen_ray(640, 360, 1280, 720);
  EXPECT_NEAR(r.direction.z, 1, 1e-6f);
  EXPECT_NEAR(r.origin.x, 0, 1e-6f);
}

TEST_F(PickingTest, PointerRoutingOverDownUpWithMouse) {
  auto feed = [&](engine::InputEvent e) { input.apply(e); };
  const auto p = screen_of({5, 0, -10});
  input.begin_frame();
  engine::InputEvent move(engine::InputEvent::Kind::mouse_move);
  move.position = p;
  feed(move);
  scene.frame(0.016f, input);
  input.begin_frame();
  feed(engine::InputEvent(engine::InputEvent::Kind::mouse_down));
  scene.frame(0.016f, input);
  // Release elsewhere: "up" still goes to the object that got "down".
  input.begin_frame();
  move.position = screen_of({-5, 10, 0});
  feed(move);
  feed(engine::InputEvent(engine::InputEvent::Kind::mouse_up));
  scene.frame(0.016f, input);
  EXPECT_EQ(pointer_log, (std::vector<std::string>{"front.PointerOver", "front.PointerOver", "front.PointerDown",
                                                   "back.PointerOver", "front.PointerUp"}));
}

TEST_F(PickingTest, AQuickSlideWithinOneFrameReachesWhatItPassesOver) {
  // Between two frames the pointer is pressed on "back", slides over "meshy" and ends on nothing:
  // a slow frame must not lose the object in the middle (a child's fast slide over a dot).
  engine::InputEvent move(engine::InputEvent::Kind::mouse_move);
  input.begin_frame();
  move.position = screen_of({-5, 10, 0});
  input.apply(move);
  input.apply(engine::InputEvent(engine::InputEvent::Kind::mouse_down));
  move.position = screen_of({-15, 0, -5});
  input.apply(move);
  move.position = screen_of({100, 100, 0});
  input.apply(move);
  scene.frame(0.016f, input);
  EXPECT_EQ(pointer_log, (std::vector<std::string>{"back.PointerOver", "back.PointerDown", "meshy.PointerOver"}));
  input.begin_frame();
  input.apply(engine::InputEvent(engine::InputEvent::Kind::mouse_up));
  scene.frame(0.016f, input);
  EXPECT_EQ(pointer_log.back(), "back.PointerUp") << "the release goes to where the press began";
}

TEST_F(PickingTest, EverythingThePointerPassesOverInOneFrameIsHoveredAndThePressGoesWhereItBegan) {
  // One frame's events; the mouse hovers with or without its button, a finger only while it is
  // down, and a finger coming down takes over from the mouse's moves of the same frame.
  using K = engine::InputEvent::Kind;
  struct Step {
    K kind;
    Vec3 at;  // for moves and a finger coming down
  };
  const Vec3 on_back{-5, 10, 0}, on_front{5, 0, -10}, on_meshy{-15, 0, -5}, on_nothing{100, 100, 0};
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<std::string> log;
  } cases[] = {
      {"mouse without its button",
       {{K::mouse_move, on_meshy}, {K::mouse_move, on_front}, {K::mouse_move, on_nothing}},
       {"meshy.PointerOver", "front.PointerOver"}},
      {"mouse pressed on the way",
       {{K::mouse_move, on_meshy}, {K::mouse_move, on_back}, {K::mouse_down, {}}, {K::mouse_move, on_front}},
       {"meshy.PointerOver", "back.PointerOver", "back.PointerDown", "front.PointerOver"}},
      {"finger after the mouse",
       {{K::mouse_move, on_meshy}, {K::touch_down, on_front}, {K::touch_move, on_back}},
       {"front.PointerOver", "front.PointerDown", "back.PointerOver"}},
      {"finger down and up again",
       {{K::touch_down, on_back}, {K::touch_move, on_meshy}, {K::touch_up, {}}},
       {"back.PointerOver", "back.PointerDown", "meshy.PointerOver", "back.PointerUp"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    input = engine::Input{};
    scene.frame(0.016f, input);  // forget the last case's press
    pointer_log.clear();
    input.begin_frame();
    for (const Step& s : c.steps) {
      engine::InputEvent e(s.kind);
      e.position = screen_of(s.at);
      input.apply(e);
    }
    scene.frame(0.016f, input);
    EXPECT_EQ(pointer_log, c.log);
  }
}

TEST_F(PickingTest, NoHoverUnderTouchWhileNoFingerIsDown) {
  const auto p = screen_of({5, 0, -10});
  engine::InputEvent down(engine::InputEvent::Kind::touch_down);
  down.position = p;
  input.begin_frame();
  input.apply(down);
  scene.frame(0.016f, input);
  input.begin_frame();
  input.apply(engine::InputEvent(engine::InputEvent::Kind::touch_up));
  scene.frame(0.016f, input);
  input.begin_frame();
  scene.frame(0.016f, input);  // finger lifted: no hover, although the mouse never moved
  EXPECT_EQ(pointer_log, (std::vector<std::string>{"front.PointerOver", "front.PointerDown", "front.PointerOver",
                                                   "front.PointerUp"}));
}

}  // namespace
