#pragma once
// A bundle written field by field, as the format's documentation lays it out (independently of the
// packer), with every field open to damage.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/bundles/bundle.h"
#include "engine/bundles/bundle_format.h"
#include "engine/bundles/crc32c.h"

namespace bundle_test {

using Bytes = std::vector<std::uint8_t>;
using engine::Codec;
using engine::EntryKind;
using engine::crc32c;

inline void put_u32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

struct RawEntry {
  std::string name;
  std::uint32_t kind = std::uint32_t(EntryKind::text);
  std::uint32_t at = 0;  // offset into the data area
  std::uint32_t size = 0;
  std::optional<std::uint32_t> name_size;        // instead of name.size()
  std::optional<std::uint32_t> absolute_offset;  // instead of the data area's start + at
  std::optional<std::uint32_t> checksum;         // instead of the CRC-32C of its bytes
  std::uint32_t codec = std::uint32_t(Codec::none);
  std::optional<std::uint32_t> unpacked_size;    // instead of size
};

// An entry of `size` bytes at `at` in the data area, stored raw, every other field as it should be.
inline RawEntry raw_entry(std::string name, EntryKind kind, std::uint32_t at, std::uint32_t size) {
  RawEntry e;
  e.name = std::move(name);
  e.kind = std::uint32_t(kind);
  e.at = at;
  e.size = size;
  return e;
}

// A bundle as the documentation describes it, with every field open to damage.
struct RawBundle {
  std::string magic = "DBND";
  std::uint32_t version = 4;
  std::optional<std::uint32_t> count;       // instead of entries.size()
  std::optional<std::uint32_t> total_size;  // instead of the real size
  std::vector<RawEntry> entries;
  Bytes data;  // the data area

  Bytes bytes() const {
    const bool checksums = version >= 2, codecs = version >= 3;
    std::size_t data_begin = 16;
    for (const auto& e : entries) data_begin += 16 + (checksums ? 4 : 0) + (codecs ? 8 : 0) + e.name.size();
    Bytes out(magic.begin(), magic.end());
    put_u32(out, version);
    put_u32(out, count.value_or(std::uint32_t(entries.size())));
    put_u32(out, total_size.value_or(std::uint32_t(data_begin + data.size())));
    for (const auto& e : entries) {
      put_u32(out, e.name_size.value_or(std::uint32_t(e.name.size())));
      out.insert(out.end(), e.name.begin(), e.name.end());
      put_u32(out, e.kind);
      if (codecs) put_u32(out, e.codec);
      put_u32(out, e.absolute_offset.value_or(std::uint32_t(data_begin + e.at)));
      put_u32(out, e.size);
      if (codecs) put_u32(out, e.unpacked_size.value_or(e.size));
      if (checksums) put_u32(out, e.checksum.value_or(checksum_of(e)));
    }
    out.insert(out.end(), data.begin(), data.end());
    return out;
  }

  std::uint32_t checksum_of(const RawEntry& e) const {
    return crc32c(data.data() + e.at, std::min<std::size_t>(e.size, data.size() - e.at));
  }
  // Each entry keeps the checksum it has now, whatever is done to its bytes later.
  void pin_checksums() {
    for (auto& e : entries) e.checksum = checksum_of(e);
  }
};

// The page background and the music, five bytes of data.
inline RawBundle valid_bundle() {
  RawBundle b;
  b.entries = {raw_entry("fon", EntryKind::texture, 0, 3), raw_entry("music", EntryKind::sound, 3, 2)};
  b.data = {10, 11, 12, 20, 21};
  return b;
}

// What parsing says of `bytes`: "accepted", or its reason.
inline std::string rejection(const Bytes& bytes) {
  std::string error;
  const auto bundle = engine::Bundle::parse(bytes, &error);
  return bundle ? "accepted" : error;
}

}  // namespace bundle_test
