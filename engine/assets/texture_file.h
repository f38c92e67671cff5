#pragma once
// The game's texture file: pixels ready for upload, so a page or atlas shows without slow decoding.
// Little-endian, versioned, checked on reading.
//
//   "DTEX"  u32 version (4)  u32 width  u32 height  u32 format (1: RGBA8, 2: A8)  u32 level count
//   then each level, level 0 (width x height) first, every next one half the previous (rounded
//   down, at least 1) down to 1 x 1 when there is more than one:
//     u32 encoding, u32 size (the bytes of pixels that follow), then its pixels, rows from the
//     bottom row up (GL's origin):
//     encoding 0 (raw):  the level's pixels, no padding (size is width x height x bytes per pixel)
//     encoding 1 (runs): records until the level's pixels are given; each starts with a u32 n:
//                        n with the top bit set: one pixel value follows, repeated (n & 0x7fffffff) times;
//                        otherwise n pixels follow as they are
// The level count is 1 (the renderer makes any smaller levels itself) or the whole chain down to
// 1 x 1; the file ends with the last level. A file carrying its chain can be uploaded a band of
// rows at a time, never holding the whole picture in memory (TextureReader), also from a
// compressed bundle entry, which is unpacked as the bands are read (engine/bundles/entry_stream.h).
// Each level's size lets a reader pass over the levels the screen does not need in one step; a
// bundle that keeps each level in a zstd frame of its own then never unpacks them at all.
// Runs make the line pictures and the flat-coloured atlases small on disk and quick to expand
// (a fill and a copy per record); a run may reach over the end of a row, never past its level.
// Older files are still read: version 3 is version 4 without the levels' sizes; version 2 has one
// level, the header without the level count followed by one encoding and its pixels; version 1 has
// no encoding field (raw).
// RGBA8 pixels hold straight (not premultiplied) alpha.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/bundles/entry_stream.h"
#include "engine/bundles/packed_bytes.h"

namespace engine {

enum class PixelFormat : std::uint32_t { rgba8 = 1, a8 = 2 };

struct TextureData {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  PixelFormat format = PixelFormat::rgba8;
  std::vector<std::uint8_t> pixels;  // width * height * bytes_per_pixel(format)

  bool operator==(const TextureData&) const = default;
};

constexpr std::uint32_t bytes_per_pixel(PixelFormat f) { return f == PixelFormat::rgba8 ? 4u : 1u; }
// Largest side accepted on reading (the biggest sheets are 4096).
constexpr std::uint32_t max_texture_side = 8192;

// How many levels a whole chain from width x height down to 1 x 1 has (1 for a 1 x 1 picture).
std::uint32_t full_chain_levels(std::uint32_t width, std::uint32_t height);
// The side of chain level `level` for a level-0 side: halved `level` times, at least 1.
constexpr std::uint32_t level_side(std::uint32_t side, std::uint32_t level) {
  return level >= 32 || (side >> level) == 0 ? 1u : side >> level;
}

enum class LevelEncoding : std::uint32_t { raw = 0, runs = 1 };

// One level: runs when they are smaller than the raw pixels, else raw.
std::vector<std::uint8_t> encode_texture(const TextureData& texture);
// Level 0 and the smaller levels after it (the whole chain, see above); at least one level, each
// as runs when they are smaller than the raw pixels, else raw.
std::vector<std::uint8_t> encode_texture(std::span<const TextureData> levels);
// The same file in pieces, for a packer that chooses each level's encoding and stores each level
// on its own: the header, then one record per level (encoding, size, pixels), back to back.
std::vector<std::uint8_t> encode_texture_header(const TextureData& level0, std::uint32_t levels);
// A level's record in `encoding`; runs that would not be smaller than the raw pixels are written raw.
// Its first level_record_header_size bytes are the encoding and the size, its pixels the rest.
std::vector<std::uint8_t> encode_texture_level(const TextureData& level, LevelEncoding encoding);
constexpr std::size_t level_record_header_size = 8;
// Level 0 of any version's file, read in one pass; the whole file is checked, levels not returned
// included.
std::optional<TextureData> decode_texture(const PackedBytes& file, std::string* error = nullptr);
// Every level of any version's file, checked whole.
std::optional<std::vector<TextureData>> decode_texture_levels(const PackedBytes& file, std::string* error = nullptr);
inline std::optional<TextureData> decode_texture(const std::uint8_t* data, std::size_t size, std::string* error = nullptr) {
  return decode_texture(PackedBytes::raw(data, size), error);
}

// Reads a texture file's levels in order, a band of rows at a time: the caller holds only the
// band (and, for a compressed file, the unpacking's window). open() checks the whole file first, so
// once it succeeds every read of the file's rows does. stream() checks only the header and
// unpacks the file once, as it is read: damage further in is found when the rows that hold it are
// read; read_rows() then fails, as does every read after it, and error() says why.
class TextureReader {
 public:
  static std::optional<TextureReader> open(const PackedBytes& file, std::string* error = nullptr);
  static std::optional<TextureReader> stream(const PackedBytes& file, std::string* error = nullptr);
  static std::optional<TextureReader> open(const std::uint8_t* data, std::size_t size, std::string* error = nullptr) {
    return open(PackedBytes::raw(data, size), error);
  }

