// dots-glyphs FONT.ttf LIST.txt ATLAS.tex TABLE.txt
// Bakes the glyphs of every character in LIST with the game's own font code and writes the atlas
// and the glyph table that the game starts with. The same inputs give the same bytes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/texture_file.h"
#include "engine/render/font.h"
#include "tools/glyphs/char_list.h"

namespace {

// The run-time glyphs need room too: the baked ones may fill at most this share of the atlas's rows.
constexpr double max_baked_share = 0.75;

std::optional<std::vector<std::uint8_t>> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  const std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out.good()) return false;
  }
  std::error_code e;
  std::filesystem::rename(temporary, path, e);
  return !e;
}

int fail(const std::string& why) {
  std::fprintf(stderr, "dots-glyphs: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return fail("usage: dots-glyphs FONT.ttf LIST.txt ATLAS.tex TABLE.txt");
  const std::string font_path = argv[1], list_path = argv[2], atlas_path = argv[3], table_path = argv[4];

  auto ttf = read_file(font_path);
  if (!ttf) return fail("cannot read " + font_path);
  auto list_bytes = read_file(list_path);
  if (!list_bytes) return fail("cannot read " + list_path);
  std::string why;
  auto chars = glyphs::parse_char_list(std::string_view(reinterpret_cast<const char*>(list_bytes->data()), list_bytes->size()), &why);
  if (!chars) return fail(list_path + ": " + why);

  engine::FontPtr font = engine::Font::load(std::move(*ttf), font_path);
  if (!font) return fail(font_path + " is not a TrueType font");
  for (char32_t c : *chars) {
    if (!font->has_glyph(c)) return fail(list_path + ": the font has no glyph for U+" + std::to_string(unsigned(c)));
    font->glyph(c);
  }

  const engine::GlyphTable table = font->glyph_table();
  const int used_rows = table.shelf_y + table.shelf_height;
  if (used_rows > int(max_baked_share * table.atlas_height))
    return fail("the glyphs fill " + std::to_string(used_rows) + " of the atlas's " + std::to_string(table.atlas_height) +
                " rows, too few are left for the others");
  const std::string text = engine::write_glyph_table(table);
  if (!write_file(atlas_path, engine::encode_texture(font->atlas()->data)) ||
      !write_file(table_path, std::vector<std::uint8_t>(text.begin(), text.end())))
    return fail("cannot write " + atlas_path + " or " + table_path);
  std::printf("dots-glyphs: %zu glyphs in %d of %d rows\n", chars->size(), used_rows, table.atlas_height);
  return 0;
}
