#include "engine/bundles/entry_name.h"

#include <cstdint>
#include <iterator>

#include "engine/bundles/bundle_format.h"

namespace engine {
namespace {

constexpr char32_t max_code_point = 0x10FFFF;
constexpr char32_t first_surrogate = 0xD800;
constexpr char32_t last_surrogate = 0xDFFF;
constexpr char32_t delete_char = 0x7F;
constexpr char32_t first_printable = 0x20;

// The four UTF-8 sequence shapes, by length: the lead byte's marker bits, its payload bits, and the
// smallest code point that needs that length (anything smaller is an overlong form).
struct SequenceShape {
  std::uint8_t marker_mask;
  std::uint8_t marker;
  std::uint8_t payload_mask;
  char32_t smallest;
};
constexpr SequenceShape shapes[] = {
    {0x80, 0x00, 0x7F, 0x0},      // 0xxxxxxx
    {0xE0, 0xC0, 0x1F, 0x80},     // 110xxxxx 10xxxxxx
    {0xF0, 0xE0, 0x0F, 0x800},    // 1110xxxx 10xxxxxx x2
    {0xF8, 0xF0, 0x07, 0x10000},  // 11110xxx 10xxxxxx x3
};
constexpr std::uint8_t continuation_mask = 0xC0;
constexpr std::uint8_t continuation_marker = 0x80;
constexpr std::uint8_t continuation_payload = 0x3F;
constexpr int continuation_bits = 6;

// Decodes one code point at `pos`, advancing it; false on any malformed sequence.
bool next_code_point(std::string_view s, std::size_t& pos, char32_t& out) {
  const auto lead = std::uint8_t(s[pos]);
  std::size_t length = 0;
  while (length < std::size(shapes) && (lead & shapes[length].marker_mask) != shapes[length].marker) ++length;
  if (length == std::size(shapes)) return false;
  const SequenceShape& shape = shapes[length++];
  if (length > s.size() - pos) return false;
  char32_t cp = lead & shape.payload_mask;
  for (std::size_t i = 1; i < length; ++i) {
    const auto cont = std::uint8_t(s[pos + i]);
    if ((cont & continuation_mask) != continuation_marker) return false;
    cp = (cp << continuation_bits) | (cont & continuation_payload);
  }
  if (cp < shape.smallest || cp > max_code_point || (cp >= first_surrogate && cp <= last_surrogate)) return false;
  pos += length;
  out = cp;
  return true;
}

}  // namespace

std::optional<std::string> entry_name_problem(std::string_view name) {
  if (name.empty()) return "empty name";
  if (name.size() > bundle_format::max_name_size)
    return "name of " + std::to_string(name.size()) + " bytes (at most " + std::to_string(bundle_format::max_name_size) + ")";
  for (std::size_t pos = 0; pos < name.size();) {
    char32_t cp = 0;
    if (!next_code_point(name, pos, cp)) return "name is not valid UTF-8";
    if (cp == 0) return "name contains a NUL byte";
    if (cp < first_printable || cp == delete_char) return "name contains a control character";
  }
  return std::nullopt;
}

}  // namespace engine
