#include "engine/host/gles/png_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/core/log.h"
#include "engine/host/gles/png_deflate.h"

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

namespace {

constexpr int channels = 4;

// Filters row `y` of `pixels` (rows `stride` bytes apart, the row above it before it) into `best`
// with the filter that leaves the smallest differences, as the encoder of whole pictures picks;
// gives the filter's number.
int filter_row(const std::uint8_t* pixels, int stride, int width, int height, int y, std::vector<signed char>& trial,
               std::vector<signed char>& best) {
  constexpr int filters = 5;
  int best_filter = 0;
  long best_sum = -1;
  for (int filter = 0; filter < filters; ++filter) {
    stbiw__encode_png_line(const_cast<std::uint8_t*>(pixels), stride, width, height, y, channels, filter, trial.data());
    long sum = 0;
    for (const signed char b : trial) sum += std::abs(int(b));
    if (best_sum < 0 || sum < best_sum) best_sum = sum, best_filter = filter, best.swap(trial);
  }
  return best_filter;
}

// The PNG file around its deflated pixel stream.
std::vector<std::uint8_t> png_file_of(int width, int height, const unsigned char* zlib, int zlib_size) {
  constexpr int chunk_overhead = 12, header_bytes = 13, signature_bytes = 8;
  constexpr std::uint8_t signature[signature_bytes] = {137, 80, 78, 71, 13, 10, 26, 10};
  constexpr std::uint8_t depth = 8, rgba_colour_type = 6;
  std::vector<std::uint8_t> png(std::size_t(signature_bytes + 3 * chunk_overhead + header_bytes + zlib_size));
  unsigned char* o = png.data();
  std::memcpy(o, signature, signature_bytes);
  o += signature_bytes;
  stbiw__wp32(o, header_bytes);
  stbiw__wptag(o, "IHDR");
  stbiw__wp32(o, width);
  stbiw__wp32(o, height);
  *o++ = depth;
  *o++ = rgba_colour_type;
  *o++ = 0, *o++ = 0, *o++ = 0;  // deflate, adaptive filters, not interlaced
  stbiw__wpcrc(&o, header_bytes);
  stbiw__wp32(o, zlib_size);
  stbiw__wptag(o, "IDAT");
  std::memcpy(o, zlib, std::size_t(zlib_size));
  o += zlib_size;
  stbiw__wpcrc(&o, zlib_size);
  stbiw__wp32(o, 0);
  stbiw__wptag(o, "IEND");
  stbiw__wpcrc(&o, 0);
  return png;
}

}  // namespace

std::vector<std::uint8_t> PngRows::encode() {
  if (width_ == 0 || height_ == 0) return {};
  // From the bottom row up: a row's filters read the row above it, which is still as drawn.
  const std::size_t line = std::size_t(width_) * channels;
  std::vector<signed char> trial(line), best(line);
  for (int y = height_ - 1; y >= 0; --y) {
    row(y)[-1] = std::uint8_t(filter_row(row(0), int(stride()), width_, height_, y, trial, best));
    std::memcpy(row(y), best.data(), best.size());
  }
  int zlib_size = 0;
  unsigned char* zlib = stbi_zlib_compress(rows_.data(), int(rows_.size()), &zlib_size, stbi_write_png_compression_level);
  rows_ = {};  // encoded once: the rows are no longer the picture's pixels
  if (!zlib) return {};
  std::vector<std::uint8_t> png = png_file_of(width_, height_, zlib, zlib_size);
  STBIW_FREE(zlib);
  return png;
}

std::vector<std::uint8_t> png_of_rows(int width, int height, const std::function<void(int, std::uint8_t*)>& row) {
  if (width <= 0 || height <= 0) return {};
  const std::size_t line = std::size_t(width) * channels;
  // The row above and the row being filtered, in that order.
  std::vector<std::uint8_t> two_rows(2 * line);
  std::vector<signed char> trial(line), best(line);
  PngDeflate deflate((line + 1) * std::size_t(height));
  std::uint8_t* const above = two_rows.data();
  std::uint8_t* const current = two_rows.data() + line;
  for (int y = 0; y < height; ++y) {
    if (y > 0) std::memcpy(above, current, line);
    row(y, current);
    // The top row's filters read no row above it.
    const std::uint8_t filter = std::uint8_t(y == 0 ? filter_row(current, int(line), width, 1, 0, trial, best)
                                                    : filter_row(above, int(line), width, 2, 1, trial, best));
    deflate.add(&filter, 1);
    deflate.add(reinterpret_cast<const std::uint8_t*>(best.data()), line);
  }
  const std::optional<std::vector<std::uint8_t>> zlib = deflate.finish();
  if (zlib) return png_file_of(width, height, zlib->data(), int(zlib->size()));
  // It does not deflate: the encoder stores the whole stream, so it is gathered whole after all.
  PngRows whole(width, height);
  for (int y = 0; y < height; ++y) row(y, whole.row(y));
  return whole.encode();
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
