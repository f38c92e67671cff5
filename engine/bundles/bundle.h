#pragma once
// An asset bundle over a file's bytes (engine/files/file_bytes.h): a list of named entries, each a
// kind and its stored bytes (raw or compressed). parse() checks the entire file before anything can
// be looked up, so a damaged or foreign bundle is refused with a reason instead of being half-read.
// An entry's stored bytes are checked against their checksum, and a compressed entry's frame against
// its table, when the entry is first found (so a bundle opens without reading all of it): a damaged
// entry is then missing, with one log line. Readers take its unpacked bytes with unpack_entry()
// (all at once) or an EntryStream (a few at a time). Layout: bundle_format.h.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundles/bundle_format.h"
#include "engine/bundles/entry_bytes.h"
#include "engine/bundles/packed_bytes.h"
#include "engine/files/file_bytes.h"

namespace engine {

class Bundle {
 public:
  struct Entry {
    std::string name;                   // e.g. "menu.pak/menub"
    EntryKind kind = EntryKind::text;
    PackedBytes stored;                 // inside the bundle's own buffer
    std::optional<std::uint32_t> checksum;  // CRC-32C of the stored bytes; none in a version 1 bundle
  };

  // The bundle in `bytes`, or nothing when they are not a valid bundle; then `error` (when given)
  // says why, in words fit for "bundle <name> rejected: <reason>".
  static std::optional<Bundle> parse(std::shared_ptr<const FileBytes> bytes, std::string* error = nullptr);
  static std::optional<Bundle> parse(std::vector<std::uint8_t> bytes, std::string* error = nullptr) {
    return parse(FileBytes::own(std::move(bytes)), error);
  }

  // Why an entry's stored bytes cannot be unpacked, judged without unpacking them: they do not match
  // their checksum, or their frame does not match the table (or cannot be read in this build).
  static std::optional<std::string> stored_problem(const Entry& entry);

  // Moving keeps the entries' spans valid (the bytes are shared, not copied); copying is not needed.
  Bundle(Bundle&&) = default;
  Bundle& operator=(Bundle&&) = default;
  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;

  // The entry of exactly this name, or null (also when its bytes are damaged).
  const Entry* find(std::string_view name) const;
  // Every entry, in the order they are stored, unchecked.
  const std::vector<Entry>& entries() const { return entries_; }
  std::vector<std::string_view> names() const;
  // The bytes the entries' spans point into: holding them keeps those spans valid.
  const std::shared_ptr<const FileBytes>& file() const { return storage_; }

 private:
  Bundle() = default;
  bool intact(std::size_t index) const;  // checks the entry's bytes on the first call
  enum class Check : std::uint8_t { unchecked, intact, damaged };

  std::shared_ptr<const FileBytes> storage_;
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> by_name_;  // indices into entries_, sorted by name
  std::unique_ptr<std::atomic<Check>[]> checks_;  // one per entry
};

// The unpacked bytes of an entry that find() gave, or nothing (logged with the entry's name) when
// its stored bytes cannot be unpacked; then the entry is to be taken as missing.
std::optional<EntryBytes> unpack_entry(const Bundle::Entry& entry);

}  // namespace engine
