// Glyphs baked ahead of time: they equal the glyphs baked at run time, the others are still baked
// into the atlas's free space, and a table that does not fit the font is refused safely.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/texture_file.h"
#include "engine/core/log.h"
#include "engine/render/font.h"
#include "engine/render/glyph_table.h"
#include "tests/render/font_fixture.h"
#include "tests/support/tiny_font.h"

namespace {
using namespace engine;

// A small set like the build's: digits, a blank, Latin and Cyrillic capitals and smalls.
constexpr char32_t prebaked_set[] = {U'0', U'7', U' ', U'A', U'g', U'Ж', U'ё', U'?'};

struct Prebake {
  std::vector<std::uint8_t> ttf;
  GlyphTable table;
  TextureData atlas;
};

// The set baked by one font, as the build writes it.
const Prebake& prebake() {
  static const Prebake p = [] {
    Prebake out;
    out.ttf = render_test::read_file(render_test::andika_path);
    FontPtr font = Font::load(out.ttf, "build");
    if (!font) return Prebake{};
    for (char32_t c : prebaked_set) font->glyph(c);
    out.table = font->glyph_table();
    out.atlas = font->atlas()->data;
    return out;
  }();
  return p;
}

FontPtr load_prebaked(const std::string& table, std::optional<TextureData> atlas) {
  return Font::load(prebake().ttf, "game", Font::Prebaked{table, std::move(atlas), std::nullopt});
}

FontPtr load_prebaked() { return load_prebaked(write_glyph_table(prebake().table), prebake().atlas); }

// The atlas pixels under a glyph's rectangle, row by row.
std::vector<std::uint8_t> glyph_pixels(const Font& font, const Font::Glyph& g) {
  const TextureData& a = font.atlas()->data;
  const auto x0 = std::size_t(g.u0 * float(a.width) + 0.5f), x1 = std::size_t(g.u1 * float(a.width) + 0.5f);
  const auto y0 = std::size_t(g.v0 * float(a.height) + 0.5f), y1 = std::size_t(g.v1 * float(a.height) + 0.5f);
  std::vector<std::uint8_t> out;
  for (std::size_t y = y0; y < y1; ++y) out.insert(out.end(), &a.pixels[y * a.width + x0], &a.pixels[y * a.width + x1]);
  return out;
}

void expect_same_shape(const Font::Glyph& a, const Font::Glyph& b) {
  EXPECT_EQ(a.visible, b.visible);
  EXPECT_EQ(a.advance, b.advance);
  EXPECT_EQ(a.left, b.left);
  EXPECT_EQ(a.right, b.right);
  EXPECT_EQ(a.bottom, b.bottom);
  EXPECT_EQ(a.top, b.top);
}

bool overlaps(const Font::Glyph& a, const Font::Glyph& b) {
  return a.u0 < b.u1 && b.u0 < a.u1 && a.v0 < b.v1 && b.v0 < a.v1;
}

TEST(GlyphTable, WritesAndReadsBackTheSameTable) {
  ASSERT_FALSE(prebake().ttf.empty()) << "install fonts-sil-andika";
  const std::string text = write_glyph_table(prebake().table);
  std::string why;
  auto parsed = parse_glyph_table(text, &why);
  ASSERT_TRUE(parsed) << why;
  EXPECT_EQ(write_glyph_table(*parsed), text);
  ASSERT_EQ(parsed->glyphs.size(), std::size(prebaked_set));
  EXPECT_TRUE(parsed->glyphs[2].blank());  // the space
  EXPECT_EQ(parsed->glyphs[5].code, U'Ж');
}

TEST(PrebakedFont, GlyphsEqualTheGlyphsBakedAtRunTime) {
  ASSERT_FALSE(prebake().ttf.empty()) << "install fonts-sil-andika";
  clear_log();
  FontPtr prebaked = load_prebaked();
  ASSERT_TRUE(prebaked);
  EXPECT_TRUE(log_lines().empty()) << log_lines().front();
  const auto version = prebaked->atlas()->version;
  // Each glyph baked alone by a fresh font, so it lies elsewhere in that atlas.
  for (char32_t c : prebaked_set) {
    FontPtr fresh = render_test::andika();
    const Font::Glyph& expected = fresh->glyph(c);
    const Font::Glyph& got = prebaked->glyph(c);
    SCOPED_TRACE(unsigned(c));
    expect_same_shape(got, expected);
    EXPECT_EQ(glyph_pixels(*prebaked, got), glyph_pixels(*fresh, expected));
  }
  EXPECT_EQ(prebaked->atlas()->version, version) << "a prebaked glyph was baked again";
}

TEST(PrebakedFont, BakesOtherCharactersIntoTheFreeSpace) {
  ASSERT_FALSE(prebake().ttf.empty()) << "install fonts-sil-andika";
  FontPtr font = load_prebaked();
  const std::vector<std::uint8_t> before = font->atlas()->data.pixels;
  const auto version = font->atlas()->version;

  const char32_t others[] = {U'Q', U'ß', U'Щ'};
  for (char32_t c : others) {
    const Font::Glyph& g = font->glyph(c);
    ASSERT_TRUE(g.visible);
    for (char32_t p : prebaked_set) EXPECT_FALSE(overlaps(g, font->glyph(p))) << unsigned(c) << " covers " << unsigned(p);
    FontPtr fresh = render_test::andika();
    expect_same_shape(g, fresh->glyph(c));
    EXPECT_EQ(glyph_pixels(*font, g), glyph_pixels(*fresh, fresh->glyph(c)));
  }
  EXPECT_GT(font->atlas()->version, version);
  for (char32_t p : prebaked_set) {
    const Font::Glyph& g = font->glyph(p);
    if (!g.visible) continue;
    FontPtr original = load_prebaked();
    EXPECT_EQ(glyph_pixels(*font, g), glyph_pixels(*original, g)) << "the prebaked glyph " << unsigned(p) << " was drawn over";
  }
  // The table now lists them too: a font started from it has every glyph without baking.
  FontPtr next = Font::load(prebake().ttf, "next", Font::Prebaked{write_glyph_table(font->glyph_table()), font->atlas()->data, std::nullopt});
  const auto next_version = next->atlas()->version;
  for (char32_t c : others) expect_same_shape(next->glyph(c), font->glyph(c));
  EXPECT_EQ(next->atlas()->version, next_version);
}

// A prebaked atlas that can be read again from its file lets its pixels go once the GPU has them
// (as the renderer does); a glyph baked later is baked into the file's pixels, which keep every
// prebaked glyph and from then on stay. A file found damaged when read again shows no new glyph.
TEST(PrebakedFont, AtlasLeftToItsFileIsReadBackToBakeAGlyphInto) {
  ASSERT_FALSE(prebake().ttf.empty()) << "install fonts-sil-andika";
  const std::vector<std::uint8_t> good = encode_texture(prebake().atlas);
  const std::vector<std::uint8_t> damaged(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2));
  for (const auto* file : {&good, &damaged}) {
    const bool readable = file == &good;
    SCOPED_TRACE(readable ? "readable file" : "damaged file");
    FontPtr font = Font::load(prebake().ttf, "game",
                              Font::Prebaked{write_glyph_table(prebake().table), prebake().atlas,
                                             EncodedPixels{EncodedPixels::Kind::texture_file, PackedBytes::raw(*file), nullptr}});
    ASSERT_TRUE(font);
    Texture& atlas = *font->atlas();
    EXPECT_FALSE(atlas.keep_pixels);
    atlas.data.pixels.clear();  // uploaded

    set_log_quiet(true);
    clear_log();
    const Font::Glyph& q = font->glyph(U'Q');
    set_log_quiet(false);
    EXPECT_EQ(q.visible, readable);
    EXPECT_EQ(atlas.damaged, !readable);
    if (!readable) {
      ASSERT_EQ(log_lines().size(), 1u);
      EXPECT_NE(log_lines()[0].find("is damaged"), std::string::npos) << log_lines()[0];
      continue;
    }
    EXPECT_TRUE(atlas.keep_pixels) << "the baked glyph would be lost with the pixels";
    EXPECT_FALSE(atlas.encoded) << "the file no longer holds the atlas";
    FontPtr fresh = render_test::andika();
    EXPECT_EQ(glyph_pixels(*font, q), glyph_pixels(*fresh, fresh->glyph(U'Q')));
    FontPtr original = load_prebaked();
    for (char32_t p : prebaked_set)
      EXPECT_EQ(glyph_pixels(*font, font->glyph(p)), glyph_pixels(*original, original->glyph(p))) << unsigned(p);
  }
}

