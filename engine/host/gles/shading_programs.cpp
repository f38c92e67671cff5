#include "engine/host/gles/shading_programs.h"

#include <array>
#include <cstring>

#include "engine/host/gles/gles_program.h"

namespace engine::gles {
namespace {

constexpr const char* vertex_source = R"(#version 300 es
uniform mat4 u_view_projection;
// Takes the picture's texture coordinates into the part of it that the GPU holds (texture_window.h).
uniform vec4 u_uv_window;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv * u_uv_window.xy + u_uv_window.zw;
  v_color = a_color;
  gl_Position = u_view_projection * vec4(a_position, 1.0);
}
)";

// What every fragment shader starts with; each ends by setting o_color.
constexpr const char* fragment_head = R"(#version 300 es
precision highp float;
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
)";

// In the order of Shading.
constexpr std::array<const char*, 4> fragment_bodies{
    // The flat colour reads v_uv too (times one, whatever it holds), so that it takes the same
    // inputs as every other program: a software renderer compiles triangle set-up code for each set
    // of inputs anew at every start, and this spares the first page one such compile.
    R"(
void main() {
  o_color = v_color * step(-1e30, v_uv.x + v_uv.y);
}
)",
    R"(
void main() {
  o_color = texture(u_texture, v_uv) * v_color;
}
)",
    R"(
void main() {
  o_color = vec4(v_color.rgb, v_color.a * texture(u_texture, v_uv).r);
}
)",
    // Four samples across the pixel's footprint, each edge one pixel wide: a stroke thinner than a
    // pixel of a small label still covers the pixels it crosses instead of falling between two
    // samples of a single lookup.
    R"(
void main() {
  float t = texture(u_texture, v_uv).r;
  vec2 dx = dFdx(v_uv) * 0.25, dy = dFdy(v_uv) * 0.25;
  float edge = max(fwidth(t) * 0.5, 1e-4);
  float coverage = 0.0;
  coverage += smoothstep(0.5 - edge, 0.5 + edge, texture(u_texture, v_uv - dx - dy).r);
  coverage += smoothstep(0.5 - edge, 0.5 + edge, texture(u_texture, v_uv + dx - dy).r);
  coverage += smoothstep(0.5 - edge, 0.5 + edge, texture(u_texture, v_uv - dx + dy).r);
  coverage += smoothstep(0.5 - edge, 0.5 + edge, texture(u_texture, v_uv + dx + dy).r);
  o_color = vec4(v_color.rgb, v_color.a * coverage * 0.25);
}
)",
};

static_assert(fragment_bodies.size() == std::size_t(Shading::distance_field) + 1, "a fragment shader for each way");

GLuint program_with(GLuint vertex, const char* fragment_body, std::string& error) {
  const char* const parts[] = {fragment_head, fragment_body};
  const GLuint fragment = compile_shader(GL_FRAGMENT_SHADER, parts, error);
  if (!fragment) return 0;
  const GLuint program = link_program(vertex, fragment, error);
  glDeleteShader(fragment);
  return program;
}

}  // namespace

Shading shading_for(SampleMode mode, bool textured) {
  // A texture that is not there reads as white, which every way of sampling turns into the vertex
  // colour as it is.
  if (!textured) return Shading::flat;
  switch (mode) {
    case SampleMode::coverage: return Shading::coverage;
    case SampleMode::distance_field: return Shading::distance_field;
    case SampleMode::rgba: break;
  }
  return Shading::colour_texture;
}

ShadingPrograms::~ShadingPrograms() { release(); }

bool ShadingPrograms::build(std::string& error) {
  release();
  const char* const vertex_parts[] = {vertex_source};
  const GLuint vertex = compile_shader(GL_VERTEX_SHADER, vertex_parts, error);
  if (!vertex) return false;
  bool ok = true;
  for (std::size_t i = 0; i < count; ++i) {
    Program& p = programs_[i];
    p.name = program_with(vertex, fragment_bodies[i], error);
    if (!p.name) {
      ok = false;
      break;
    }
    p.view_projection_location = glGetUniformLocation(p.name, "u_view_projection");
    p.uv_window_location = glGetUniformLocation(p.name, "u_uv_window");
    glUseProgram(p.name);
    glUniform4fv(p.uv_window_location, 1, p.uv_window.data());
    // The flat program samples nothing: the driver has dropped its sampler, and -1 is ignored.
    glUniform1i(glGetUniformLocation(p.name, "u_texture"), 0);
  }
  glDeleteShader(vertex);
  if (!ok) release();
  return ok;
}

void ShadingPrograms::use(Shading shading, const Mat4& view_projection, const UvWindow& uv_window) {
  const int index = int(shading);
  Program& p = programs_[std::size_t(index)];
  if (index != current_) {
    glUseProgram(p.name);
    current_ = index;
  }
  if (p.uv_window != uv_window) {
    glUniform4fv(p.uv_window_location, 1, uv_window.data());
    p.uv_window = uv_window;
  }
  if (p.has_matrix && std::memcmp(p.view_projection.m, view_projection.m, sizeof view_projection.m) == 0) return;
  glUniformMatrix4fv(p.view_projection_location, 1, GL_FALSE, view_projection.m);
  p.view_projection = view_projection;
  p.has_matrix = true;
}

void ShadingPrograms::release() {
  for (Program& p : programs_) {
    if (p.name) glDeleteProgram(p.name);
    p = {};
  }
  current_ = -1;
}

}  // namespace engine::gles
