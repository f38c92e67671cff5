#include "storage/stored_values.h"

#include <optional>

#include "switches/setgg.h"
#include "storage/config.h"

namespace l {
namespace {
std::optional<Backend>& chosen_backend() {
  static std::optional<Backend> chosen;
  return chosen;
}
bool in_files() { return backend() == Backend::ini_files; }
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
  return prefs().get_int(name).value_or(intdef);
}

std::string load_str(const std::string& name, const std::string& strdef) {
  if (in_files()) return Config::ini_l.get(name, strdef);
  const std::string* stored = prefs().get_string(name);
  return stored ? *stored : strdef;
}

bool has_int(const std::string& name) {
  if (in_files()) return !Config::ini_l.get(name).empty();
  return prefs().has(name);
}

}  // namespace l
