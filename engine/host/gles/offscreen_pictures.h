#pragma once
// The GL ES back end's picture output: a picture is drawn into a multisampled framebuffer of its
// own size (edges smooth at any size), resolved and read back; the PNG is encoded from the pixels
// read. The window's own framebuffer and what it shows are left as they were.
#include "engine/host/gles/gles_renderer.h"
#include "engine/render/picture_output.h"

namespace engine::gles {

class OffscreenPictures : public PictureOutput {
 public:
  // The renderer must outlive this and its GL context be current whenever a picture is asked for.
  explicit OffscreenPictures(Renderer& renderer) : renderer_(renderer) {}
  PngWork draw_png(const Scene& scene, const PictureRequest& request, std::string& error) override;

 private:
  Renderer& renderer_;
  DrawList list_;
  RenderFrame frame_;
};

}  // namespace engine::gles
