#pragma once
// One GL program for each way a fragment's colour is made, so that every pixel runs only the code
// of its own way: a software renderer executes every branch of a shader for every pixel, and the
// distance field's four extra samples would otherwise be paid by every picture and flat shape.
// All share one vertex shader and its uniforms, the view-projection matrix and the mapping of
// texture coordinates into the part of the picture on the GPU, which each program is given only
// when it is drawn with and they have changed since.
#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <string>

#include "engine/math/mat4.h"
#include "engine/render/render_frame.h"

namespace engine::gles {

enum class Shading : std::uint8_t {
  flat,            // the vertex colour alone: untextured shapes and textures drawn white
  colour_texture,  // texture colour times vertex colour
  coverage,        // single-channel texture as alpha
  distance_field,  // single-channel signed distance as alpha (0.5 on the edge)
};

// How a batch drawn with `mode` is shaded, with a texture bound or with none (drawn white).
Shading shading_for(SampleMode mode, bool textured);

class ShadingPrograms {
 public:
  ShadingPrograms() = default;
  ~ShadingPrograms();
  ShadingPrograms(const ShadingPrograms&) = delete;
  ShadingPrograms& operator=(const ShadingPrograms&) = delete;

  // Needs a current GL ES 3 context. False, with the driver's message in `error`, when one does not
  // build; then none is kept.
  bool build(std::string& error);
  bool built() const { return programs_[0].name != 0; }

  // (scale u, scale v, offset u, offset v) of the texture coordinates: the identity, or a texture
  // window's (texture_window.h).
  using UvWindow = std::array<float, 4>;
  static constexpr UvWindow whole_picture{1, 1, 0, 0};

  // Makes the program for `shading` current, drawing with `view_projection` and `uv_window`.
  void use(Shading shading, const Mat4& view_projection, const UvWindow& uv_window);
  // Some other GL code may have made another program current: the next use() binds its own again.
  void forget_current() { current_ = -1; }

 private:
  struct Program {
    GLuint name = 0;
    GLint view_projection_location = -1;
    GLint uv_window_location = -1;
    UvWindow uv_window = whole_picture;  // what it was given last
    bool has_matrix = false;
    Mat4 view_projection;  // what it was given last
  };
  void release();

  static constexpr std::size_t count = 4;
  std::array<Program, count> programs_;
  int current_ = -1;
};

}  // namespace engine::gles
