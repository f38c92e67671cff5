/*
 * Writes a picture or a chain of smaller levels as a header and one record per level, and reads it
 * back through TextureReader, a forward-only state machine over an EntryStream. begin() parses the
 * header and begin_level() a level's own fields; read_rows() or pass_level() then consumes the
 * pixels, and next_level() checks where the level ended before moving on. The first damage found
 * is kept in error_ and stops all later reading. Both decode functions are built on the same
 * reader, so the format's rules are checked in one place.
 */
#include "engine/assets/texture_file.h"

#include <algorithm>
#include <cstring>

#include "engine/assets/byte_io.h"
#include "engine/bundles/entry_bytes.h"

namespace engine {
namespace {
constexpr std::uint32_t raw_only_version = 1;
constexpr std::uint32_t one_level_version = 2;
constexpr std::uint32_t chain_version = 3;  // the first with a level count and an encoding per level
constexpr std::uint32_t texture_version = 4;  // what is written: each level's size too
constexpr std::uint32_t encoding_raw = std::uint32_t(LevelEncoding::raw), encoding_runs = std::uint32_t(LevelEncoding::runs);
// The top bit of a record's count marks a run; the lower 31 bits hold the length.
constexpr std::uint32_t run_flag = 0x80000000u;
// A repeat shorter than this is cheaper kept inside a literal record.
constexpr std::size_t min_run = 4;

bool is_known_version(std::uint32_t v) { return v >= raw_only_version && v <= texture_version; }

std::size_t pixel_count(const TextureData& t) { return std::size_t(t.width) * t.height; }

// Scans for repeats while literal_start marks the first pixel not yet written. For the RGBA8
// pixels AAAAAB it writes a run of 5 (8 bytes) and a literal of 1 (8 bytes), 16 bytes against 24
// raw.
std::vector<std::uint8_t> encode_runs(const TextureData& t) {
  const std::size_t bpp = bytes_per_pixel(t.format), count = pixel_count(t);
  const std::uint8_t* px = t.pixels.data();
  auto same = [&](std::size_t a, std::size_t b) { return std::memcmp(px + a * bpp, px + b * bpp, bpp) == 0; };
  ByteWriter w;
  std::size_t literal_start = 0, i = 0;
  auto flush_literal = [&](std::size_t end) {
    if (end > literal_start) {
      w.u32(std::uint32_t(end - literal_start));
      w.bytes(px + literal_start * bpp, (end - literal_start) * bpp);
    }
  };
  while (i < count) {
    // The repeat may grow to run_flag - 1 pixels at most, so its length never touches the flag
    // bit.
    std::size_t j = i + 1;
    while (j < count && j - i < (run_flag - 1) && same(i, j)) ++j;
    if (j - i >= min_run) {
      // The pixels waiting before the run must go out first to keep the order.
      flush_literal(i);
      w.u32(run_flag | std::uint32_t(j - i));
      w.bytes(px + i * bpp, bpp);
      literal_start = i = j;
    } else {
      // literal_start stays behind, so a short repeat joins the pending literal.
      i = j;
    }
  }
  flush_literal(count);
  return std::move(w.data());
}

// Writes `count` copies of the four-byte pixel `value`: a stretch of them at a time, since the runs of
// the flat-coloured pictures are long.
void fill_pixels(std::uint8_t* out, const std::uint8_t* value, std::size_t count) {
  constexpr std::size_t stretch = 16;  // pixels a copy
  std::uint8_t pattern[stretch * 4];
  for (std::size_t k = 0; k < stretch; ++k) std::memcpy(pattern + k * 4, value, 4);
  for (; count >= stretch; count -= stretch, out += sizeof pattern) std::memcpy(out, pattern, sizeof pattern);
  // Fewer than 16 pixels are left: a count of 37 takes two whole stretches and then 5 pixels.
  std::memcpy(out, pattern, count * 4);
}

// Walks one level's records without expanding them: they must give exactly `count` pixels.
bool skip_runs(EntryStream& r, std::size_t count, std::size_t bpp) {
  for (std::size_t at = 0; at < count;) {
    const std::uint32_t n = r.u32();
    const std::size_t len = n & ~run_flag;
    // at never exceeds count, so the subtraction cannot wrap. With count 8 and at 6, a record of 3
    // is refused.
    if (!r.ok() || len == 0 || len > count - at) return false;
    // A run stores one pixel whatever its length, a literal all of them.
    if (!r.skip((n & run_flag) ? bpp : len * bpp)) return false;
    at += len;
  }
  return true;
}
}  // namespace

std::uint32_t full_chain_levels(std::uint32_t width, std::uint32_t height) {
  std::uint32_t levels = 1;
  // The longer side decides: 8 x 2 goes 8, 4, 2, 1 and has 4 levels, and 5 x 5 goes 5, 2, 1 and
  // has 3.
  for (std::uint32_t side = std::max(width, height); side > 1; side /= 2) ++levels;
  return levels;
}

std::vector<std::uint8_t> encode_texture(const TextureData& t) { return encode_texture(std::span<const TextureData>(&t, 1)); }

std::vector<std::uint8_t> encode_texture(std::span<const TextureData> levels) {
  static const TextureData nothing;  // written as a 0 x 0 picture, which reading refuses
  std::vector<std::uint8_t> file = encode_texture_header(levels.empty() ? nothing : levels.front(), std::uint32_t(levels.size()));
  for (const TextureData& level : levels) {
    const std::vector<std::uint8_t> record = encode_texture_level(level, LevelEncoding::runs);
    file.insert(file.end(), record.begin(), record.end());
  }
  return file;
}

std::vector<std::uint8_t> encode_texture_header(const TextureData& base, std::uint32_t levels) {
  ByteWriter w;
  w.tag("DTEX");
  w.u32(texture_version);
  w.u32(base.width);
  w.u32(base.height);
  w.u32(std::uint32_t(base.format));
  w.u32(levels);
  return std::move(w.data());
}

std::vector<std::uint8_t> encode_texture_level(const TextureData& t, LevelEncoding encoding) {
  // Pixels that do not fill the level are written as they are (and refused on reading).
  const bool whole = t.pixels.size() == pixel_count(t) * bytes_per_pixel(t.format);
  // encode_runs indexes pixels by width and height alone, so a vector that is too short must not
  // reach it.
  std::vector<std::uint8_t> runs = whole && encoding == LevelEncoding::runs ? encode_runs(t) : std::vector<std::uint8_t>();
  const bool as_runs = !runs.empty() && runs.size() < t.pixels.size();
  const std::vector<std::uint8_t>& pixels = as_runs ? runs : t.pixels;
  ByteWriter w;
  w.u32(as_runs ? encoding_runs : encoding_raw);
  w.u32(std::uint32_t(pixels.size()));
  w.bytes(pixels.data(), pixels.size());
  return std::move(w.data());
}

std::optional<TextureData> decode_texture(const PackedBytes& file, std::string* error) {
  // Read once, as it is unpacked: level 0 straight into the picture, then the rest walked.
  auto reader = TextureReader::stream(file, error);
  if (!reader) return std::nullopt;
  TextureData t{reader->width(), reader->height(), reader->format(), {}};
  t.pixels.resize(pixel_count(t) * bytes_per_pixel(t.format));
  // Reading the last row has already moved the reader to level 1. For a file of one level,
  // check_rest() then finds nothing left and succeeds.
  if (!reader->read_rows(t.pixels.data(), t.height) || !reader->check_rest()) {
    if (error) *error = reader->error();
    return std::nullopt;
  }
  return t;
}

std::optional<std::vector<TextureData>> decode_texture_levels(const PackedBytes& file, std::string* error) {
  auto reader = TextureReader::stream(file, error);
  if (!reader) return std::nullopt;
  std::vector<TextureData> levels;
  // Reading all rows of a level advances level(), which is what ends this loop.
  while (reader->level() < reader->levels()) {
    TextureData& t = levels.emplace_back(TextureData{reader->level_width(), reader->level_height(), reader->format(), {}});
    t.pixels.resize(pixel_count(t) * bytes_per_pixel(t.format));
    if (!reader->read_rows(t.pixels.data(), t.height)) {
      if (error) *error = reader->error();
      return std::nullopt;
    }
  }
  return levels;
}

std::optional<TextureReader> TextureReader::open(const PackedBytes& file, std::string* error) {
  return begin(file, error, true);
}

std::optional<TextureReader> TextureReader::stream(const PackedBytes& file, std::string* error) {
  return begin(file, error, false);
}

// Builds the reader and leaves it at the first row of level 0. The version is settled first
// because it decides which header fields follow.
std::optional<TextureReader> TextureReader::begin(const PackedBytes& file, std::string* error, bool check_whole_file) {
  TextureReader t(file);
  EntryStream& r = t.bytes_;
  // Stored bytes that cannot be unpacked say so, rather than what the reading of them made of it.
  auto fail = [&](const char* why) { if (error) *error = r.error().empty() ? why : r.error(); return std::optional<TextureReader>(); };
  if (!r.tag("DTEX")) return fail("not a texture file");
  t.version_ = r.u32();
  if (!is_known_version(t.version_)) return fail("unknown texture version");
  t.width_ = r.u32();
  t.height_ = r.u32();
  const std::uint32_t format = r.u32();
  // Version 1 keeps the default encoding, raw, and both older versions keep the default of one
  // level.
  if (t.version_ == one_level_version) t.single_level_encoding_ = r.u32();
  if (t.version_ >= chain_version) t.levels_ = r.u32();
  if (!r.ok()) return fail("truncated header");
  if (format != std::uint32_t(PixelFormat::rgba8) && format != std::uint32_t(PixelFormat::a8)) return fail("unknown pixel format");
  t.format_ = PixelFormat(format);
  if (t.width_ == 0 || t.height_ == 0 || t.width_ > max_texture_side || t.height_ > max_texture_side) return fail("bad size");
  // A 1024 x 512 picture may have 1 level or 11, nothing between.
  if (t.levels_ != 1 && t.levels_ != full_chain_levels(t.width_, t.height_)) return fail("level count does not match the size");
  // Taken before begin_level() reads further. For version 4 it is 24 bytes: the tag and five u32.
  const std::size_t header_size = file.unpacked_size - r.remaining();
  if (!t.begin_level()) return fail(t.error_.c_str());
  if (check_whole_file) {
    // The levels are walked once to check them, then read again from just after the header.
    if (!t.check_rest()) return fail(t.error_.c_str());
    r.rewind();
    r.skip(header_size);
    // check_rest() left level_ at levels_, and begin_level() works out the level's size from it,
    // so it goes back to 0 first.
    t.level_ = 0;
    if (!t.begin_level()) return fail(t.error_.c_str());
  }
  return t;
}

// Keeps the first reason, preferring the stream's own, and returns false so that callers can
// return the call itself.
bool TextureReader::damaged(const char* why) {
  if (error_.empty()) error_ = bytes_.error().empty() ? why : bytes_.error();
  return false;
}

// Reads the fields before a level's pixels and resets the counters for it; level_ must already
// name that level.
bool TextureReader::begin_level() {
  encoding_ = version_ >= chain_version ? bytes_.u32() : single_level_encoding_;
  if (version_ >= texture_version) level_size_ = bytes_.u32();
  record_left_ = 0;
  level_pixels_left_ = std::size_t(level_width()) * level_height();
  if (!bytes_.ok()) return damaged("truncated level");
  if (encoding_ != encoding_raw && encoding_ != encoding_runs) return damaged("unknown pixel encoding");
  if (version_ >= texture_version) {
    if (encoding_ == encoding_raw && level_size_ != level_pixels_left_ * bytes_per_pixel(format_))
      return damaged("pixel data does not match the size");
    // Also keeps the subtraction below from wrapping.
    if (level_size_ > bytes_.remaining()) return damaged(encoding_ == encoding_raw ? "pixel data does not match the size" : "damaged pixel runs");
    // The end is kept as the bytes that should remain: with 1000 remaining and a size of 300, the
    // level must finish at 700.
    level_end_ = bytes_.remaining() - level_size_;
  }
  return true;
}

bool TextureReader::next_level() {
  // Runs that took more or fewer bytes than their level's size are damaged.
  if (version_ >= texture_version && bytes_.remaining() != level_end_) return damaged("damaged pixel runs");
  row_ = 0;
  // After the last level, level_ equals levels_, which makes read_rows() and skip_level() refuse.
  if (++level_ < levels_) return begin_level();
  if (bytes_.remaining() != 0) return damaged("bytes after the last level");
  return true;
}

// Consumes the whole current level without output. Before version 4 no size is stored, so the end
// of a level of runs is only found by walking its records, even when walk_runs is false.
bool TextureReader::pass_level(bool walk_runs) {
  const std::size_t bpp = bytes_per_pixel(format_), count = std::size_t(level_width()) * level_height();
  const bool raw = encoding_ == encoding_raw;
  const bool passed = raw                                         ? bytes_.skip(count * bpp)
                      : walk_runs || version_ < texture_version ? skip_runs(bytes_, count, bpp)
                                                                  : bytes_.skip(level_size_);
  if (!passed) return damaged(raw ? "pixel data does not match the size" : "damaged pixel runs");
  return next_level();
}

bool TextureReader::skip_level() {
  // A level already begun is refused without setting error_, as that is a misuse and not damage.
  if (!error_.empty() || level_ >= levels_ || row_ != 0 || record_left_ != 0) return false;
  return pass_level(false);
}

bool TextureReader::check_rest() {
  if (!error_.empty() || row_ != 0 || record_left_ != 0) return false;
  while (level_ < levels_)
    if (!pass_level(true)) return false;
  return true;
}

bool TextureReader::read_rows(std::uint8_t* out, std::uint32_t rows) {
  // row_ stays below the level's height while a level is open, so the subtraction cannot wrap.
  if (!error_.empty() || level_ >= levels_ || rows > level_height() - row_) return false;
  const std::size_t pixels = std::size_t(level_width()) * rows;
  if (encoding_ == encoding_raw) {
    if (!bytes_.take(out, pixels * bytes_per_pixel(format_))) return damaged("pixel data does not match the size");
    level_pixels_left_ -= pixels;
  } else if (!fill(out, pixels)) {
    return damaged("damaged pixel runs");
  }
  row_ += rows;
  // The level's end is checked with its last row, so that call can fail although the rows
  // themselves were read.
  if (row_ == level_height()) return next_level();
  return true;
}

// Expands records until `pixels` are written, keeping an unfinished record in the members for the
// next call. In a level 4 wide, a run of 6 read a row at a time gives 4 pixels now and leaves
// record_left_ at 2.
bool TextureReader::fill(std::uint8_t* out, std::size_t pixels) {
  const std::size_t bpp = bytes_per_pixel(format_);
  while (pixels > 0) {
    if (record_left_ == 0) {
      const std::uint32_t n = bytes_.u32();
      record_left_ = n & ~run_flag;
      record_is_run_ = (n & run_flag) != 0;
      if (record_is_run_) bytes_.take(run_value_, bpp);
      // A record must give pixels, and none beyond its level's.
      if (record_left_ == 0 || record_left_ > level_pixels_left_ || !bytes_.ok()) return false;
    }
    // Stops at the end of the record or of the caller's band, whichever comes first, so out is
    // never overrun.
    const std::size_t len = std::min(record_left_, pixels);
    if (!record_is_run_) {
      if (!bytes_.take(out, len * bpp)) return false;
    } else if (bpp == 1) {
      std::memset(out, run_value_[0], len);
    } else {
      fill_pixels(out, run_value_, len);
    }
    out += len * bpp;
    pixels -= len;
    record_left_ -= len;
    level_pixels_left_ -= len;
  }
  return true;
}

}  // namespace engine
