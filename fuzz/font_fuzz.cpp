// Fuzz target: a font's bytes loaded, a few glyphs baked and kerned. A font is refused exactly when
// the font check finds a problem; an accepted one draws every glyph asked of it and kerns every pair
// without reading outside its bytes, and its glyphs bake in a bounded time.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/font.h"
#include "engine/render/font_check.h"

namespace {

// The characters the small fuzz fonts map, a blank, one they lack, and a few the input picks.
constexpr char32_t fixed_characters[] = {U'A', U'B', U'C', U' ', U'Z', U'Ж'};
constexpr std::size_t picked_characters = 4;

void require(bool promise_kept) {
  if (!promise_kept) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::set_log_quiet(true);
  const bool safe = engine::font_problem(data, size).empty();
  engine::FontPtr font = engine::Font::load(std::vector<std::uint8_t>(data, data + size), "fuzz");
  require(bool(font) == safe);
  if (!font) return 0;

  std::vector<char32_t> characters(std::begin(fixed_characters), std::end(fixed_characters));
  for (std::size_t i = 0; i < picked_characters && i < size; ++i) characters.push_back(char32_t(data[size - 1 - i]) * 31);
  for (char32_t c : characters) {
    font->has_glyph(c);
    font->glyph(c);
    for (char32_t d : characters) font->kerning(c, d);
  }
  return 0;
}
