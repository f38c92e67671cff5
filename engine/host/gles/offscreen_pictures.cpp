#include "engine/host/gles/offscreen_pictures.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/host/gles/colour_target.h"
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

  auto picture = std::make_shared<PngRows>(width, height);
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
      const std::size_t row_bytes = std::size_t(width) * 4;
      for (int i = 0; i < rows; ++i)
        std::memcpy(picture->row(height - 1 - (y + i)), band.data() + std::size_t(i) * row_bytes, row_bytes);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
    renderer_.let_finer_levels_go(chains_before);
    if (!ok) {
      error = "the GPU has no framebuffer for a picture";
      return {};
    }
  }
  // The rows go as soon as they are encoded, not when whoever ran the work lets go of it.
  return [picture]() mutable { return std::exchange(picture, nullptr)->encode(); };
}

}  // namespace engine::gles
