#pragma once
// Compiling and linking GLSL ES 3.00 programs, with the driver's message on failure.
#include <GLES3/gl3.h>

#include <span>
#include <string>

namespace engine::gles {

// A shader of `kind` from its source given in parts, read one after the other; 0 on failure, with
// the compiler's log in `error`.
GLuint compile_shader(GLenum kind, std::span<const char* const> source_parts, std::string& error);
// A program of the two shaders (which stay the caller's); 0 on failure, with the linker's log in
// `error`.
GLuint link_program(GLuint vertex_shader, GLuint fragment_shader, std::string& error);

}  // namespace engine::gles
