/*
 * Reads and writes key=value text files through an in-memory table. The entries stand in a vector
 * in the order they were first set, and a hash map gives each key's position there, so both must
 * change together. load refills the table through set, and save writes the vector out as one text.
 * Values are kept as text; the integer getter parses on each call and falls back to its default.
 */
#include "storage/ini_file.h"

#include <cstdint>
#include <limits>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/files/files.h"

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trim(std::string_view text) {
  auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  auto last = text.find_last_not_of(kWhiteSpace);
  return text.substr(first, last - first + 1);
}

std::string ini_path(const std::string& fileName) {
  const std::string& folder = engine::device().data_dir;
  return (folder.empty() ? "" : folder + "/") + fileName + ".ini";
}

void log_failure(const std::string& what, const std::string& fileName, const std::string& error) {
  engine::log_line(what + fileName + ".ini");
  engine::log_line("warning: " + error);
}

}  // namespace

std::optional<int> parse_int32(std::string_view text) {
  text = trim(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  // The negative range reaches one further: -2147483648 is accepted, 2147483648 is not. 64 bits
  // are needed to hold that magnitude before the sign goes on.
  const std::int64_t limit = negative ? -std::int64_t(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
  std::int64_t magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    // Checking after each digit keeps the magnitude small, so the next multiplication by 10 cannot
    // overflow however long the text is.
    if (magnitude > limit) return std::nullopt;
  }
  return int(negative ? -magnitude : magnitude);
}

IniFile::IniFile(const std::string& file) { load(file); }

void IniFile::init() {
  mKeysMap.clear();
  mKeysList.clear();
}

void IniFile::load(const std::string& fileName) {
  const std::string path = ini_path(fileName);
  if (!engine::files::exists(path)) return;
  // Clearing comes after the existence check, so a missing file keeps the old entries, while one
  // that exists but cannot be read leaves the table empty.
  init();
  std::string error;
  auto text = engine::files::read_file(path, error);
  if (!text) {
    log_failure("Impossible to open file: ", fileName, error);
    return;
  }
  std::string_view body = *text;
  if (body.substr(0, kByteOrderMark.size()) == kByteOrderMark) body.remove_prefix(kByteOrderMark.size());
  std::string comment;
  for (const std::string& line : engine::files::split_lines(body)) {
    if (!line.empty() && line[0] == ';') {
      // Held until the next entry takes it; of several comment lines in a row the last wins.
      // Trimming removes the space that save puts after the semicolon.
      comment = std::string(trim(std::string_view(line).substr(1)));
      continue;
    }
    // Only the first equals sign splits: "a=b=c" gives key "a" and value "b=c".
    auto equals = line.find('=');
    if (equals == std::string::npos || equals == 0) continue;
    set(line.substr(0, equals), line.substr(equals + 1), comment);
    comment.clear();
  }
}

bool IniFile::save(const std::string& fileName) const {
  std::string text;
  for (const KeyPair& entry : mKeysList) {
    if (!entry.comment.empty()) text += "; " + entry.comment + "\n";
    text += entry.key + "=" + entry.value + "\n";
  }
  std::string error;
  if (!engine::files::write_file_atomic(ini_path(fileName), text, error)) {
    // Saves are tried every second: a folder that stays unwritable is told of once.
    if (engine::log_once("ini-save:" + fileName, "Impossible to save file: " + fileName + ".ini"))
      engine::log_line("warning: " + error);
    return false;
  }
  return true;
}

void IniFile::set(const std::string& key, int value, const std::string& comment) {
  set(key, std::to_string(value), comment);
}

void IniFile::set(const std::string& key, const std::string& value, const std::string& comment) {
  // The size before the push is the new entry's index. A repeated key keeps its first index, so
  // the order in the file does not change.
  auto [it, added] = mKeysMap.try_emplace(key, mKeysList.size());
  if (added) {
    mKeysList.push_back(KeyPair{key, value, comment});
  } else {
    mKeysList[it->second].value = value;
    mKeysList[it->second].comment = comment;
  }
}

int IniFile::get(const std::string& key, int defaultValue) const {
  auto it = mKeysMap.find(key);
  if (it == mKeysMap.end()) return defaultValue;
  return parse_int32(mKeysList[it->second].value).value_or(defaultValue);
}

std::string IniFile::get(const std::string& key) const { return get(key, std::string()); }

std::string IniFile::get(const std::string& key, const std::string& defaultValue) const {
  auto it = mKeysMap.find(key);
  return it == mKeysMap.end() ? defaultValue : mKeysList[it->second].value;
}
