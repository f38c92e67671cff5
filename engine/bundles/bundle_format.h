#pragma once
// The byte layout of a bundle file, shared by the reader (engine::Bundle) and the packer
// (tools/bundle). docs/bundle-format.md describes it in full. Little-endian throughout.
//
//   header       "DBND"  u32 version (4, or the older 3, 2 or 1)  u32 entry_count  u32 total_size
//   entry table  entry_count x { u32 name_size  name (UTF-8)  u32 kind
//                                u32 codec (from version 3)  u32 data_offset  u32 stored_size
//                                u32 unpacked_size (from version 3)  u32 stored_crc32c (from version 2) }
//   data area    the entries' stored bytes, each at its data_offset from the start of the file
// An entry's stored bytes are its bytes as they are (codec none), one zstd frame that unpacks to
// them (codec zstd), or several frames back to back that unpack to them in turn (codec zstd_frames:
// a texture file with a frame per level, so a reader passes over a level without unpacking it);
// the checksum covers the stored bytes, so damage is found before anything is unpacked, and a
// texture streamed band by band is known whole before its first band is read.
#include <cstddef>
#include <cstdint>

namespace engine {

// What an entry holds, decided by the packer from the source file's extension.
enum class EntryKind : std::uint32_t {
  text = 1,       // ".txt" or no extension
  texture = 2,    // ".tex" (engine/assets/texture_file.h)
  png = 3,        // ".png", decoded at run time
  mesh = 4,       // ".mesh" (engine/assets/mesh_file.h)
  sound = 5,      // ".ogg" or ".wav"; the decoder tells them apart by their first bytes
  material = 6,   // ".mat"
  template_ = 7,  // ".tpl"
  font = 8,       // ".ttf"
};
constexpr std::uint32_t first_entry_kind = std::uint32_t(EntryKind::text);
constexpr std::uint32_t last_entry_kind = std::uint32_t(EntryKind::font);
constexpr bool is_entry_kind(std::uint32_t value) { return value >= first_entry_kind && value <= last_entry_kind; }

// How an entry's bytes are stored.
enum class Codec : std::uint32_t {
  none = 0,         // as they are
  zstd = 1,         // one Zstandard frame that gives its unpacked size in its header
  zstd_frames = 2,  // from version 4: one or more such frames back to back, their bytes in turn
};
constexpr bool is_zstd(Codec codec) { return codec == Codec::zstd || codec == Codec::zstd_frames; }

namespace bundle_format {
constexpr char magic[5] = "DBND";
constexpr std::uint32_t version = 4;  // what the packer writes
constexpr std::uint32_t checksum_version = 2;  // the first with checksums; its entries are all raw
constexpr std::uint32_t codec_version = 3;     // the first with codecs: none and zstd
constexpr std::uint32_t frames_version = 4;    // the first with the codec zstd_frames
constexpr std::uint32_t oldest_version = 1;    // entries without a checksum, still read
constexpr std::size_t header_size = 16;
constexpr bool has_checksums(std::uint32_t version) { return version >= checksum_version; }
constexpr bool has_codecs(std::uint32_t version) { return version >= codec_version; }
// Whether a bundle of `version` may store an entry with the codec numbered `value`.
constexpr bool is_codec(std::uint32_t version, std::uint32_t value) {
  return value <= std::uint32_t(version >= frames_version ? Codec::zstd_frames : Codec::zstd);
}
// An entry record without its name: name_size, kind, data_offset, stored_size, from version 2 the
// checksum, and from version 3 the codec and the unpacked size.
constexpr std::size_t entry_fixed_size(std::uint32_t version) {
  return 16 + (has_checksums(version) ? 4 : 0) + (has_codecs(version) ? 8 : 0);
}
// The biggest bundle (the built-in resources) has a few hundred entries; a damaged count stops here.
constexpr std::uint32_t max_entries = 4096;
constexpr std::uint32_t max_name_size = 1024;  // bytes of UTF-8
// Offsets and sizes are u32, so a bundle is smaller than 4 GiB.
constexpr std::uint64_t max_total_size = 0xFFFFFFFFu;
// The most bytes one entry may unpack to: four times a 4096 x 4096 picture's raw pixels, where the
// biggest entry shipped is a few MiB. A table that says more is damaged (or a decompression bomb).
constexpr std::uint32_t max_unpacked_size = 256u << 20;
// The zstd window (the history a streaming reader keeps) the packer compresses with, and the most a
// reader accepts: what a texture streamed band by band holds besides its band.
constexpr int zstd_window_log = 19;      // 512 KiB
constexpr int max_zstd_window_log = 21;  // 2 MiB
}  // namespace bundle_format

}  // namespace engine
