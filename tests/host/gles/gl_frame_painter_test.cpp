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

// One plane of the scene. The steps of a test edit a list of these in place, and frame_of builds a
// new frame from whatever the list holds by then. The mesh and material are shared pointers, so an
// entry that no step touches keeps the same objects from frame to frame.
struct Shown {
  MeshPtr mesh;
  MaterialPtr material;
  Vec3 at;
};

// Collects the planes into a frame from scratch on each call, so nothing in the frame itself tells
// a painter what differs from the frame before.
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
  // The view belongs to the step and doesn't carry over as the scene does: a step that leaves it
  // out gets the fixture's camera and size. That is why the last step repeats 50, so that the size
  // changes without the field of view changing back.
  float fov = render_test::camera_fov;
  int width = GlTest::width, height = GlTest::height;
};

TEST_F(GlTest, RedrawingWhatChangedGivesTheFullRedrawsPixelsFrameAfterFrame) {
  auto texture = render_test::texture_rgba(2, 1, {255, 0, 0, 255, 255, 255, 255, 255});
  std::vector<Shown> scene{{plane(120, 70, -50), material({1, 1, 1, 1}, texture), {}},
                            {plane(8, 8, -60), material({0, 1, 0, 0.5f}), {-10, 0, 0}},
                            {plane(6, 6, -70), material({0, 0, 1, 1}), {12, 5, 0}}};
  // The order matters, since each change acts on what the earlier ones left: the square that goes
  // is the one just recoloured, and the new one takes its place at index 2.
  const std::vector<Step> steps{
      {"first frame", [](auto&, auto&) {}},
      {"nothing changed", [](auto&, auto&) {}},
      {"a square moves by a fraction of a pixel", [](auto& s, auto&) { s[1].at.x += 0.03f; }},
      {"a square moves across another", [](auto& s, auto&) { s[1].at = {10, 4, 0}; }},
      {"a colour changes", [](auto& s, auto&) { s[2].material = material({1, 1, 0, 1}); }},
      {"a texture gets new pixels", [](auto&, TexturePtr& t) {
         t->data.pixels = {0, 0, 255, 255, 0, 255, 0, 255};
         // The texture object is still the one the backdrop's material holds, so the raised
         // version is what marks its pixels as new.
         ++t->version;
       }},
      {"a square goes", [](auto& s, auto&) { s.pop_back(); }},
      {"a square comes", [](auto& s, auto&) { s.push_back({plane(5, 5, -65), material({1, 0, 1, 1}), {-20, -8, 0}}); }},
      {"the camera changes", [](auto&, auto&) {}, 50},
      {"the size changes", [](auto& s, auto&) { s[1].at.y -= 3; }, 50, GlTest::width / 2, GlTest::height},
  };
  // Both painters outlive the loop, because redrawing only what changed needs the picture of the
  // step before. They differ only in the flag: true redraws everything and gives the expected
  // pixels.
  gles::FramePainter damage(*renderer_, false, gles::PictureKeeping::own_framebuffer);
  gles::FramePainter full(*renderer_, true, gles::PictureKeeping::own_framebuffer);
  for (const Step& step : steps) {
    step.change(scene, texture);
    // The aspect follows the step's size, so the planes keep their proportions when the width is
    // halved.
    const RenderFrame frame = frame_of(scene, step.fov, float(step.width) / float(step.height));
    damage.paint(frame, step.width, step.height);
    EXPECT_EQ(damage.pixels(frame, step.width, step.height), full.pixels(frame, step.width, step.height)) << step.what;
  }
}

