#pragma once
// The table of allowed edges between the game's folders (layers.txt beside this file) and the two
// checks made with it: every include line of the source tree, and every library link in the CMake
// files of the game's folders.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layering {

// One line that breaks a rule: "file:line: message".
struct Finding {
  std::string file;  // relative to the source root
  int line = 0;
  std::string message;
};
std::string to_string(const Finding& f);

struct Rules {
  // Folder -> the folders it names as below it ("*" for any).
  std::map<std::string, std::vector<std::string>> layers;
  // Platform headers: exact names, and folders ending in "/".
  std::vector<std::string> platform_headers;
  // A folder or file -> the platform headers it may include ("*" for all).
  std::map<std::string, std::vector<std::string>> platform_users;
  // Libraries built outside their layer's folder -> that layer.
  std::map<std::string, std::string> targets;

  // The layer a path below the source root belongs to: the longest layer folder holding it, or "".
  std::string layer_of(const std::string& path) const;
  // Whether files of layer `from` may include those of layer `to` (following the table down).
  bool may_include(const std::string& from, const std::string& to) const;
  // Whether the file `path` may include the platform header `header`.
  bool may_include_platform(const std::string& path, const std::string& header) const;
  bool is_platform_header(const std::string& header) const;
};

// Reads the table; malformed lines and layers named below that the table never defines come back
// as findings of `table_name`.
Rules parse_rules(const std::string& text, const std::string& table_name, std::vector<Finding>& errors);

// Every include line of the C and C++ files under the table's layer folders.
std::vector<Finding> check_includes(const Rules& rules, const std::filesystem::path& root);
// Every target_link_libraries of the CMake files under the game's layer folders (those not "*").
std::vector<Finding> check_links(const Rules& rules, const std::filesystem::path& root);

}  // namespace layering
