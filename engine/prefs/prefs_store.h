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
  // aside to "<path>.damaged-<n>" ("<path>.newer-<n>" when a newer build wrote it; kept, never
  // deleted), and the store starts empty. Temporary files of saves that never finished are cleared.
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

  // Keeps the bound file as it is, renamed to "<path>.<label>-<n>", before its contents are given up:
  // logged as "Preferences store <path> <why>; kept as <name>". False, with nothing done, when no
  // file is bound or there. When it cannot be renamed (a read-only folder) the store never writes
  // over it, and tries again at each save.
  bool set_file_aside(const std::string& label, const std::string& why);

  // Replaces the file by the current contents, atomically: afterwards the file holds either the
  // previous contents or these. A failure (full disk, read-only folder, no file bound) is logged and
  // returns false, leaving the previous file whole. When the file already holds exactly these
  // contents (as read or last written by this store) nothing is written.
  bool write_to_disk();

  const std::vector<PrefsEntry>& entries() const { return entries_; }

 private:
  void set(const std::string& key, std::variant<std::int32_t, std::string> value);
  const PrefsEntry* find(const std::string& key) const;
  bool try_setting_aside();
  void clear_leftovers() const;

  std::string path_;
  std::vector<PrefsEntry> entries_;
  std::unordered_map<std::string, std::size_t> index_;  // key -> position in entries_
  // A file that could not be renamed aside is still at path_; writing would destroy it.
  struct PendingAside {
    std::string label;
    std::string why;
  };
  std::optional<PendingAside> pending_aside_;
  // The bytes the file is known to hold: read by open() or written by write_to_disk().
  std::optional<std::vector<std::uint8_t>> on_disk_;
};

}  // namespace engine
