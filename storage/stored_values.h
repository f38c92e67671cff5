#pragma once
// The five functions through which every value the game keeps between runs is written and read.
// Behind them stands either the program's preferences store (this edition) or, for editions that
// keep their state in INI files, the reader and writer tables of the configuration
// (Config::ini_l and Config::ini_s).
#include <string>

#include "engine/prefs/prefs_store.h"

namespace l {

inline constexpr const char* kPrefsFileName = "preferences.store";

// The preferences store of the running program: in memory only until open_prefs binds it.
engine::PrefsStore& prefs();
// Binds prefs() to the file kPrefsFileName in `data_dir` and reads it.
void open_prefs(const std::string& data_dir);

enum class Backend { prefs_store, ini_files };
// setgg::SAVED_STATES() chooses, unless use_backend() chose otherwise.
Backend backend();
void use_backend(Backend backend);

void save_int(const std::string& name, int val);
void save_string(const std::string& name, const std::string& val);
// The stored integer, or `intdef` when the key is absent or holds a string.
int load_int(const std::string& name, int intdef);
// The stored string, or `strdef` when the key is absent or holds an integer.
std::string load_str(const std::string& name, const std::string& strdef);
// Whether the key is stored (with a value of either type; in INI files: a non-empty value).
bool has_int(const std::string& name);

}  // namespace l
