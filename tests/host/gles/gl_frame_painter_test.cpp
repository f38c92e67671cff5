// The frame painter on real pixels: a sequence of frames painted redrawing only what changed gives,
// frame after frame, the pixels of the same frames redrawn whole; and it shows only what it must.
#include <gtest/gtest.h>

#include <functional>

#include "engine/host/gles/frame_painter.h"
#include "tests/host/gles/gl_fixture.h"

namespace {
using namespace engine;
using render_test::GlTest;
using render_test::material;
using render_test::plane;

struct Shown {
  MeshPtr mesh;
  MaterialPtr material;
  Vec3 at;
};

RenderFrame frame_of(const std::vector<Shown>& placed, float fov = render_test::camera_fov, float aspect = 16.0f / 9) {
  DrawList list;
  list.begin(CameraView::perspective(render_test::camera_position, {}, fov, aspect, 0.05f, 1000));
  for (const Shown& p : placed) list.add(*p.mesh, *p.material, Mat4::translation(p.at));
  RenderFrame f;
  f.clear_color = {0.2f, 0.3f, 0.4f, 1};
  list.finish(f);
  return f;
}

// One step of the sequence: what changes before the frame is painted.
struct Step {
  const char* what;
  std::function<void(std::vector<Shown>&, TexturePtr&)> change;
  float fov = render_test::camera_fov;
  int width = GlTest::width, height = GlTest::height;
};

TEST_F(GlTest, RedrawingWhatChangedGivesTheFullRedrawsPixelsFrameAfterFrame) {
  auto texture = render_test::texture_rgba(2, 1, {255, 0, 0, 255, 255, 255, 255, 255});
  std::vector<Shown> scene{{plane(120, 70, -50), material({1, 1, 1, 1}, texture), {}},
                            {plane(8, 8, -60), material({0, 1, 0, 0.5f}), {-10, 0, 0}},
                            {plane(6, 6, -70), material({0, 0, 1, 1}), {12, 5, 0}}};
  const std::vector<Step> steps{
      {"first frame", [](auto&, auto&) {}},
      {"nothing changed", [](auto&, auto&) {}},
      {"a square moves by a fraction of a pixel", [](auto& s, auto&) { s[1].at.x += 0.03f; }},
      {"a square moves across another", [](auto& s, auto&) { s[1].at = {10, 4, 0}; }},
      {"a colour changes", [](auto& s, auto&) { s[2].material = material({1, 1, 0, 1}); }},
      {"a texture gets new pixels", [](auto&, TexturePtr& t) {
         t->data.pixels = {0, 0, 255, 255, 0, 255, 0, 255};
         ++t->version;
       }},
      {"a square goes", [](auto& s, auto&) { s.pop_back(); }},
      {"a square comes", [](auto& s, auto&) { s.push_back({plane(5, 5, -65), material({1, 0, 1, 1}), {-20, -8, 0}}); }},
      {"the camera changes", [](auto&, auto&) {}, 50},
      {"the size changes", [](auto& s, auto&) { s[1].at.y -= 3; }, 50, GlTest::width / 2, GlTest::height},
  };
  gles::FramePainter damage(*renderer_, false, gles::PictureKeeping::own_framebuffer);
  gles::FramePainter full(*renderer_, true, gles::PictureKeeping::own_framebuffer);
  for (const Step& step : steps) {
    step.change(scene, texture);
    const RenderFrame frame = frame_of(scene, step.fov, float(step.width) / float(step.height));
    damage.paint(frame, step.width, step.height);
    EXPECT_EQ(damage.pixels(frame, step.width, step.height), full.pixels(frame, step.width, step.height)) << step.what;
  }
}

TEST_F(GlTest, ThePainterShowsTheWindowOnlyWhenSomethingChangedOrItWasLost) {
  const std::vector<Shown> scene{{plane(8, 8, -60), material({0, 1, 0, 1}), {}}};
  const RenderFrame frame = frame_of(scene);
  for (auto keeping : {gles::PictureKeeping::own_framebuffer, gles::PictureKeeping::window_back_buffer}) {
    gles::FramePainter painter(*renderer_, false, keeping);
    const ScreenRect whole = ScreenRect::screen(width, height);
    EXPECT_EQ(painter.paint(frame, width, height), std::vector<ScreenRect>{whole}) << "the first frame";
    EXPECT_TRUE(painter.paint(frame, width, height).empty()) << "nothing changed";
    painter.window_lost();
    EXPECT_EQ(painter.paint(frame, width, height), std::vector<ScreenRect>{whole}) << "uncovered";
    const RenderFrame moved = frame_of({{scene[0].mesh, scene[0].material, {3, 0, 0}}});
    const auto& shown = painter.paint(moved, width, height);
    ASSERT_FALSE(shown.empty());
    if (keeping == gles::PictureKeeping::window_back_buffer) {
      EXPECT_LT(shown[0].area(), whole.area()) << "only the changed part is sent";
    }
  }
}

}  // namespace
