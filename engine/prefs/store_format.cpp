/*
 * Turns preference entries into one block of bytes and back. encode writes header, entries in the
 * order given, then a CRC-32 of all that precedes it. decode walks the same layout with a
 * bounds-checked Cursor and stops at the first fault, so its caller gets either the whole list or
 * an error text.
 */
#include "engine/prefs/store_format.h"

#include <cstring>
#include <string_view>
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

// Reads the input in place, so that keys can be checked for repeats without copying them.
class Cursor {
 public:
  Cursor(const std::uint8_t* data, std::size_t size) : p_(data), left_(size) {}
  std::size_t left() const { return left_; }

  // A read that does not fit returns false and moves nothing.
  bool u8(std::uint8_t& v) {
    if (left_ < 1) return false;
    v = *p_++;
    --left_;
    return true;
  }
  bool u32(std::uint32_t& v) {
    if (left_ < 4) return false;
    // Lowest byte first, whatever the machine's own order: 01 02 00 00 reads as 513. Widening
    // before the shift keeps a high top byte out of the sign bit of an int.
    v = std::uint32_t(p_[0]) | std::uint32_t(p_[1]) << 8 | std::uint32_t(p_[2]) << 16 | std::uint32_t(p_[3]) << 24;
    p_ += 4;
    left_ -= 4;
    return true;
  }
  bool bytes(std::size_t n, std::string_view& v) {
    if (left_ < n) return false;
    v = std::string_view(reinterpret_cast<const char*>(p_), n);
    p_ += n;
    left_ -= n;
    return true;
  }
  // A length-prefixed text.
  bool text(std::string_view& v) {
    std::uint32_t size = 0;
    return u32(size) && bytes(size, v);
  }

 private:
  const std::uint8_t* p_;
  std::size_t left_;
};

// Starts from a fresh Decoded, so entries read before the fault are dropped.
Decoded refuse(std::string why) {
  Decoded d;
  d.error = std::move(why);
  return d;
}

std::string entry_fault(std::uint32_t i, const char* what) { return "entry " + std::to_string(i) + " " + what; }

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
      // The cast keeps the bit pattern: -1 is stored as FFFFFFFF and decode's cast back gives -1.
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
  // At least 20 bytes from here on, so the size subtractions below cannot wrap and the unchecked
  // reads of version, count and checksum succeed.
  if (size < kHeaderSize + kChecksumSize) return refuse("too short to be a preferences store");
  if (std::memcmp(data, kMagic, sizeof kMagic) != 0) return refuse("not a preferences store");
  Cursor in(data + sizeof kMagic, size - sizeof kMagic - kChecksumSize);
  std::uint32_t version = 0, count = 0, checksum = 0;
  in.u32(version);
  // Tested before the checksum, so a file with a higher version is reported as newer even if its
  // checksum would not match here.
  if (version > kVersion) {
    Decoded d = refuse("written by a newer build (format version " + std::to_string(version) + ")");
    d.newer = true;
    return d;
  }
  if (version != kVersion) return refuse("unknown format version " + std::to_string(version));
  Cursor tail(data + size - kChecksumSize, kChecksumSize);
  tail.u32(checksum);
  if (checksum != crc32(data, size - kChecksumSize)) return refuse("checksum does not match");
  in.u32(count);
  // Bounds the count before memory is reserved for it: a 38-byte file leaves 18 bytes for entries,
  // so at most 2 of the smallest 9-byte ones.
  if (count > in.left() / kSmallestEntry) return refuse("entry count " + std::to_string(count) + " too large");

  Decoded d;
  d.entries.reserve(count);
  // The views point into `data`, not into the strings in d.entries, so they stay valid as entries
  // are added.
  std::unordered_set<std::string_view> seen;
  seen.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint8_t tag = 0;
    std::string_view key, text;
    std::uint32_t number = 0;
    if (!in.u8(tag) || !in.text(key)) return refuse(entry_fault(i, "is cut short"));
    if (tag == kIntegerTag) {
      if (!in.u32(number)) return refuse(entry_fault(i, "is cut short"));
      d.entries.push_back({std::string(key), std::int32_t(number)});
    } else if (tag == kStringTag) {
      if (!in.text(text)) return refuse(entry_fault(i, "is cut short"));
      d.entries.push_back({std::string(key), std::string(text)});
    } else {
      return refuse(entry_fault(i, "has unknown type ") + std::to_string(tag));
    }
    if (!seen.insert(key).second) return refuse(entry_fault(i, "repeats an earlier key"));
  }
  // The count must account for every byte up to the checksum.
  if (in.left() != 0) return refuse("unexpected bytes after the last entry");
  d.ok = true;
  return d;
}

}  // namespace engine::store_format
