#include "engine/host/gles/offscreen_pictures.h"

#include <algorithm>

#include "engine/host/gles/colour_target.h"
#include "engine/host/gles/png_file.h"

namespace engine::gles {
namespace {

constexpr GLint wanted_samples = 4;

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

  std::vector<std::uint8_t> pixels;
  {
    ColourTarget drawn(width, height, std::min(wanted_samples, max_samples));
    ColourTarget resolved(width, height, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, drawn.framebuffer);
    const bool ok = drawn.complete();
    if (ok) {
      renderer_.draw(frame_, width, height);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn.framebuffer);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.framebuffer);
      glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      glBindFramebuffer(GL_FRAMEBUFFER, resolved.framebuffer);
      pixels = renderer_.read_pixels(width, height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
    if (!ok) {
      error = "the GPU has no framebuffer for a picture";
      return {};
    }
  }
  return [width, height, pixels = std::move(pixels)] { return png_bytes(width, height, pixels); };
}

}  // namespace engine::gles
