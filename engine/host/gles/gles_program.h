#pragma once
// Compiling and linking GLSL ES 3.00 programs, with the driver's message on failure.
#include <GLES3/gl3.h>

#include <string>

namespace engine::gles {

// 0 on failure, with the compiler's or linker's log in `error`.
GLuint build_program(const char* vertex_source, const char* fragment_source, std::string& error);

}  // namespace engine::gles
