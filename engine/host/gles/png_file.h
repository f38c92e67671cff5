#pragma once
// GL's pixels (bottom row first) as a PNG the right way up: screenshots and kept pictures.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::gles {

// The PNG file's bytes; empty when the pixels do not fill a picture of that size.
std::vector<std::uint8_t> png_bytes(int width, int height, const std::vector<std::uint8_t>& rgba_bottom_up);

// False (and a log line) when the file cannot be written.
bool write_png(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba_bottom_up);

}  // namespace engine::gles
