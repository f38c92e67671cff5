#include "engine/prefs/store_format.h"

#include <unordered_set>

#include "engine/assets/byte_io.h"
#include "engine/prefs/crc32.h"

namespace engine::store_format {
namespace {

constexpr std::size_t kHeaderSize = sizeof kMagic + 4 + 4;  // magic, version, entry count
constexpr std::size_t kChecksumSize = 4;
// The smallest entry: a tag, an empty key's length and a 4-byte value (an integer, or an empty
// string's length).
constexpr std::size_t kSmallestEntry = 1 + 4 + 4;

void put_text(ByteWriter& out, const std::string& text) {
  out.u32(std::uint32_t(text.size()));
  out.bytes(text.data(), text.size());
}

bool take_text(ByteReader& in, std::string& text) {
  std::uint32_t size = in.u32();
  if (!in.ok() || size > in.remaining()) return false;
  text.resize(size);
  return in.take(text.data(), size);
}

Decoded refuse(std::string why) {
  Decoded d;
  d.error = std::move(why);
  return d;
}

}  // namespace

std::vector<std::uint8_t> encode(const std::vector<PrefsEntry>& entries) {
  ByteWriter out;
  out.bytes(kMagic, sizeof kMagic);
  out.u32(kVersion);
  out.u32(std::uint32_t(entries.size()));
  for (const PrefsEntry& e : entries) {
    if (const auto* number = std::get_if<std::int32_t>(&e.value)) {
      out.u8(kIntegerTag);
      put_text(out, e.key);
      out.u32(std::uint32_t(*number));
    } else {
      out.u8(kStringTag);
      put_text(out, e.key);
      put_text(out, std::get<std::string>(e.value));
    }
  }
  out.u32(crc32(out.data().data(), out.data().size()));
  return std::move(out.data());
}

Decoded decode(const std::uint8_t* data, std::size_t size) {
  if (size < kHeaderSize + kChecksumSize) return refuse("too short to be a preferences store");
  ByteReader in(data, size - kChecksumSize);
  char magic[sizeof kMagic];
  in.take(magic, sizeof magic);
  if (std::memcmp(magic, kMagic, sizeof kMagic) != 0) return refuse("not a preferences store");
  std::uint32_t version = in.u32();
  if (version != kVersion) return refuse("unknown format version " + std::to_string(version));
  ByteReader checksum(data + size - kChecksumSize, kChecksumSize);
  if (checksum.u32() != crc32(data, size - kChecksumSize)) return refuse("checksum does not match");

  std::uint32_t count = in.u32();
  if (count > in.remaining() / kSmallestEntry) return refuse("entry count " + std::to_string(count) + " too large");
  Decoded d;
  d.entries.reserve(count);
  std::unordered_set<std::string> seen;
  seen.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    PrefsEntry e;
    std::uint8_t tag = in.u8();
    if (!take_text(in, e.key)) return refuse("entry " + std::to_string(i) + " is cut short");
    if (tag == kIntegerTag) {
      e.value = std::int32_t(in.u32());
    } else if (tag == kStringTag) {
      std::string text;
      if (!take_text(in, text)) return refuse("entry " + std::to_string(i) + " is cut short");
      e.value = std::move(text);
    } else {
      return refuse("entry " + std::to_string(i) + " has unknown type " + std::to_string(tag));
    }
    if (!in.ok()) return refuse("entry " + std::to_string(i) + " is cut short");
    if (!seen.insert(e.key).second) return refuse("entry " + std::to_string(i) + " repeats an earlier key");
    d.entries.push_back(std::move(e));
  }
  if (in.remaining() != 0) return refuse("unexpected bytes after the last entry");
  d.ok = true;
  return d;
}

}  // namespace engine::store_format
