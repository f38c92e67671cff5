/*
 * Turns arbitrary bytes into one quoted ASCII line; the limit counts input bytes, so 80 escaped
 * ones give up to 325 characters with quotes and dots.
 */
#include "program/quoted_text.h"

#include <cstdio>

namespace program {
namespace {

constexpr unsigned char first_printable = 0x20, last_printable = 0x7E;

}  // namespace

std::string quoted(std::string_view text) {
  std::string out = "'";
  const std::string_view shown = text.substr(0, quoted_text_limit);
  // Unsigned, so byte 0xE9 stays 233 where plain char is signed.
  for (const unsigned char c : shown) {
    if (c == '\'' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c >= first_printable && c <= last_printable) {
      out += char(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  out += '\'';
  if (shown.size() < text.size()) out += "...";
  return out;
}

}  // namespace program
