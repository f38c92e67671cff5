#include "engine/host/gles/offscreen_pictures.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/host/gles/colour_target.h"
#include "engine/host/gles/pixel_runs.h"
#include "engine/host/gles/png_file.h"

namespace engine::gles {
namespace {

constexpr GLint wanted_samples = 4;
// The picture is drawn a band of rows at a time: a multisampled target of the whole picture holds
// four colours a pixel, some 56 MiB at print size on a software renderer; a band of 64 rows, 2 MiB
// (with its resolved copy and the rows read back, less than the page's finest line sheet).
constexpr int band_rows = 64;

// The projection that shows rows [first_row, first_row + rows) of a picture `height` rows tall
// over the whole of a target `rows` tall.
Mat4 band_of(const Mat4& whole, int first_row, int rows, int height) {
  const float scale = float(height) / float(rows);
  const float centre = -1 + float(2 * first_row + rows) / float(height);
  Mat4 band;
  band.at(1, 1) = scale;
  band.at(1, 3) = -centre * scale;
  return band * whole;
}

}  // namespace

PngWork OffscreenPictures::draw_png(const Scene& scene, const PictureRequest& request, std::string& error) {
  const int width = request.width, height = request.height();
  GLint largest = 0, max_samples = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
  glGetIntegerv(GL_MAX_SAMPLES, &max_samples);
  if (width <= 0 || height <= 0 || width > largest || height > largest) {
    error = "a picture of " + std::to_string(width) + "x" + std::to_string(height) + " pixels is beyond the GPU";
    return {};
  }
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  build_picture_frame(scene, request, list_, frame_);
  // At print size the picture samples the finest levels of its textures; the screen goes on
  // sampling coarser ones, so those finer levels leave the GPU once the picture is drawn.
  const Renderer::ChainStarts chains_before = renderer_.chain_starts();

  // Held as runs while it is drawn (the finest texture levels are on the GPU meanwhile), and
  // unpacked a row at a time as it is encoded, beside the frames.
  auto picture = std::make_shared<PixelRuns>(width);
  const std::size_t row_bytes = std::size_t(width) * 4;
  {
    const int target_rows = std::min(band_rows, height);
    ColourTarget drawn(width, target_rows, std::min(wanted_samples, max_samples));
    ColourTarget resolved(width, target_rows, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, drawn.framebuffer);
    const bool ok = drawn.complete();
    const Mat4 whole = frame_.view_projection;
    for (int y = 0; ok && y < height; y += target_rows) {
      const int rows = std::min(target_rows, height - y);
      frame_.view_projection = band_of(whole, y, rows, height);
      glBindFramebuffer(GL_FRAMEBUFFER, drawn.framebuffer);
      renderer_.draw(frame_, width, rows);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn.framebuffer);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.framebuffer);
      glBlitFramebuffer(0, 0, width, rows, 0, 0, width, rows, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      glBindFramebuffer(GL_FRAMEBUFFER, resolved.framebuffer);
      const std::vector<std::uint8_t> band = renderer_.read_pixels(width, rows);  // bottom row first
      for (int i = 0; i < rows; ++i) picture->add_row(band.data() + std::size_t(i) * row_bytes);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
    renderer_.let_finer_levels_go(chains_before);
    if (!ok) {
      error = "the GPU has no framebuffer for a picture";
      return {};
    }
  }
  // The runs go as soon as the picture is encoded, not when whoever ran the work lets go of it.
  return [picture, height]() mutable {
    const std::shared_ptr<PixelRuns> runs = std::exchange(picture, nullptr);
    return png_of_rows(runs->width(), height, [&](int y, std::uint8_t* rgba) { runs->row(std::size_t(height - 1 - y), rgba); });
  };
}

}  // namespace engine::gles
