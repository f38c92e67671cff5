#pragma once
// A small offscreen window with the GL ES back end, for tests that look at real pixels. SDL's
// offscreen driver gives a GL context with no display and no X server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/host/gles/gles_renderer.h"
#include "engine/host/sdl/sdl_window.h"
#include "engine/render/draw_list.h"
#include "tests/render/scene_fixture.h"

namespace render_test {

struct Rgba {
  int r, g, b, a;
};
inline std::ostream& operator<<(std::ostream& o, Rgba c) {
  return o << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
// Within `tolerance` per channel: filtering and blending round differently on different GPUs.
inline ::testing::AssertionResult near(Rgba actual, Rgba expected, int tolerance = 3) {
  auto off = [&](int a, int e) { return a < e - tolerance || a > e + tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) || off(actual.a, expected.a))
    return ::testing::AssertionFailure() << actual << " is not near " << expected;
  return ::testing::AssertionSuccess();
}

class GlTest : public ::testing::Test {
 protected:
 public:
  static constexpr int width = 160;
  static constexpr int height = 90;

 protected:

  static void SetUpTestSuite() {
    std::string error;
    engine::sdl::WindowOptions options;
    options.width = width;
    options.height = height;
    options.vsync = false;
    options.offscreen = true;
    window_ = engine::sdl::Window::open(options, error).release();
    ASSERT_NE(window_, nullptr) << error;
    renderer_ = new engine::gles::Renderer;
    ASSERT_TRUE(renderer_->ok()) << renderer_->error();
  }
  static void TearDownTestSuite() {
    delete renderer_;
    delete window_;
    renderer_ = nullptr;
    window_ = nullptr;
  }
  void SetUp() override {
    if (!renderer_ || !renderer_->ok()) GTEST_SKIP() << "no GL ES 3 context";
  }

  // A new renderer in the same context, as after a lost context: the old one lets go of every
  // texture it held, and each is uploaded again when next drawn.
  static void make_renderer_again() {
    delete renderer_;
    renderer_ = new engine::gles::Renderer;
  }

  void add(engine::MeshPtr mesh, engine::MaterialPtr mat, engine::Mat4 world = {}) {
    placed_.push_back({std::move(mesh), std::move(mat), world});
  }
  void clear_placed() { placed_.clear(); }
  // Draws everything added so far and reads the framebuffer back.
  void draw(engine::Color clear = {0, 0, 0, 1}) {
    engine::DrawList list;
    int w = 0, h = 0;
    window_->drawable_size(w, h);
    engine::CameraView view = game_camera(float(w) / float(h));
    view.width = w;
    view.height = h;
    list.begin(view);
    for (const auto& p : placed_) list.add(*p.mesh, *p.material, p.world);
    frame_.clear_color = clear;
    list.finish(frame_);
    renderer_->draw(frame_, w, h);
    pixels_ = renderer_->read_pixels(w, h);
    drawn_width_ = w;
  }
  // Where a world point at depth z lands on the screen, in pixels from the bottom left.
  static int screen_x(float x, float z) { return int(float(width) / 2 + x * pixels_per_unit(z)); }
  static int screen_y(float y, float z) { return int(float(height) / 2 + y * pixels_per_unit(z)); }
  static float pixels_per_unit(float z) {
    const float half_height = (z - camera_position.z) * 0.57735027f;  // tan(30 degrees)
    return float(height) / (2 * half_height);
  }
  // Pixel at (x, y) from the bottom left.
  Rgba pixel(int x, int y) const {
    const std::size_t i = (std::size_t(y) * std::size_t(drawn_width_) + std::size_t(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
  }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  const engine::RenderFrame& frame() const { return frame_; }

  static inline engine::sdl::Window* window_ = nullptr;
  static inline engine::gles::Renderer* renderer_ = nullptr;

 private:
  struct Placed {
    engine::MeshPtr mesh;
    engine::MaterialPtr material;
    engine::Mat4 world;
  };
  std::vector<Placed> placed_;
  engine::RenderFrame frame_;
  std::vector<std::uint8_t> pixels_;
  int drawn_width_ = 0;
};

}  // namespace render_test
