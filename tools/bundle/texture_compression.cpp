#include "tools/bundle/texture_compression.h"

#include "engine/assets/texture_file.h"
#include "tools/bundle/entry_compression.h"

namespace engine {
namespace {

void append(std::vector<std::uint8_t>& to, std::span<const std::uint8_t> bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

// A level's record in `encoding`, and the frame of its pixels.
struct Piece {
  std::vector<std::uint8_t> record, pixels_frame;
};
Piece piece(const TextureData& level, LevelEncoding encoding) {
  Piece p{encode_texture_level(level, encoding), {}};
  p.pixels_frame = compress_frame(std::span<const std::uint8_t>(p.record).subspan(level_record_header_size));
  return p;
}

}  // namespace

std::optional<CompressedTexture> compress_texture(std::span<const std::uint8_t> raw) {
  const auto levels = decode_texture_levels(PackedBytes::raw(raw));
  if (!levels) return std::nullopt;
  CompressedTexture out;
  out.file = encode_texture_header(levels->front(), std::uint32_t(levels->size()));
  std::size_t unframed = 0;  // where the bytes that are in no frame yet begin
  for (const TextureData& level : *levels) {
    const Piece raw_piece = piece(level, LevelEncoding::raw);
    const Piece runs_piece = piece(level, LevelEncoding::runs);
    const Piece& chosen = runs_piece.pixels_frame.size() < raw_piece.pixels_frame.size() ? runs_piece : raw_piece;
    const std::size_t pixels_size = chosen.record.size() - level_record_header_size;
    append(out.file, chosen.record);
    // The bytes before the pixels: this level's encoding and size, after the file's header for level 0.
    const std::vector<std::uint8_t> before_pixels = compress_frame({out.file.data() + unframed, out.file.size() - pixels_size - unframed});
    if (before_pixels.empty() || chosen.pixels_frame.empty()) return std::nullopt;  // zstd could not compress them
    append(out.frames, before_pixels);
    append(out.frames, chosen.pixels_frame);
    unframed = out.file.size();
  }
  return out;
}

}  // namespace engine