  std::uint32_t width() const { return width_; }
  std::uint32_t height() const { return height_; }
  PixelFormat format() const { return format_; }
  std::uint32_t levels() const { return levels_; }
  // The level the next rows come from, and how many of its rows have been read.
  std::uint32_t level() const { return level_; }
  std::uint32_t rows_read() const { return row_; }
  std::uint32_t level_width() const { return level_side(width_, level_); }
  std::uint32_t level_height() const { return level_side(height_, level_); }

  // Writes the next `rows` rows of the current level (rows x level_width() pixels) to `out`;
  // after its last row the next level begins. False, writing nothing, when the level has fewer
  // rows left or the file has been read to its end; false too (what was written is not to be
  // used) when a streamed file proves damaged.
  bool read_rows(std::uint8_t* out, std::uint32_t rows);
  // Passes over the current level, none of whose rows may have been read, without expanding it:
  // the next rows come from the level after it. From version 4 this is one step over its bytes
  // (its size is checked, not its runs). False at the end of the file, inside a level, or (with
  // error() saying why) when a streamed file proves damaged.
  bool skip_level();
  // Passes over every level left, none of whose rows may have been read, checking each whole (its
  // runs walked): true when they are well made and the file ends after them.
  bool check_rest();
  // Why reading stopped on damage; empty while the file reads well.
  const std::string& error() const { return error_; }

 private:
  explicit TextureReader(const PackedBytes& file) : bytes_(file) {}
  static std::optional<TextureReader> begin(const PackedBytes& file, std::string* error, bool check_whole_file);
  bool begin_level();
  bool next_level();
  bool pass_level(bool walk_runs);
  bool fill(std::uint8_t* out, std::size_t pixels);
  bool damaged(const char* why);

  EntryStream bytes_;
  std::uint32_t version_ = 0;
  std::uint32_t width_ = 0, height_ = 0, levels_ = 1;
  PixelFormat format_ = PixelFormat::rgba8;
  std::uint32_t single_level_encoding_ = 0;  // versions 1 and 2 give it in the header
  // Where reading stands: the level, its row, its encoding, and the record being expanded (a run
  // of one value or a literal stretch), which may go on into the next band.
  std::uint32_t level_ = 0, row_ = 0, encoding_ = 0;
  std::size_t level_size_ = 0;  // from version 4: the level's bytes, and remaining() after them
  std::size_t level_end_ = 0;
  std::size_t record_left_ = 0;
  std::size_t level_pixels_left_ = 0;
  std::string error_;
  bool record_is_run_ = false;
  std::uint8_t run_value_[4] = {0, 0, 0, 0};
};

}  // namespace engine
