/*
 * Routes each read and write of a stored value to one of two backends, asking backend() on every
 * call. With INI files, writes go to Config::ini_s and reads come from Config::ini_l; otherwise
 * both use the one prefs() store.
 */
#include "storage/stored_values.h"

#include <optional>

#include "engine/core/log.h"
#include "switches/setgg.h"
#include "storage/config.h"

namespace l {
namespace {
// Empty until use_backend is called; while it is, backend() follows the build switch.
std::optional<Backend>& chosen_backend() {
  static std::optional<Backend> chosen;
  return chosen;
}
bool in_files() { return backend() == Backend::ini_files; }

void log_wrong_type(const std::string& name, const char* found, const char* wanted, const std::string& replacement) {
  engine::log_line("Stored value " + name + " is " + found + " where " + wanted + " belongs; using " + replacement);
}
}  // namespace

engine::PrefsStore& prefs() {
  static engine::PrefsStore store;
  return store;
}

void open_prefs(const std::string& data_dir) { prefs().open(data_dir + "/" + kPrefsFileName); }

Backend backend() {
  return chosen_backend().value_or(setgg::SAVED_STATES() ? Backend::ini_files : Backend::prefs_store);
}

void use_backend(Backend backend) { chosen_backend() = backend; }

void save_int(const std::string& name, int val) {
  if (in_files()) {
    Config::ini_s.set(name, val);
  } else {
    prefs().set_int(name, val);
  }
}

void save_string(const std::string& name, const std::string& val) {
  if (in_files()) {
    Config::ini_s.set(name, val);
  } else {
    prefs().set_string(name, val);
  }
}

int load_int(const std::string& name, int intdef) {
  if (in_files()) return Config::ini_l.get(name, intdef);
  if (auto stored = prefs().get_int(name)) return *stored;
  // Reached only when no integer was found: a key that exists then holds text and is logged, while
  // an absent key gives the default silently.
  if (prefs().has(name)) log_wrong_type(name, "text", "a number", std::to_string(intdef));
  return intdef;
}

std::string load_str(const std::string& name, const std::string& strdef) {
  if (in_files()) return Config::ini_l.get(name, strdef);
  if (const std::string* stored = prefs().get_string(name)) return *stored;
  if (prefs().has(name)) log_wrong_type(name, "a number", "text", "\"" + strdef + "\"");
  return strdef;
}

bool has_int(const std::string& name) {
  // An entry with an empty value counts as not stored, since get returns "" for an absent key too.
  if (in_files()) return !Config::ini_l.get(name).empty();
  return prefs().has(name);
}

}  // namespace l
