#pragma once
// The byte layout of a bundle file, shared by the reader (engine::Bundle) and the packer
// (tools/bundle). docs/bundle-format.md describes it in full. Little-endian throughout.
//
//   header       "DBND"  u32 version (2, or the older 1)  u32 entry_count  u32 total_size
//   entry table  entry_count x { u32 name_size  name (UTF-8)  u32 kind  u32 data_offset  u32 data_size
//                                u32 data_crc32c (version 2 only) }
//   data area    the entries' bytes, each at its data_offset from the start of the file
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

namespace bundle_format {
constexpr char magic[5] = "DBND";
constexpr std::uint32_t version = 2;  // what the packer writes
constexpr std::uint32_t oldest_version = 1;  // entries without a checksum, still read
constexpr std::size_t header_size = 16;
// An entry record without its name: name_size, kind, data_offset, data_size, and from version 2 the
// checksum of the entry's bytes.
constexpr std::size_t entry_fixed_size(std::uint32_t version) { return version == oldest_version ? 16 : 20; }
// The biggest bundle (the built-in resources) has a few hundred entries; a damaged count stops here.
constexpr std::uint32_t max_entries = 4096;
constexpr std::uint32_t max_name_size = 1024;  // bytes of UTF-8
// Offsets and sizes are u32, so a bundle is smaller than 4 GiB.
constexpr std::uint64_t max_total_size = 0xFFFFFFFFu;
}  // namespace bundle_format

}  // namespace engine
