#pragma once
// A small streaming JSON writer: objects, arrays, strings, numbers, booleans.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonWriter {
 public:
  JsonWriter& begin_object();
  JsonWriter& end_object();
  JsonWriter& begin_array();
  JsonWriter& end_array();
  JsonWriter& key(std::string_view k);
  JsonWriter& value(std::string_view s);
  JsonWriter& value(const char* s) { return value(std::string_view(s)); }
  JsonWriter& value(double d);  // non-finite numbers are written as null
  JsonWriter& value(std::int64_t i);
  JsonWriter& value(int i) { return value(std::int64_t(i)); }
  JsonWriter& value(bool b);
  JsonWriter& null();
  // A line break between the elements of the current array, so big dumps stay readable.
  JsonWriter& newline();
  const std::string& str() const { return out_; }

  static std::string escape(std::string_view s);

 private:
  void separate();
  std::string out_;
  std::vector<bool> first_;  // per open container: no element yet
  bool after_key_ = false;
};

}  // namespace engine
