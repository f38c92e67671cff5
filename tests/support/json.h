#pragma once
// A small JSON reader for the program's dumps in tests. It is strict where the dumps could go wrong:
// strings must be UTF-8 with no raw control characters.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

struct Json {
  enum class Type { null, boolean, number, string, array, object } type = Type::null;
  bool b = false;
  double n = 0;
  std::string s;
  std::vector<Json> a;
  std::map<std::string, Json> o;

  const Json& operator[](const std::string& key) const;
  const Json& operator[](std::size_t i) const;
  bool has(const std::string& key) const { return type == Type::object && o.count(key); }
  int as_int() const { return int(n); }
};

// Throws std::runtime_error on malformed text.
Json parse_json(const std::string& text);

}  // namespace testing_support
