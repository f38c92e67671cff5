#pragma once
// A bundle entry's unpacked bytes, all at once: what the readers of meshes, texts, sounds, fonts,
// materials and templates take. Raw stored bytes are shown where they lie (no copy); a compressed
// entry is unpacked into a buffer of its own, held as long as the EntryBytes is.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/bundles/packed_bytes.h"

namespace engine {

class EntryBytes {
 public:
  std::span<const std::uint8_t> bytes() const { return view_; }
  const std::uint8_t* data() const { return view_.data(); }
  std::size_t size() const { return view_.size(); }
  std::string_view text() const { return {reinterpret_cast<const char*>(view_.data()), view_.size()}; }

  EntryBytes(EntryBytes&&) = default;
  EntryBytes& operator=(EntryBytes&&) = default;
  EntryBytes(const EntryBytes&) = delete;
  EntryBytes& operator=(const EntryBytes&) = delete;

  // The unpacked bytes of `packed`, or nothing with `error` (when given) saying why they cannot be had.
  static std::optional<EntryBytes> unpack(const PackedBytes& packed, std::string* error = nullptr);

 private:
  EntryBytes() = default;
  std::span<const std::uint8_t> view_;
  // The unpacked bytes of a compressed entry: not zeroed first, the unpacking writes every one.
  std::unique_ptr<std::uint8_t[]> owned_;
};

}  // namespace engine
