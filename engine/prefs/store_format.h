#pragma once
// The preferences store's file: a versioned list of typed entries with a checksum. The layout is
// documented in docs/store-format.md; decoding accepts any bytes and never trusts a length.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct PrefsEntry {
  std::string key;
  std::variant<std::int32_t, std::string> value;
  bool operator==(const PrefsEntry&) const = default;
};

namespace store_format {

inline constexpr char kMagic[8] = {'D', 'O', 'T', 'S', 'P', 'R', 'E', 'F'};
inline constexpr std::uint32_t kVersion = 1;
inline constexpr std::uint8_t kIntegerTag = 1;
inline constexpr std::uint8_t kStringTag = 2;

std::vector<std::uint8_t> encode(const std::vector<PrefsEntry>& entries);

struct Decoded {
  bool ok = false;
  std::vector<PrefsEntry> entries;  // empty unless ok
  std::string error;                // why the bytes were refused, unless ok
  bool newer = false;               // refused because a newer build wrote them (a higher format version)
};

// Accepts exactly the files `encode` writes; anything else (truncated, foreign, damaged, a key
// twice) is refused with a reason.
Decoded decode(const std::uint8_t* data, std::size_t size);

}  // namespace store_format
}  // namespace engine
