/*
 * Reads a table of which source folders may depend on which, and checks a source tree against it,
 * returning the breaches as findings. parse_rules comes first: the Rules it fills go to
 * check_includes, which judges the include lines of C and C++ sources, and to check_links, which
 * judges library links in CMake files. Both map each end of an edge to its layer and ask
 * may_include, which follows the table downwards. Files are sorted and layers sit in ordered
 * containers, so the findings come in a stable order.
 */
#include "tests/layering/include_rules.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace layering {

namespace {

constexpr const char* any = "*";

// The slash test keeps engine/host from holding engine/hosted/a.h. Equality counts too, which lets
// a platform-user entry name a single file.
bool holds(const std::string& folder, const std::string& path) {
  return path == folder || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                            path[folder.size()] == '/');
}

// A trailing slash makes the pattern a folder prefix: "GL/" matches "GL/gl.h", while "GL/gl.h"
// matches just itself.
bool header_matches(const std::string& pattern, const std::string& header) {
  if (pattern == any) return true;
  if (!pattern.empty() && pattern.back() == '/') return header.compare(0, pattern.size(), pattern) == 0;
  return header == pattern;
}

std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Gives forward slashes on every platform, so that the result can be compared with the table's
// folders. The step is textual and does not touch the disk.
std::string path_below(const fs::path& p, const fs::path& root) { return p.lexically_relative(root).generic_string(); }

bool is_source(const fs::path& p) {
  static const std::set<std::string> endings = {".h", ".hpp", ".c", ".cc", ".cpp", ".inc"};
  return endings.count(p.extension().string()) > 0;
}

// The files below `dir` that `keep` accepts, in a stable order; folders of downloaded packages
// (node_modules) are not ours and are left out.
std::vector<fs::path> files_below(const fs::path& dir, const std::function<bool(const fs::path&)>& keep) {
  std::vector<fs::path> out;
  // A folder in the table need not exist on disk; the iterator below would throw on a missing one.
  if (!fs::is_directory(dir)) return out;
  for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator(); ++it) {
    if (it->is_directory() && it->path().filename() == "node_modules") {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file() && keep(it->path())) out.push_back(it->path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The top folders that hold a layer: the ones to scan.
std::set<std::string> top_folders(const Rules& rules) {
  std::set<std::string> tops;
  // engine and engine/host both give engine, and the set keeps it once, so no file is scanned
  // twice.
  for (const auto& [folder, below] : rules.layers) tops.insert(folder.substr(0, folder.find('/')));
  return tops;
}

std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& w : v) s += (s.empty() ? "" : " ") + w;
  return s.empty() ? "nothing else" : s;
}

}  // namespace

std::string to_string(const Finding& f) { return f.file + ":" + std::to_string(f.line) + ": " + f.message; }

std::string Rules::layer_of(const std::string& path) const {
  // With layers engine and engine/host, engine/host/web/a.h is held by both and goes to
  // engine/host, the longer name, whatever the map's order.
  std::string best;
  for (const auto& [folder, below] : layers)
    if (holds(folder, path) && folder.size() > best.size()) best = folder;
  return best;
}

bool Rules::may_include(const std::string& from, const std::string& to) const {
  // Walks the table depth first; `seen` keeps a cycle from looping forever. A layer may include
  // itself, and reaching a layer that lists "*" allows everything, so standing on such a layer
  // passes that freedom on.
  std::set<std::string> seen;
  std::vector<std::string> open = {from};
  while (!open.empty()) {
    const std::string at = open.back();
    open.pop_back();
    if (at == to) return true;
    if (!seen.insert(at).second) continue;
    const auto it = layers.find(at);
    if (it == layers.end()) continue;
    for (const auto& b : it->second) {
      if (b == any) return true;
      open.push_back(b);
    }
  }
  return false;
}

bool Rules::is_platform_header(const std::string& header) const {
  return std::any_of(platform_headers.begin(), platform_headers.end(),
                     [&](const std::string& p) { return header_matches(p, header); });
}

bool Rules::may_include_platform(const std::string& path, const std::string& header) const {
  // Permissions add up: when a matching entry does not list the header the search goes on, so a
  // file may be allowed by its folder's entry or by its own.
  for (const auto& [user, headers] : platform_users) {
    if (!holds(user, path)) continue;
    for (const auto& h : headers)
      if (header_matches(h, header)) return true;
  }
  return false;
}

