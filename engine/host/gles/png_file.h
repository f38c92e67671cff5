#pragma once
// Screenshots: GL's pixels (bottom row first) written as a PNG the right way up.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::gles {

// False (and a log line) when the file cannot be written.
bool write_png(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba_bottom_up);

}  // namespace engine::gles
