/*
 * Loads an image through stb_image, compiled privately here, as four channels per pixel; a failed
 * load gives an empty Png.
 */
#include "tests/support/png_reader.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace render_test {

Png read_png(const std::string& path) {
  Png png;
  int channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &png.width, &png.height, &channels, 4);
  if (!pixels) return {};
  png.rgba.assign(pixels, pixels + std::size_t(png.width) * std::size_t(png.height) * 4);
  stbi_image_free(pixels);
  return png;
}

}  // namespace render_test
