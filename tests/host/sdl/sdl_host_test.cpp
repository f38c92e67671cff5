// The desktop host on SDL's offscreen driver: presents only what changed and nothing while the
// first picture is held back, screenshots the last frame, tells the engine the drawable's size.
#include "engine/host/sdl/sdl_host.h"

#include <gtest/gtest.h>

#include "engine/core/app_control.h"
#include "engine/render/change_counter.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "tests/support/png_reader.h"
#include "tests/render/scene_fixture.h"
#include "tests/support/temp_folder.h"

namespace {
using namespace engine;

// A small offscreen window onto a blue background with a red square in the middle: in a 160 x 90
// picture the pixel (80, 45) tells whether the square was drawn, and the corner shows the clear
// colour.
class SdlHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdl::SdlHostOptions options;
    options.window.width = 160;
    options.window.height = 90;
    options.window.offscreen = true;
    options.window.vsync = false;
    options.fixed_step = 1.0f / 60;
    std::string error;
    host = sdl::SdlHost::create(options, error);
    ASSERT_TRUE(host) << error;

    Object& camera = scene.create("camera");
    camera.set_local_position(render_test::camera_position);
    camera.add<Camera>().clear_color = {0, 0, 1, 1};
    Object& square = scene.create("square");
    square.set_local_position({0, 0, -80});
    renderer = &square.add<MeshRenderer>();
    renderer->set_mesh(render_test::plane(4, 4));
    renderer->set_material(render_test::material({1, 0, 0, 1}));
  }
  // The last presented frame, as a screenshot file reads back.
  render_test::Png shot() {
    const testing_support::TempFolder folder;
    const std::string path = folder.file("shot.png");
    // A failed screenshot gives a default Png instead of reading a file that may not be there.
    if (!host->screenshot(path)) return {};
    return render_test::read_png(path);
  }
  std::unique_ptr<sdl::SdlHost> host;
  Scene scene;
  MeshRenderer* renderer = nullptr;
};

TEST_F(SdlHostTest, FirstPollTellsTheDrawableSize) {
  std::vector<HostEvent> events;
  host->poll(events);
  ASSERT_FALSE(events.empty());
  // The size is looked for at the end of the list, so other events may come before it in the first
  // poll.
  EXPECT_EQ(events.back().kind, HostEvent::Kind::resize);
  EXPECT_EQ(events.back().width, 160);
  EXPECT_EQ(events.back().height, 90);
}

TEST_F(SdlHostTest, PresentsOnlyWhenSomethingVisibleChanged) {
  std::vector<HostEvent> events;
  host->poll(events);
  host->present(scene);
  EXPECT_EQ(host->presented_frames(), 1);
  for (int frame = 0; frame < 3; ++frame) {
    host->poll(events);
    host->present(scene);
  }
  EXPECT_EQ(host->presented_frames(), 1) << "a still scene is not drawn again";
  // The new colour and the changed() after it count as one visible change: the next present takes
  // the count from 1 to 2.
  renderer->own_material().color = {0, 1, 0, 1};
  renderer->own_material().changed();
  host->present(scene);
  EXPECT_EQ(host->presented_frames(), 2);
  // Nothing in the scene differs this time; the mark alone is enough to have the next frame drawn.
  mark_visual_change();
  host->present(scene);
  EXPECT_EQ(host->presented_frames(), 3);
}

TEST_F(SdlHostTest, NothingIsPresentedWhileTheFirstPictureIsHeld) {
  // The hold is set by a free function, not on this host, so the release further down also keeps
  // it from reaching later tests in the same process.
  hold_first_picture();
  std::vector<HostEvent> events;
  for (int frame = 0; frame < 3; ++frame) {
    host->poll(events);
    host->present(scene);
  }
  EXPECT_EQ(host->presented_frames(), 0);
  EXPECT_EQ(shot().at(80, 45), (std::vector<int>{255, 0, 0, 255})) << "a screenshot still shows the scene";
  release_first_picture();
  // The scene is as it was during the held frames, so those must not have been counted as shown,
  // or this present would be skipped as unchanged.
  host->present(scene);
  EXPECT_EQ(host->presented_frames(), 1) << "the first picture, though nothing changed since the held frames";
}

TEST_F(SdlHostTest, ScreenshotShowsTheLastFrame) {
  host->present(scene);
  const render_test::Png png = shot();
  ASSERT_EQ(png.width, 160);
  ASSERT_EQ(png.height, 90);
  EXPECT_EQ(png.at(80, 45), (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ(png.at(0, 0), (std::vector<int>{0, 0, 255, 255})) << "the camera's clear colour";
}

TEST_F(SdlHostTest, DisabledRenderersAndInactiveObjectsAreNotDrawn) {
  const std::vector<int> clear{0, 0, 255, 255};
  renderer->set_enabled(false);
  host->present(scene);
  EXPECT_EQ(shot().at(80, 45), clear);
  // The renderer is switched on again before its object is made inactive, so the second blank
  // picture can only come from the object.
  renderer->set_enabled(true);
  renderer->object().set_active(false);
  host->present(scene);
  EXPECT_EQ(shot().at(80, 45), clear);
}

TEST_F(SdlHostTest, TintingOneObjectLeavesTheOthersThatShareItsMaterial) {
  // Three squares side by side share one material; the middle one is tinted through its own copy.
  Object* squares[3] = {&renderer->object(), &scene.create("left"), &scene.create("right")};
  squares[1]->set_local_position({-5, 0, -80});
  squares[2]->set_local_position({5, 0, -80});
  // The neighbours take the material before own_material() is called, so all three squares start
  // on the one that the tint must leave alone.
  for (Object* o : {squares[1], squares[2]}) {
    auto& r = o->add<MeshRenderer>();
    r.set_mesh(renderer->mesh);
    r.set_material(renderer->material);
  }
  renderer->own_material().color = {0, 1, 0, 1};
  renderer->own_material().changed();
  host->present(scene);
  const render_test::Png png = shot();
  // The squares' centres are therefore sampled at x = 80 - 19 = 61, 80 and 80 + 19 = 99, all on
  // the middle row.
  const int step = 19;  // five units at z = -80, in pixels
  EXPECT_EQ(png.at(80, 45), (std::vector<int>{0, 255, 0, 255}));
  EXPECT_EQ(png.at(80 - step, 45), (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ(png.at(80 + step, 45), (std::vector<int>{255, 0, 0, 255}));
}

TEST_F(SdlHostTest, FixedStepIsExact) {
  // With fixed_step set in the options, the step is that value and not a measured time, so it
  // holds even though no frame has been presented.
  EXPECT_FLOAT_EQ(host->next_frame_step(), 1.0f / 60);
}

}  // namespace
