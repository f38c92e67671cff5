#include "storage/stored_version.h"

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "storage/config.h"
#include "storage/stored_values.h"

namespace stored {
namespace {

constexpr const char* kVersionKey = "version";
// The version a store without one is taken to have: its contents are discarded at load.
constexpr int kUnversioned = 1;

struct Refusal {
  const char* aside_label;  // how the copy kept beside the store is named
  std::string why;
};

std::optional<Refusal> judge(std::optional<int> version, bool present) {
  if (!present) return Refusal{"old", "holds no format version (an older format)"};
  if (!version) return Refusal{"damaged", "holds a format version that is not a number"};
  const std::string number = std::to_string(*version);
  if (*version == kUnversioned) return Refusal{"old", "holds the older format version " + number};
  if (*version > Config::const_version)
    return Refusal{"newer", "was written by a newer build (format version " + number + "); it is not changed"};
  if (*version != Config::const_version)
    engine::log_line("Stored version=" + number + " is not one the game wrote; its keys are read as the current format");
  return std::nullopt;
}

void give_up(const Refusal& refusal) {
  engine::PrefsStore& store = l::prefs();
  if (store.entries().empty()) return;
  if (!store.set_file_aside(refusal.aside_label, refusal.why))
    engine::log_line("Preferences store " + refusal.why + "; emptied");
  store.delete_all();
}

}  // namespace

void give_up_unreadable_versions() {
  if (l::backend() == l::Backend::ini_files) {
    // Editions keeping their state in files read the version from there; the store is wiped all the same.
    if (l::load_int(kVersionKey, kUnversioned) == kUnversioned) give_up(*judge(kUnversioned, true));
    return;
  }
  const engine::PrefsStore& store = l::prefs();
  if (auto refusal = judge(store.get_int(kVersionKey), store.has(kVersionKey))) give_up(*refusal);
}

}  // namespace stored
