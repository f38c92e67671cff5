#pragma once
// The key-value preferences store: 32-bit integers and strings under string keys, held in memory and
// written to one file on request. Keys keep the order in which they were first set, which is the
// order of the file, so the same sequence of settings always gives the same bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/prefs/store_format.h"

namespace engine {

class PrefsStore {
 public:
  // A store held in memory only, until open() binds it to a file.
  PrefsStore() = default;

  // Binds the store to the file at `path` and reads it. A missing file gives an empty store (a fresh
  // install). A file that cannot be read or is not a store written by this format is logged, renamed
  // aside to "<path>.damaged-<n>" (kept, never deleted), and the store starts empty.
  void open(std::string path);
  const std::string& path() const { return path_; }

  bool has(const std::string& key) const { return index_.count(key) != 0; }
  // The value under `key` when it exists and has that type.
  std::optional<std::int32_t> get_int(const std::string& key) const;
  const std::string* get_string(const std::string& key) const;

  // Setting an existing key replaces its value (and type) and keeps its place.
  void set_int(const std::string& key, std::int32_t value);
  void set_string(const std::string& key, std::string value);
  void delete_all();

  // Replaces the file by the current contents, atomically: afterwards the file holds either the
  // previous contents or these. A failure (full disk, read-only folder, no file bound) is logged and
  // returns false, leaving the previous file whole. When the file already holds exactly these
  // contents (as read or last written by this store) nothing is written.
  bool write_to_disk();

  const std::vector<PrefsEntry>& entries() const { return entries_; }

 private:
  void set(const std::string& key, std::variant<std::int32_t, std::string> value);
  const PrefsEntry* find(const std::string& key) const;
  bool set_damaged_file_aside(const std::string& why);

  std::string path_;
  std::vector<PrefsEntry> entries_;
  std::unordered_map<std::string, std::size_t> index_;  // key -> position in entries_
  // An unusable file that could not be renamed aside is still at path_; writing would destroy it.
  bool unusable_file_in_place_ = false;
  // The bytes the file is known to hold: read by open() or written by write_to_disk().
  std::optional<std::vector<std::uint8_t>> on_disk_;
};

}  // namespace engine
