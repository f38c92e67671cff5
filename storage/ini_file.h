#pragma once
// A key-value table kept in a small INI text file under the game's data folder: one "key=value"
// line per entry in the order the keys were first set, each optionally preceded by a "; comment"
// line. Used instead of the preferences store when an edition keeps its state in files.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class IniFile {
 public:
  struct KeyPair {
    std::string key;
    std::string value;
    std::string comment;  // "" when there is none
  };

  IniFile() = default;
  // An empty table, then load(file).
  explicit IniFile(const std::string& file);

  void init();
  // Reads data folder + "/" + fileName + ".ini". A missing file leaves the table as it was.
  void load(const std::string& fileName);
  // Replaces the file by the whole table at once; on failure the old file stays as it was.
  bool save(const std::string& fileName) const;

  void set(const std::string& key, int value, const std::string& comment = "");
  // Adds the key at the end, or replaces the value and comment of the existing entry in place.
  void set(const std::string& key, const std::string& value, const std::string& comment = "");
  void set(const std::string& key, const char* value, const std::string& comment = "") {
    set(key, std::string(value), comment);
  }

  // The value as a 32-bit decimal integer; `defaultValue` when absent or not such a number.
  int get(const std::string& key, int defaultValue) const;
  std::string get(const std::string& key) const;
  std::string get(const std::string& key, const std::string& defaultValue) const;

  const std::vector<KeyPair>& entries() const { return mKeysList; }

 private:
  std::unordered_map<std::string, std::size_t> mKeysMap;  // key -> position in mKeysList
  std::vector<KeyPair> mKeysList;
};

// Parses a 32-bit signed decimal integer with optional white space around it and an optional sign.
std::optional<int> parse_int32(std::string_view text);