Rules parse_rules(const std::string& text, const std::string& table_name, std::vector<Finding>& errors) {
  Rules rules;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  // Names used as lower layers wait here with their line numbers until the table is read, so a
  // layer may be named before the line that defines it.
  std::vector<std::pair<int, std::string>> named_below;
  while (std::getline(in, line)) {
    ++number;
    line = line.substr(0, line.find('#'));
    const std::vector<std::string> w = words(line);
    if (w.empty()) continue;
    const std::string& kind = w[0];
    const auto colon = line.find(':');
    auto fail = [&](const std::string& why) { errors.push_back({table_name, number, why}); };
    if (kind == "platform") {
      if (w.size() < 2) fail("a platform line names no header");
      rules.platform_headers.insert(rules.platform_headers.end(), w.begin() + 1, w.end());
      continue;
    }
    if (kind != "layer" && kind != "platform-user" && kind != "target") {
      fail("unknown kind of line \"" + kind + "\"");
      continue;
    }
    const std::vector<std::string> head = words(line.substr(0, colon));
    if (colon == std::string::npos || head.size() != 2) {
      fail("expected \"" + kind + " NAME: ...\"");
      continue;
    }
    const std::vector<std::string> rest = words(line.substr(colon + 1));
    if (kind == "layer") {
      if (rules.layers.count(head[1])) fail("layer " + head[1] + " is defined twice");
      // After a duplicate the later line replaces the earlier one. An empty list is valid: the
      // layer stands on nothing else.
      rules.layers[head[1]] = rest;
      for (const auto& b : rest)
        if (b != any) named_below.push_back({number, b});
    } else if (kind == "platform-user") {
      if (rest.empty()) fail("platform-user " + head[1] + " names no header");
      rules.platform_users[head[1]] = rest;
    } else {
      if (rest.size() != 1) fail("target " + head[1] + " must name one layer");
      else rules.targets[head[1]] = rest[0];
    }
  }
  for (const auto& [n, below] : named_below)
    if (!rules.layers.count(below)) errors.push_back({table_name, n, "layer " + below + " is not in the table"});
  for (const auto& [target, layer] : rules.targets)
    if (!rules.layers.count(layer)) errors.push_back({table_name, 0, "target " + target + ": no layer " + layer});
  return rules;
}

std::vector<Finding> check_includes(const Rules& rules, const fs::path& root) {
  static const std::regex include_line(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Finding> findings;
  for (const std::string& top : top_folders(rules)) {
    for (const fs::path& file : files_below(root / top, is_source)) {
      const std::string path = path_below(file, root);
      const std::string from = rules.layer_of(path);
      std::istringstream in(read_file(file));
      std::string line;
      int number = 0;
      while (std::getline(in, line)) {
        ++number;
        std::smatch m;
        if (!std::regex_search(line, m, include_line)) continue;
        const std::string target = m[2];
        // Names in angle brackets are judged only against the platform headers, so <vector> passes
        // unless the table lists it.
        if (m[1] == "<") {
          if (rules.is_platform_header(target) && !rules.may_include_platform(path, target))
            findings.push_back({path, number, from + " may not include the platform header <" + target + ">"});
          continue;
        }
        // A quoted name is read from the source root. One relative to the including file, such as
        // "a.h", belongs to no layer and is reported even if that file exists.
        const std::string to = rules.layer_of(target);
        if (to.empty() || !fs::exists(root / target)) {
          findings.push_back({path, number, "\"" + target + "\" is not a path from the source root"});
        } else if (!rules.may_include(from, to)) {
          const auto below = rules.layers.find(from);
          findings.push_back({path, number,
                              from + " may not include " + to + " (\"" + target + "\"); " + from +
                                  " stands on: " + joined(below->second)});
        }
      }
    }
  }
  return findings;
}

std::vector<Finding> check_links(const Rules& rules, const fs::path& root) {
  static const std::regex defines(R"(add_(library|executable)\(\s*([A-Za-z0-9_.-]+))");
  // The second group runs to the first closing parenthesis, across line breaks, so a call spread
  // over several lines is read whole.
  static const std::regex links(R"(target_link_libraries\(\s*([A-Za-z0-9_.-]+)([^)]*)\))");
  struct Link {
    std::string file;
    int line;
    std::string from, to;
  };
  // Entries from the table take precedence: the folder where such a library is defined does not
  // overwrite them.
  std::map<std::string, std::string> layer_of_target = rules.targets;
  // Links are collected first and judged after the loop, since one may name a library that a later
  // folder defines.
  std::vector<Link> found;
  auto is_cmake = [](const fs::path& p) { return p.filename() == "CMakeLists.txt"; };
  for (const auto& [folder, below] : rules.layers) {
    // Libraries of the folders apart are known, so that the game linking one is seen; their own
    // links are theirs.
    const bool apart = std::find(below.begin(), below.end(), any) != below.end();
    for (const fs::path& file : files_below(root / folder, is_cmake)) {
      const std::string path = path_below(file, root);
      // A CMake file of a deeper layer (engine/host under engine) is that layer's.
      if (rules.layer_of(path) != folder) continue;
      const std::string text = read_file(file);
      for (std::sregex_iterator it(text.begin(), text.end(), defines), end; it != end; ++it)
        if (!rules.targets.count((*it)[2])) layer_of_target[(*it)[2]] = folder;
      if (apart) continue;
      for (std::sregex_iterator it(text.begin(), text.end(), links), end; it != end; ++it) {
        // One more than the newlines before the match: the line where the call starts, even if the
        // library is named further down.
        const int line = 1 + int(std::count(text.begin(), text.begin() + it->position(), '\n'));
        for (const std::string& lib : words((*it)[2])) found.push_back({path, line, (*it)[1], lib});
      }
    }
  }
  std::vector<Finding> findings;
  for (const Link& l : found) {
    // Keywords such as PUBLIC were collected along with the libraries; they have no layer and drop
    // out here too.
    const auto from = layer_of_target.find(l.from), to = layer_of_target.find(l.to);
    if (from == layer_of_target.end() || to == layer_of_target.end()) continue;  // not a library of ours
    if (!rules.may_include(from->second, to->second))
      findings.push_back({l.file, l.line,
                          l.from + " (" + from->second + ") may not link " + l.to + " (" + to->second + ")"});
  }
  return findings;
}

}  // namespace layering
