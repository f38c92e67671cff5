#pragma once
// One GL program for each way a fragment's colour is made, so that every pixel runs only the code
// of its own way: a software renderer executes every branch of a shader for every pixel, and the
// distance field's four extra samples would otherwise be paid by every picture and flat shape.
// All share one vertex shader and its single uniform, the view-projection matrix, which each
// program is given only when it is drawn with and the matrix has changed since.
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

  // Makes the program for `shading` current, drawing with `view_projection`.
  void use(Shading shading, const Mat4& view_projection);
  // Some other GL code may have made another program current: the next use() binds its own again.
  void forget_current() { current_ = -1; }

 private:
  struct Program {
    GLuint name = 0;
    GLint view_projection_location = -1;
    bool has_matrix = false;
    Mat4 view_projection;  // what it was given last
  };
  void release();

  static constexpr std::size_t count = 4;
  std::array<Program, count> programs_;
  int current_ = -1;
};

}  // namespace engine::gles
