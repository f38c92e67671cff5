// Fuzz target: the texture file reader on any bytes. A refused input must come with a reason, and
// decoding refuses exactly what the reader refuses; an accepted one reads every level to its end a
// few rows at a time, level 0 the same as decoding it whole, and no row more after the last.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/texture_file.h"

namespace {

// Runs can describe a huge picture in a few bytes; bigger ones are only opened.
constexpr std::size_t max_decoded_pixels = std::size_t(1) << 20;
constexpr std::uint32_t max_band_rows = 4;

void require(bool promise_kept) {
  if (!promise_kept) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto reader = engine::TextureReader::open(data, size, &error);
  if (!reader) {
    require(!error.empty());
    require(!engine::decode_texture(data, size));
    return 0;
  }
  if (std::size_t(reader->width()) * reader->height() > max_decoded_pixels) return 0;
  const auto whole = engine::decode_texture(data, size);
  require(whole.has_value());

  const std::size_t bpp = engine::bytes_per_pixel(reader->format());
  const std::uint32_t band = 1 + std::uint32_t(data[size - 1]) % max_band_rows;
  std::vector<std::uint8_t> level0;
  while (reader->level() < reader->levels()) {
    const std::uint32_t level = reader->level(), width = reader->level_width(), height = reader->level_height();
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * bpp);
    for (std::uint32_t y = 0; y < height; y += band)
      require(reader->read_rows(pixels.data() + std::size_t(y) * width * bpp, std::min(band, height - y)));
    if (level == 0) level0 = std::move(pixels);
  }
  require(level0 == whole->pixels);
  std::uint8_t row[1];
  require(!reader->read_rows(row, 1));
  return 0;
}
