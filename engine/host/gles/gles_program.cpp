/*
 * Turns GLSL source into shader objects and shader pairs into linked programs; a failed step
 * copies the driver's log into the caller's error, deletes its object and returns 0.
 */
#include "engine/host/gles/gles_program.h"

#include <vector>

namespace engine::gles {
namespace {

std::string info_log(GLuint object, bool is_program) {
  GLint length = 0;
  if (is_program) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length counts the terminating null and is 0 when there is no log; the single
  // zeroed byte then still makes a valid empty string.
  std::vector<char> text(std::size_t(length > 1 ? length : 1), '\0');
  if (is_program) glGetProgramInfoLog(object, GLsizei(text.size()), nullptr, text.data());
  else glGetShaderInfoLog(object, GLsizei(text.size()), nullptr, text.data());
  return text.data();
}

}  // namespace

GLuint compile_shader(GLenum kind, std::span<const char* const> source_parts, std::string& error) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, GLsizei(source_parts.size()), source_parts.data(), nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = (kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + info_log(shader, false);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

GLuint link_program(GLuint vertex_shader, GLuint fragment_shader, std::string& error) {
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex_shader);
  glAttachShader(program, fragment_shader);
  glLinkProgram(program);
  // The linked program no longer needs its shaders; once detached, they can be freed as soon as
  // the caller deletes them.
  glDetachShader(program, vertex_shader);
  glDetachShader(program, fragment_shader);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = "link: " + info_log(program, true);
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

}  // namespace engine::gles