std::string replaced(std::string s, const std::string& from, const std::string& to) {
  const auto at = s.find(from);
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

// The line that starts with `start` (without its line break).
std::string line_of(const std::string& table, const std::string& start) {
  const auto at = table.find("\n" + start) + 1;
  return table.substr(at, table.find('\n', at) - at);
}

// A font of the prebaked glyphs' size but other bytes: their table is taken at once, the bytes are
// found out when they have been unpacked, and refused, so that the texts on screen keep one font.
TEST(PrebakedFont, BytesOfAnotherFontOfTheSameSizeAreRefusedAndThePrebakedGlyphsStay) {
  ASSERT_FALSE(prebake().ttf.empty()) << "install fonts-sil-andika";
  const std::string table = write_glyph_table(prebake().table);
  const std::string font_line = line_of("\n" + table, "font ");
  const std::string other = replaced(table, font_line, "font " + std::to_string(prebake().ttf.size()) + " 1");
  set_log_quiet(true);
  clear_log();
  FontPtr font = load_prebaked(other, prebake().atlas);
  ASSERT_TRUE(font);
  EXPECT_TRUE(log_lines().empty()) << log_lines().front();
  const auto version = font->atlas()->version;
  font->take_bytes_when_ready();
  EXPECT_FALSE(font->glyph(U'Q').visible);
  set_log_quiet(false);
  ASSERT_EQ(log_lines().size(), 1u);
  EXPECT_NE(log_lines()[0].find("refused (not the font its glyphs were baked from)"), std::string::npos) << log_lines()[0];
  FontPtr fresh = render_test::andika();
  expect_same_shape(font->glyph(U'A'), fresh->glyph(U'A'));
  EXPECT_EQ(glyph_pixels(*font, font->glyph(U'A')), glyph_pixels(*fresh, fresh->glyph(U'A')));
  EXPECT_EQ(font->atlas()->version, version);
}

// The table carries the kerning of its glyphs: a font started from it kerns them as the font did,
// without its bytes (here they cannot be had at all).
TEST(PrebakedFont, KernsItsGlyphsAsTheFontDidWithoutTheFontsBytes) {
  const std::vector<std::uint8_t> tiny = testing_support::tiny_font({true, true, false});
  FontPtr build = Font::load(tiny, "build");
  ASSERT_TRUE(build);
  const char32_t baked[] = {U'A', U'B', U'C', U' '};
  for (char32_t c : baked) build->glyph(c);
  const GlyphTable table = build->glyph_table();
  EXPECT_EQ(table.kerning.size(), 4u);  // A-B and B-A, and C (the same glyph as A) with B

  clear_log();
  Font::Source unreadable{tiny.size(), [] { return std::optional<std::vector<std::uint8_t>>(); }};
  FontPtr font = Font::from_source(unreadable, "game", Font::Prebaked{write_glyph_table(table), build->atlas()->data, std::nullopt});
  ASSERT_TRUE(font);
  for (char32_t left : baked)
    for (char32_t right : baked) EXPECT_EQ(font->kerning(left, right), build->kerning(left, right)) << unsigned(left) << unsigned(right);
  EXPECT_NE(font->kerning(U'A', U'B'), 0.0f);
  EXPECT_TRUE(font->glyph(U'A').visible);
  EXPECT_EQ(font->line_spacing(), build->line_spacing());
  EXPECT_TRUE(log_lines().empty()) << log_lines().front();

  set_log_quiet(true);
  EXPECT_FALSE(font->has_glyph(U'Z'));
  set_log_quiet(false);
  ASSERT_EQ(log_lines().size(), 1u);
  EXPECT_NE(log_lines()[0].find("refused (not readable)"), std::string::npos) << log_lines()[0];
}

struct Damage {
  const char* name;
  std::function<void(std::string& table, std::optional<TextureData>& atlas)> apply;
};

class DamagedPrebake : public testing::TestWithParam<Damage> {};

TEST_P(DamagedPrebake, IsRefusedWithOneLogLineAndTheFontStillWorks) {
  ASSERT_FALSE(prebake().ttf.empty()) << "install fonts-sil-andika";
  std::string table = write_glyph_table(prebake().table);
  std::optional<TextureData> atlas = prebake().atlas;
  GetParam().apply(table, atlas);
  set_log_quiet(true);
  clear_log();
  FontPtr font = load_prebaked(table, std::move(atlas));
  set_log_quiet(false);
  ASSERT_TRUE(font);
  ASSERT_EQ(log_lines().size(), 1u);
  EXPECT_NE(log_lines()[0].find("prebaked glyphs refused"), std::string::npos) << log_lines()[0];

  // Everything is baked at run time, into an atlas of its own.
  const auto version = font->atlas()->version;
  const Font::Glyph& g = font->glyph(U'A');
  EXPECT_TRUE(g.visible);
  EXPECT_GT(font->atlas()->version, version);
  FontPtr fresh = render_test::andika();
  expect_same_shape(g, fresh->glyph(U'A'));
  EXPECT_EQ(glyph_pixels(*font, g), glyph_pixels(*fresh, fresh->glyph(U'A')));
}

INSTANTIATE_TEST_SUITE_P(
    All, DamagedPrebake,
    testing::Values(
        Damage{"Empty", [](std::string& t, auto&) { t.clear(); }},
        Damage{"OtherVersion", [](std::string& t, auto&) { t = replaced(t, "glyphs 3", "glyphs 4"); }},
        Damage{"CutInAGlyphLine", [](std::string& t, auto&) { t.resize(t.rfind(' ')); }},
        Damage{"NumberNotANumber", [](std::string& t, auto&) { t = replaced(t, "glyph 41 ", "glyph 41x "); }},
        Damage{"GlyphOutsideTheAtlas",
               [](std::string& t, auto&) {
                 const std::string line = line_of(t, "glyph 41 ");
                 t = replaced(t, line, "glyph 41 1000 2 37 48 -4 -41 1100");
               }},
        Damage{"GlyphInTheFreeSpace",
               [](std::string& t, auto&) {
                 const std::string line = line_of(t, "glyph 41 ");
                 t = replaced(t, line, "glyph 41 2 900 37 48 -4 -41 1100");
               }},
        Damage{"NumbersThatOverflowWhenAdded",
               [](std::string& t, auto&) {
                 const std::string line = line_of(t, "glyph 41 ");
                 t = replaced(t, line, "glyph 41 2000000000 2 2000000000 48 -4 -41 1100");
               }},
        Damage{"GlyphListedTwice", [](std::string& t, auto&) { t += line_of(t, "glyph 41 ") + "\n"; }},
        Damage{"OtherFont", [](std::string& t, auto&) { t = replaced(t, "font ", "font 1"); }},
        Damage{"KerningOfAGlyphNotListed", [](std::string& t, auto&) { t += "kern 41 51 -50\n"; }},
        Damage{"KerningPairListedTwice", [](std::string& t, auto&) { t += "kern 41 67 -50\nkern 41 67 -50\n"; }},
        Damage{"GlyphAfterTheKerning", [](std::string& t, auto&) { t += "kern 41 67 -50\nglyph 51 0 0 0 0 0 0 500\n"; }},
        Damage{"KerningNotANumber", [](std::string& t, auto&) { t += "kern 41 67 -5x\n"; }},
        Damage{"BakedAtAnotherSize", [](std::string& t, auto&) { t = replaced(t, "bake 48 ", "bake 64 "); }},
        Damage{"AtlasOfAnotherSize", [](std::string& t, auto&) { t = replaced(t, "atlas 1024 1024", "atlas 2048 1024"); }},
        Damage{"NoAtlas", [](std::string&, std::optional<TextureData>& a) { a.reset(); }},
        Damage{"AtlasCut", [](std::string&, std::optional<TextureData>& a) { a->pixels.resize(a->pixels.size() / 2); }},
        Damage{"AtlasPixelChanged", [](std::string&, std::optional<TextureData>& a) { a->pixels[3000] ^= 0x40; }},
        Damage{"AtlasInColour", [](std::string&, std::optional<TextureData>& a) { a->format = PixelFormat::rgba8; }}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
