#include "engine/host/gles/png_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/core/log.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine::gles {

std::vector<std::uint8_t> png_bytes(int width, int height, const std::vector<std::uint8_t>& rgba_bottom_up) {
  const std::size_t row = std::size_t(width) * 4;
  if (width <= 0 || height <= 0 || rgba_bottom_up.size() != row * std::size_t(height)) return {};
  PngRows picture(width, height);
  for (int y = 0; y < height; ++y)
    std::memcpy(picture.row(height - 1 - y), rgba_bottom_up.data() + row * std::size_t(y), row);
  return picture.encode();
}

PngRows::PngRows(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), rows_(stride() * std::size_t(height_)) {}

std::vector<std::uint8_t> PngRows::encode() {
  if (width_ == 0 || height_ == 0) return {};
  constexpr int channels = 4, filters = 5;
  // From the bottom row up: a row's filters read the row above it, which is still as drawn.
  const std::size_t line = std::size_t(width_) * channels;
  std::vector<signed char> filtered(line), best(line);
  for (int y = height_ - 1; y >= 0; --y) {
    // The filter that leaves the smallest differences, as the encoder of whole pictures picks.
    int best_filter = 0;
    long best_sum = -1;
    for (int filter = 0; filter < filters; ++filter) {
      stbiw__encode_png_line(row(0), int(stride()), width_, height_, y, channels, filter, filtered.data());
      long sum = 0;
      for (const signed char b : filtered) sum += std::abs(int(b));
      if (best_sum < 0 || sum < best_sum) best_sum = sum, best_filter = filter, best.swap(filtered);
    }
    row(y)[-1] = std::uint8_t(best_filter);
    std::memcpy(row(y), best.data(), best.size());
  }
  int zlib_size = 0;
  unsigned char* zlib = stbi_zlib_compress(rows_.data(), int(rows_.size()), &zlib_size, stbi_write_png_compression_level);
  rows_ = {};  // encoded once: the rows are no longer the picture's pixels
  if (!zlib) return {};
  constexpr int chunk_overhead = 12, header_bytes = 13, signature_bytes = 8;
  constexpr std::uint8_t signature[signature_bytes] = {137, 80, 78, 71, 13, 10, 26, 10};
  constexpr std::uint8_t depth = 8, rgba_colour_type = 6;
  std::vector<std::uint8_t> png(std::size_t(signature_bytes + 3 * chunk_overhead + header_bytes + zlib_size));
  unsigned char* o = png.data();
  std::memcpy(o, signature, signature_bytes);
  o += signature_bytes;
  stbiw__wp32(o, header_bytes);
  stbiw__wptag(o, "IHDR");
  stbiw__wp32(o, width_);
  stbiw__wp32(o, height_);
  *o++ = depth;
  *o++ = rgba_colour_type;
  *o++ = 0, *o++ = 0, *o++ = 0;  // deflate, adaptive filters, not interlaced
  stbiw__wpcrc(&o, header_bytes);
  stbiw__wp32(o, zlib_size);
  stbiw__wptag(o, "IDAT");
  std::memcpy(o, zlib, std::size_t(zlib_size));
  o += zlib_size;
  STBIW_FREE(zlib);
  stbiw__wpcrc(&o, zlib_size);
  stbiw__wp32(o, 0);
  stbiw__wptag(o, "IEND");
  stbiw__wpcrc(&o, 0);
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
