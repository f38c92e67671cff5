#include "engine/json/json_writer.h"

#include <cmath>
#include <cstdio>

#include "engine/render/utf8.h"

namespace engine {

namespace {

void escape_byte(unsigned char c, std::string& out) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\u%04x", c);
  out += buf;
}

}  // namespace

// JSON text is UTF-8. A byte that is not part of a well-formed UTF-8 sequence (a damaged or
// foreign string in the store) is written as the character of the same number, \u0080..\u00ff,
// so the dump stays valid and still shows which byte it was.
std::string JsonWriter::escape(std::string_view s) {
  std::string out = "\"";
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      char32_t ignored = 0;
      const std::size_t n = utf8_sequence_length(s, i, ignored);
      if (n == 0) {
        escape_byte(c, out);
      } else {
        out.append(s.substr(i, n));
        i += n - 1;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          escape_byte(c, out);
        } else {
          out += char(c);
        }
    }
  }
  return out + "\"";
}

void JsonWriter::separate() {
  if (after_key_) { after_key_ = false; return; }
  if (!first_.empty()) {
    if (!first_.back()) out_ += ',';
    first_.back() = false;
  }
}

JsonWriter& JsonWriter::begin_object() { separate(); out_ += '{'; first_.push_back(true); return *this; }
JsonWriter& JsonWriter::end_object() { out_ += '}'; first_.pop_back(); return *this; }
JsonWriter& JsonWriter::begin_array() { separate(); out_ += '['; first_.push_back(true); return *this; }
JsonWriter& JsonWriter::end_array() { out_ += ']'; first_.pop_back(); return *this; }
JsonWriter& JsonWriter::key(std::string_view k) { separate(); out_ += escape(k); out_ += ':'; after_key_ = true; return *this; }
JsonWriter& JsonWriter::value(std::string_view s) { separate(); out_ += escape(s); return *this; }
JsonWriter& JsonWriter::value(double d) {
  separate();
  if (!std::isfinite(d)) { out_ += "null"; return *this; }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", d);
  out_ += buf;
  return *this;
}
JsonWriter& JsonWriter::value(std::int64_t i) { separate(); out_ += std::to_string(i); return *this; }
JsonWriter& JsonWriter::value(bool b) { separate(); out_ += b ? "true" : "false"; return *this; }
JsonWriter& JsonWriter::null() { separate(); out_ += "null"; return *this; }
JsonWriter& JsonWriter::newline() { out_ += '\n'; return *this; }

}  // namespace engine
