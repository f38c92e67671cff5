#include "engine/host/gles/png_file.h"

#include <cstring>

#include "engine/core/log.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine::gles {

bool write_png(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba_bottom_up) {
  const std::size_t row = std::size_t(width) * 4;
  if (width <= 0 || height <= 0 || rgba_bottom_up.size() != row * std::size_t(height)) {
    log_line("screenshot: no picture to write to " + path);
    return false;
  }
  std::vector<std::uint8_t> top_down(rgba_bottom_up.size());
  for (int y = 0; y < height; ++y)
    std::memcpy(&top_down[std::size_t(y) * row], &rgba_bottom_up[std::size_t(height - 1 - y) * row], row);
  if (!stbi_write_png(path.c_str(), width, height, 4, top_down.data(), int(row))) {
    log_line("screenshot: cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace engine::gles
