// Fuzz target: the texture file reader on any bytes. A refused input must come with a reason, and
// decoding refuses exactly what the reader refuses; an accepted one reads every level to its end a
// few rows at a time, level 0 the same as decoding it whole, and no row more after the last. The
// same bytes stored compressed, as a bundle entry, are refused or read exactly the same, and so are
// both streamed (checked as they are read). An accepted file stored level by level, as the packer
// stores it, reads as the same picture.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/texture_file.h"
#include "tools/bundle/entry_compression.h"
#include "tools/bundle/texture_compression.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
// Runs can describe a huge picture in a few bytes; bigger ones are only opened.
constexpr std::size_t max_decoded_pixels = std::size_t(1) << 20;
constexpr std::uint32_t max_band_rows = 4;

void require(bool promise_kept) {
  if (!promise_kept) std::abort();
}

// The file streamed band by band to its end: it stops on damage exactly when opening refuses it,
// for the same reason, and gives the same level 0 when it does not.
void stream_levels(const engine::PackedBytes& file, std::uint32_t band, const std::string& open_error, const Bytes& level0) {
  std::string error;
  auto reader = engine::TextureReader::stream(file, &error);
  if (reader && std::size_t(reader->width()) * reader->height() > max_decoded_pixels) return;
  const std::size_t bpp = reader ? engine::bytes_per_pixel(reader->format()) : 0;
  Bytes streamed0;
  while (reader && reader->level() < reader->levels()) {
    const std::uint32_t level = reader->level(), width = reader->level_width(), height = reader->level_height();
    Bytes pixels(std::size_t(width) * height * bpp);
    for (std::uint32_t y = 0; y < height && error.empty(); y += band)
      if (!reader->read_rows(pixels.data() + std::size_t(y) * width * bpp, std::min(band, height - y))) error = reader->error();
    if (!error.empty()) break;
    if (level == 0) streamed0 = std::move(pixels);
  }
  require(error == open_error);
  if (error.empty()) require(streamed0 == level0);
}

// Every level read band by band; level 0's pixels, or nothing when the file is refused or too big.
std::optional<Bytes> read_levels(const engine::PackedBytes& file, std::uint32_t band, std::string& error) {
  auto reader = engine::TextureReader::open(file, &error);
  if (!reader) {
    require(!error.empty());
    require(!engine::decode_texture(file));
    stream_levels(file, band, error, {});
    return std::nullopt;
  }
  if (std::size_t(reader->width()) * reader->height() > max_decoded_pixels) return Bytes();
  const std::size_t bpp = engine::bytes_per_pixel(reader->format());
  Bytes level0;
  while (reader->level() < reader->levels()) {
    const std::uint32_t level = reader->level(), width = reader->level_width(), height = reader->level_height();
    Bytes pixels(std::size_t(width) * height * bpp);
    for (std::uint32_t y = 0; y < height; y += band)
      require(reader->read_rows(pixels.data() + std::size_t(y) * width * bpp, std::min(band, height - y)));
    if (level == 0) level0 = std::move(pixels);
  }
  std::uint8_t row[1];
  require(!reader->read_rows(row, 1));
  const auto whole = engine::decode_texture(file);
  require(whole.has_value() && whole->pixels == level0);
  stream_levels(file, band, "", level0);
  return level0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::uint32_t band = 1 + std::uint32_t(size > 0 ? data[size - 1] : 0) % max_band_rows;
  std::string raw_error, packed_error;
  const auto raw = read_levels(engine::PackedBytes::raw(data, size), band, raw_error);
  const auto frame = engine::compress_entry({data, size});
  if (!frame) return 0;
  const auto packed = read_levels({engine::Codec::zstd, *frame, size}, band, packed_error);
  require(raw == packed && raw_error == packed_error);
  if (!raw || raw->empty()) return 0;  // refused, or too big to decode
  const auto by_level = engine::compress_texture({data, size});
  require(by_level.has_value());
  std::string by_level_error;
  require(read_levels({engine::Codec::zstd_frames, by_level->frames, by_level->file.size()}, band, by_level_error) == raw);
  return 0;
}