// Regions of a picture that only change colour are redrawn through a stencil mask of their pixels,
// with whatever is drawn over them; the rest of the frame is left as it was.
TEST_F(GlTest, RecolouredRegionsRedrawnThroughTheirMasksGiveTheFullRedrawsPixels) {
  auto texture = render_test::texture_rgba(2, 1, {255, 0, 0, 255, 255, 255, 255, 255});
  // These are indices into the scene below, so the two lists must keep the same order.
  enum { backdrop, region, other_region, veil, sprite };
  std::vector<Shown> scene{{plane(120, 70, -50), material({1, 1, 1, 1}, texture), {}},
                            {plane(70, 50, -45), material({1, 0, 0, 1}), {-10, 0, 0}},
                            {plane(50, 40, -44), material({0, 1, 0, 1}), {15, 5, 0}},
                            {plane(24, 24, -40), material({1, 1, 1, 0.5f}), {-5, -5, 0}},
                            {plane(10, 10, -30), material({1, 1, 1, 1}, texture), {20, -10, 0}}};
  using Change = std::function<void(std::vector<Shown>&)>;
  // Puts in a new material instead of editing the old one, so other settings are dropped with it:
  // a queue has to be set after recolouring, and the queue 3001 set in one step is gone once "both
  // again" recolours that region. The captures are copies because the function runs long after
  // this call returns.
  auto recolour = [](int which, Color c) -> Change { return [=](auto& s) { s[which].material = material(c); }; };
  const struct {
    const char* what;
    // All of a step's changes are made before its single paint, so they reach the painter as one
    // difference between two frames.
    std::vector<Change> changes;
  } steps[] = {
      {"first frame", {}},
      {"a region under a translucent square", {recolour(region, {1, 1, 0, 1})}},
      {"two overlapping regions", {recolour(region, {0, 0, 1, 1}), recolour(other_region, {1, 0, 1, 1})}},
      {"a region while the square over it moves", {recolour(region, {0, 1, 1, 1}), [](auto& s) { s[veil].at.x += 7; }}},
      {"a region while the sprite over it moves", {recolour(other_region, {1, 0.5f, 0, 1}), [](auto& s) { s[sprite].at.y += 4; }}},
      {"a region turning translucent", {recolour(region, {1, 0, 0, 0.5f})}},
      {"a translucent region turning opaque", {recolour(region, {0.2f, 0.4f, 0.6f, 1})}},
      {"a region drawn above the other now", {recolour(region, {1, 1, 1, 1}), [](auto& s) { s[region].material->queue = 3001; }}},
      {"both again", {recolour(region, {0.5f, 0, 0, 1}), recolour(other_region, {0, 0.5f, 0, 1})}},
  };
  gles::FramePainter damage(*renderer_, false, gles::PictureKeeping::own_framebuffer);
  gles::FramePainter full(*renderer_, true, gles::PictureKeeping::own_framebuffer);
  for (const auto& step : steps) {
    for (const Change& change : step.changes) change(scene);
    const RenderFrame frame = frame_of(scene);
    damage.paint(frame, width, height);
    EXPECT_EQ(damage.pixels(frame, width, height), full.pixels(frame, width, height)) << step.what;
  }
}

TEST_F(GlTest, TheKeptPictureHasAStencilForMasks) {
  gles::KeptPicture kept;
  bool fresh = false;
  ASSERT_TRUE(kept.bind(width, height, fresh));
  GLint stencil_bits = 0;
  // Reads the framebuffer bound at the moment, which is the kept picture's only because bind
  // succeeded just above.
  glGetIntegerv(GL_STENCIL_BITS, &stencil_bits);
  EXPECT_GT(stencil_bits, 0);
  // Unbinds the kept picture before it goes out of scope, so later drawing doesn't aim at it.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

TEST_F(GlTest, ThePainterShowsTheWindowOnlyWhenSomethingChangedOrItWasLost) {
  const std::vector<Shown> scene{{plane(8, 8, -60), material({0, 1, 0, 1}), {}}};
  const RenderFrame frame = frame_of(scene);
  for (auto keeping : {gles::PictureKeeping::own_framebuffer, gles::PictureKeeping::window_back_buffer}) {
    // A new painter for each way of keeping the picture, so each starts with no earlier frame and
    // must show the whole window first.
    gles::FramePainter painter(*renderer_, false, keeping);
    const ScreenRect whole = ScreenRect::screen(width, height);
    EXPECT_EQ(painter.paint(frame, width, height), std::vector<ScreenRect>{whole}) << "the first frame";
    EXPECT_TRUE(painter.paint(frame, width, height).empty()) << "nothing changed";
    painter.window_lost();
    // The frame is the same one that gave an empty list just before, so only the lost window can
    // bring the whole rectangle back.
    EXPECT_EQ(painter.paint(frame, width, height), std::vector<ScreenRect>{whole}) << "uncovered";
    // Same mesh and material, moved 3 units along x: position is the only difference.
    const RenderFrame moved = frame_of({{scene[0].mesh, scene[0].material, {3, 0, 0}}});
    const auto& shown = painter.paint(moved, width, height);
    ASSERT_FALSE(shown.empty());
    // With its own framebuffer the painter need only show something here; a smaller area is
    // required of the back buffer alone.
    if (keeping == gles::PictureKeeping::window_back_buffer) {
      EXPECT_LT(shown[0].area(), whole.area()) << "only the changed part is sent";
    }
  }
}

}  // namespace
