#pragma once
// Draws a RenderFrame with GL ES 3.0 (nothing WebGL 2 lacks): one program, one streamed vertex and
// index buffer, alpha blending in drawing order, no depth buffer. Textures are uploaded on first
// use and again whenever their version moves; the GL copy is freed once the texture is gone.
#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/render_frame.h"

namespace engine::gles {

class Renderer {
 public:
  // Needs a current GL ES 3 context; check ok() before drawing.
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool ok() const { return program_ != 0; }
  const std::string& error() const { return error_; }

  // Clears the framebuffer to the frame's clear colour and draws its batches.
  void draw(const RenderFrame& frame, int width, int height);
  // The framebuffer's pixels as RGBA rows, bottom row first; call before the buffers are swapped.
  std::vector<std::uint8_t> read_pixels(int width, int height) const;

 private:
  struct Resident {
    std::weak_ptr<Texture> texture;
    GLuint name;
  };
  void bind_texture(const TexturePtr& texture, SampleMode mode);
  void upload(const TexturePtr& texture, SampleMode mode);
  void release_gone_textures();

  std::string error_;
  GLuint program_ = 0;
  GLint view_projection_location_ = -1;
  GLint mode_location_ = -1;
  GLuint vertex_array_ = 0;
  GLuint vertex_buffer_ = 0;
  GLuint index_buffer_ = 0;
  GLuint white_ = 0;
  GLint max_texture_side_ = 0;
  std::vector<Resident> resident_;
};

}  // namespace engine::gles
