/*
 * Parses JSON text by recursive descent into a tree of Json values. parse_json starts a Parser on
 * the whole text; value() picks the kind from the next character and calls itself for members and
 * elements, while str() reads strings and checks their bytes. They share the position i, which
 * each moves past what it consumed, and malformed text ends in an exception carrying that
 * position. Lookups in the finished tree return a shared null for anything absent, so they can be
 * chained without checks.
 */
#include "tests/support/json.h"

#include <cstdlib>
#include <stdexcept>

namespace testing_support {
namespace {

// Static, because operator[] returns a reference that must outlive the call.
const Json& null_json() {
  static const Json n;
  return n;
}

// The well-formed UTF-8 sequences of more than one byte, as the UTF-8 standard tables them: the
// range of the first byte, the range of the second, the length; every later byte is 80..BF.
struct Utf8Form {
  unsigned char first_lo, first_hi, second_lo, second_hi;
  std::size_t length;
};
constexpr Utf8Form utf8_forms[] = {
    {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3}, {0xE1, 0xEC, 0x80, 0xBF, 3},
    {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4},
    {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
};

// Bytes of the well-formed sequence at `at` that starts with a byte of 80..FF, 0 when there is none.
std::size_t utf8_form_length(const std::string& t, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(t[at + k]); };
  for (const Utf8Form& f : utf8_forms) {
    if (byte(0) < f.first_lo || byte(0) > f.first_hi) continue;
    // The length is tested before the second byte is read, so a sequence cut off by the end of the
    // text is refused. First-byte ranges do not overlap, so no later row could match.
    if (at + f.length > t.size() || byte(1) < f.second_lo || byte(1) > f.second_hi) return 0;
    for (std::size_t k = 2; k < f.length; ++k)
      if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
    return f.length;
  }
  return 0;
}

struct Parser {
  // Only a reference: the text must outlive the parser.
  const std::string& t;
  std::size_t i = 0;
  void ws() { while (i < t.size() && (t[i] == ' ' || t[i] == '\n' || t[i] == '\r' || t[i] == '\t')) ++i; }
  [[noreturn]] void fail(const char* why) { throw std::runtime_error(std::string("json: ") + why + " at " + std::to_string(i)); }
  // Whitespace is skipped even when the character does not match and the answer is false.
  bool eat(char c) { ws(); if (i < t.size() && t[i] == c) { ++i; return true; } return false; }
  std::string str() {
    if (!eat('"')) fail("string expected");
    std::string out;
    while (i < t.size() && t[i] != '"') {
      char c = t[i++];
      if (c == '\\') {
        if (i >= t.size()) fail("bad escape");
        char e = t[i++];
        switch (e) {
          case 'n': out += '\n'; break;
          case 't': out += '\t'; break;
          case 'r': out += '\r'; break;
          case 'u': {
            // The code point is written out as UTF-8. For 00e9, 0xE9 >> 6 is 3 and the low six
            // bits are 0x29, giving the bytes C3 A9.
            const unsigned cp = unsigned(std::strtoul(t.substr(i, 4).c_str(), nullptr, 16));
            i += 4;
            if (cp < 0x80) out += char(cp);
            else if (cp < 0x800) { out += char(0xC0 | (cp >> 6)); out += char(0x80 | (cp & 0x3F)); }
            else { out += char(0xE0 | (cp >> 12)); out += char(0x80 | ((cp >> 6) & 0x3F)); out += char(0x80 | (cp & 0x3F)); }
            break;
          }
          default: out += e;
        }
      } else if (static_cast<unsigned char>(c) < 0x20) {
        fail("raw control character in a string");
      } else if (static_cast<unsigned char>(c) >= 0x80) {
        const std::size_t n = utf8_form_length(t, i - 1);
        if (n == 0) fail("not UTF-8");
        out.append(t, i - 1, n);
        // i already stands past the first byte, so only n - 1 more are skipped: 2 for a three-byte
        // character.
        i += n - 1;
      } else {
        out += c;
      }
    }
    if (!eat('"')) fail("unterminated string");
    return out;
  }
  Json value() {
    ws();
    Json j;
    if (i >= t.size()) fail("value expected");
    if (t[i] == '{') {
      ++i;
      j.type = Json::Type::object;
      // Tested before the loop, which needs at least one member. After a comma the loop demands
      // another key, so a trailing comma fails.
      if (eat('}')) return j;
      do {
        std::string k = str();
        if (!eat(':')) fail("colon expected");
        // A repeated key keeps its last value.
        j.o[k] = value();
      } while (eat(','));
      if (!eat('}')) fail("} expected");
    } else if (t[i] == '[') {
      ++i;
      j.type = Json::Type::array;
      if (eat(']')) return j;
      do j.a.push_back(value()); while (eat(','));
      if (!eat(']')) fail("] expected");
    } else if (t[i] == '"') {
      j.type = Json::Type::string;
      j.s = str();
    } else if (t.compare(i, 4, "true") == 0) { i += 4; j.type = Json::Type::boolean; j.b = true; }
    else if (t.compare(i, 5, "false") == 0) { i += 5; j.type = Json::Type::boolean; }
    else if (t.compare(i, 4, "null") == 0) { i += 4; }
    else {
      char* end = nullptr;
      j.n = std::strtod(t.c_str() + i, &end);
      // strtod leaves end at the start when it finds no number, which also catches unknown words.
      if (end == t.c_str() + i) fail("number expected");
      i = std::size_t(end - t.c_str());
      j.type = Json::Type::number;
    }
    return j;
  }
};

}  // namespace

const Json& Json::operator[](const std::string& key) const {
  auto it = o.find(key);
  return it == o.end() ? null_json() : it->second;
}
const Json& Json::operator[](std::size_t k) const { return k < a.size() ? a[k] : null_json(); }

Json parse_json(const std::string& text) {
  Parser p{text};
  Json j = p.value();
  p.ws();
  // For "1 2" the value ends at 1, the blank is skipped, and position 2 is short of size 3, so
  // this fails.
  if (p.i != text.size()) p.fail("trailing text");
  return j;
}

}  // namespace testing_support
