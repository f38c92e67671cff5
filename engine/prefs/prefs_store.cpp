/*
 * Keeps preferences in memory as a list of entries plus an index from key to list position, and
 * loads or saves them as one whole file. open() fills both, the getters and setters work on memory
 * alone, and write_to_disk() encodes everything again. A file that cannot be used is moved aside
 * rather than overwritten, and until that succeeds nothing is saved. on_disk_ remembers the file's
 * known content so that an unchanged store is not written again.
 */
#include "engine/prefs/prefs_store.h"

#include "engine/core/log.h"
#include "engine/files/files.h"

namespace engine {

// Clears all that belonged to an earlier path before reading, so each early return leaves an empty
// store that can be used.
void PrefsStore::open(std::string path) {
  path_ = std::move(path);
  delete_all();
  pending_aside_.reset();
  on_disk_.reset();
  clear_leftovers();
  if (!files::exists(path_)) return;

  std::string error;
  auto bytes = files::read_file(path_, error);
  if (!bytes) {
    set_file_aside("damaged", "is unusable (" + error + ")");
    return;
  }
  auto decoded = store_format::decode(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
  if (!decoded.ok) {
    set_file_aside(decoded.newer ? "newer" : "damaged", "is unusable (" + decoded.error + ")");
    return;
  }
  entries_ = std::move(decoded.entries);
  on_disk_.emplace(bytes->begin(), bytes->end());
  index_.reserve(entries_.size());
  // emplace keeps the first position if a key occurs twice, so lookups find the earlier entry.
  for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].key, i);
}

void PrefsStore::clear_leftovers() const {
  const auto leftovers = files::clear_leftover_temporaries(path_);
  if (leftovers.cleared == 0 && leftovers.skipped == 0) return;
  log_line("Preferences store " + path_ + ": cleared " + std::to_string(leftovers.cleared) +
           " temporary file(s) of unfinished saves, passed over " + std::to_string(leftovers.skipped) +
           " folder(s) of such a name");
}

// Returns whether there was a file to deal with, not whether the move worked. The request is
// recorded before the attempt, so a failed one stays pending for write_to_disk().
bool PrefsStore::set_file_aside(const std::string& label, const std::string& why) {
  on_disk_.reset();
  if (path_.empty() || !files::exists(path_)) return false;
  pending_aside_ = PendingAside{label, why};
  try_setting_aside();
  return true;
}

// Needs pending_aside_ to be set, and clears it only once the file has moved.
bool PrefsStore::try_setting_aside() {
  std::string error;
  if (auto aside = files::move_aside(path_, pending_aside_->label, error)) {
    log_line("Preferences store " + path_ + " " + pending_aside_->why + "; kept as " + *aside + ", starting afresh");
    pending_aside_.reset();
    return true;
  }
  log_once("prefs-aside:" + path_, "Preferences store " + path_ + " " + pending_aside_->why +
                                       " and could not be set aside (" + error +
                                       "); starting afresh without overwriting it");
  return false;
}

// The result points into entries_, so do not keep it across set(), delete_all() or open().
const PrefsEntry* PrefsStore::find(const std::string& key) const {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &entries_[it->second];
}

// A key that holds a string gives the same empty answer as a missing key.
std::optional<std::int32_t> PrefsStore::get_int(const std::string& key) const {
  const PrefsEntry* e = find(key);
  if (!e) return std::nullopt;
  if (const auto* number = std::get_if<std::int32_t>(&e->value)) return *number;
  return std::nullopt;
}

const std::string* PrefsStore::get_string(const std::string& key) const {
  const PrefsEntry* e = find(key);
  return e ? std::get_if<std::string>(&e->value) : nullptr;
}

void PrefsStore::set(const std::string& key, std::variant<std::int32_t, std::string> value) {
  // The current size is the position the new entry is about to take: with three entries, a new key
  // maps to 3. A known key keeps its position, though its value may change type.
  auto [it, added] = index_.try_emplace(key, entries_.size());
  if (added) {
    entries_.push_back(PrefsEntry{key, std::move(value)});
  } else {
    entries_[it->second].value = std::move(value);
  }
}

void PrefsStore::set_int(const std::string& key, std::int32_t value) { set(key, value); }

void PrefsStore::set_string(const std::string& key, std::string value) { set(key, std::move(value)); }

// Empties memory only; the file keeps its content until the next write_to_disk().
void PrefsStore::delete_all() {
  entries_.clear();
  index_.clear();
}

bool PrefsStore::write_to_disk() {
  if (path_.empty()) {
    log_line("Preferences store has no file to be written to");
    return false;
  }
  // The unusable file still sits at path_, so saving now would destroy it; each save retries the
  // move first.
  if (pending_aside_ && !try_setting_aside()) return false;
  auto bytes = store_format::encode(entries_);
  // Saving what the file already holds would only wear the disk (and cost two flushes).
  if (on_disk_ && *on_disk_ == bytes && files::exists(path_)) return true;
  std::string error;
  if (!files::write_file_atomic(path_, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                error)) {
    log_once("prefs-save:" + path_, "Impossible to save the preferences store: " + error);
    // After a failed write the file's content is no longer taken as known, so the next save writes
    // instead of comparing.
    on_disk_.reset();
    return false;
  }
  on_disk_ = std::move(bytes);
  return true;
}

}  // namespace engine
