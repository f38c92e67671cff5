#include "tools/bundle/texture_compression.h"

#include "engine/assets/texture_file.h"
#include "tools/bundle/entry_compression.h"

namespace engine {
namespace {

void append(std::vector<std::uint8_t>& to, std::span<const std::uint8_t> bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

// A level's record (after `prefix`, the file's header for level 0) and its frame, in `encoding`.
struct Piece {
  std::vector<std::uint8_t> record, frame;
};
Piece piece(const std::vector<std::uint8_t>& prefix, const TextureData& level, LevelEncoding encoding) {
  Piece p{prefix, {}};
  append(p.record, encode_texture_level(level, encoding));
  p.frame = compress_frame(p.record);
  return p;
}

}  // namespace

std::optional<CompressedTexture> compress_texture(std::span<const std::uint8_t> raw) {
  const auto levels = decode_texture_levels(PackedBytes::raw(raw));
  if (!levels) return std::nullopt;
  CompressedTexture out;
  out.codec = levels->size() == 1 ? Codec::zstd : Codec::zstd_frames;
  std::vector<std::uint8_t> prefix = encode_texture_header(levels->front(), std::uint32_t(levels->size()));
  for (const TextureData& level : *levels) {
    Piece raw_piece = piece(prefix, level, LevelEncoding::raw);
    Piece runs_piece = piece(prefix, level, LevelEncoding::runs);
    const Piece& chosen = runs_piece.frame.size() < raw_piece.frame.size() ? runs_piece : raw_piece;
    if (chosen.frame.empty()) return std::nullopt;  // zstd could not compress it
    append(out.file, chosen.record);
    append(out.frames, chosen.frame);
    prefix.clear();
  }
  return out;
}

}  // namespace engine
