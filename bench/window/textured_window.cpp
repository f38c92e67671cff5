// A second yardstick for the window figures: the bare window of bare_window.cpp that also draws
// one full-screen textured quad, the least a program that shows a picture does. On Mesa's software
// renderer the first textured draw compiles a shader with LLVM, which a window that only clears
// never does: the difference between the two yardsticks is that fixed cost, not the game's.
// `textured_window SECONDS` runs that long; `textured_window 0` quits after its first frame.
#include <GLES3/gl3.h>

#include <vector>

#include "bench/window/yardstick_window.h"

namespace {

constexpr const char* vertex_source = R"(#version 300 es
layout(location = 0) in vec2 a_position;
out vec2 v_uv;
void main() {
  v_uv = a_position * 0.5 + 0.5;
  gl_Position = vec4(a_position, 0.0, 1.0);
}
)";

constexpr const char* fragment_source = R"(#version 300 es
precision highp float;
uniform sampler2D u_texture;
in vec2 v_uv;
out vec4 o_color;
void main() { o_color = texture(u_texture, v_uv); }
)";

// A small picture: the cost measured is the draw's, not a big texture's.
constexpr int texture_side = 64;

GLuint compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

}  // namespace

int main(int argc, char** argv) {
  const yardstick::Window w = yardstick::open("textured_window");
  if (!w.gl) return 2;

  GLuint program = glCreateProgram();
  glAttachShader(program, compile(GL_VERTEX_SHADER, vertex_source));
  glAttachShader(program, compile(GL_FRAGMENT_SHADER, fragment_source));
  glLinkProgram(program);
  glUseProgram(program);

  std::vector<unsigned char> pixels(texture_side * texture_side * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 7);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture_side, texture_side);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture_side, texture_side, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

  const float quad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  GLuint vertex_array = 0, buffer = 0;
  glGenVertexArrays(1, &vertex_array);
  glBindVertexArray(vertex_array);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

  return yardstick::run(w, yardstick::seconds_asked(argc, argv), [] {
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  });
}
