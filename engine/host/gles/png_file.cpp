#include "engine/host/gles/png_file.h"

#include <cstring>
#include <fstream>

#include "engine/core/log.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine::gles {
namespace {

void append_bytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<std::uint8_t> png_bytes(int width, int height, const std::vector<std::uint8_t>& rgba_bottom_up) {
  const std::size_t row = std::size_t(width) * 4;
  if (width <= 0 || height <= 0 || rgba_bottom_up.size() != row * std::size_t(height)) return {};
  // The rows go to the encoder from the top one down, read where they are through a negative
  // stride: a print-size picture is not copied once more.
  const std::uint8_t* top_row = rgba_bottom_up.data() + row * std::size_t(height - 1);
  std::vector<std::uint8_t> png;
  if (!stbi_write_png_to_func(append_bytes, &png, width, height, 4, top_row, -int(row))) return {};
  return png;
}

bool write_png(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba_bottom_up) {
  const std::vector<std::uint8_t> png = png_bytes(width, height, rgba_bottom_up);
  if (png.empty()) {
    log_line("screenshot: no picture to write to " + path);
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  if (!out.flush()) {
    log_line("screenshot: cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace engine::gles
