// Text layout: the characters the game needs, line height, anchors, line breaks, UTF-8.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/scene/scene.h"
#include "engine/render/utf8.h"
#include "tests/render/font_fixture.h"

namespace {
using namespace engine;

// The font is loaded on the first call and then shared by the tests in this file, along with the
// glyphs they bake into its atlas. The pointer is null when the font is not installed, so a test
// has to assert it before it calls laid_out or reads a glyph.
FontPtr& shared_font() {
  static FontPtr font = render_test::andika();
  return font;
}

struct Box {
  float left, bottom, right, top;
  float cx() const { return (left + right) / 2; }
  float cy() const { return (bottom + top) / 2; }
};
// A quad is four vertices in the order bottom left, bottom right, top left, top right, so its
// first and last give the whole box: quad 1 reads positions 4 and 7. Quads are counted by visible
// glyphs, as spaces and line breaks add none.
Box quad_box(const Mesh& m, std::size_t quad) {
  const Vec3 bl = m.positions[quad * 4], tr = m.positions[quad * 4 + 3];
  return {bl.x, bl.y, tr.x, tr.y};
}
Box mesh_box(const Mesh& m) {
  Vec3 lo, hi;
  m.bounds(lo, hi);
  return {lo.x, lo.y, hi.x, hi.y};
}

// Dereferences the shared font without a check, so the calling test must have asserted it first.
Mesh laid_out(std::string_view text, TextStyle style = {}) {
  Mesh m;
  layout_text(*shared_font(), text, style, m);
  return m;
}

TEST(Font, RejectsBytesThatAreNotAFont) {
  // Quiet mode outlives this test unless it is switched back. The checks in between are EXPECT and
  // not ASSERT, so a failure still reaches the line that restores logging.
  set_log_quiet(true);
  EXPECT_EQ(Font::load({}, "empty"), nullptr);
  EXPECT_EQ(Font::load({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}, "junk"), nullptr);
  set_log_quiet(false);
}

TEST(Font, HasEveryCharacterTheGameShows) {
  ASSERT_TRUE(shared_font()) << "install fonts-sil-andika";
  const char* alphabets[] = {
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-×÷=?!.,:;'\"()%/",
      "ÄÖÜäöüß„“",                          // German
      "ÁÉÍÓÚÑáéíóúñü¡¿",                    // Spanish
      "ÀÂÇÉÈÊËÎÏÔÙÛÜŸàâçéèêëîïôùûüÿŒœÆæ«»",  // French
      "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя",  // Russian
  };
  for (const char* alphabet : alphabets)
    for (char32_t c : decode_utf8(alphabet)) EXPECT_TRUE(shared_font()->has_glyph(c)) << "U+" << std::hex << unsigned(c);
}

TEST(Font, BakesEachGlyphOnceIntoTheAtlas) {
  FontPtr font = render_test::andika();
  ASSERT_TRUE(font);
  // The version is read around the first request and must rise there, so this test needs a font
  // whose atlas does not hold Ж yet.
  const auto before = font->atlas()->version;
  const Font::Glyph& a = font->glyph(U'Ж');
  const auto after_first = font->atlas()->version;
  font->glyph(U'Ж');
  EXPECT_GT(after_first, before);
  // An unchanged version after the second request shows that the glyph came from the atlas and was
  // not baked again.
  EXPECT_EQ(font->atlas()->version, after_first);
  EXPECT_TRUE(a.visible);
  EXPECT_LT(a.u0, a.u1);
  EXPECT_LT(a.v0, a.v1);
  EXPECT_FALSE(font->glyph(U' ').visible);
  EXPECT_GT(font->glyph(U' ').advance, 0);
}

TEST(TextLayout, LinesAreFiveUnitsApartAtSizeOne) {
  ASSERT_TRUE(shared_font());
  for (float size : {1.0f, 0.1f}) {
    TextStyle style;
    style.size = size;
    const Mesh m = laid_out("H\nH", style);
    ASSERT_EQ(m.positions.size(), 8u);
    // Both lines hold the same letter, so the glyph's own offset from the baseline cancels out and
    // the line step is left: 5 units at size 1, 0.5 at size 0.1.
    EXPECT_NEAR(quad_box(m, 0).bottom - quad_box(m, 1).bottom, 5 * size, 1e-4) << size;
  }
}

TEST(TextLayout, CentredTextSitsOnTheOriginByItsCapitals) {
  ASSERT_TRUE(shared_font());
  const Box h = quad_box(laid_out("H"), 0);
  // One baked pixel is about 0.065 units at size 1.
  EXPECT_NEAR(h.cx(), 0, 0.1);
  EXPECT_NEAR(h.cy(), 0, 0.1);
}

// Each anchor puts a different point of the text block on the origin; measured against the centre
// anchor, the text moves by half the block's width and height.
struct AnchorCase {
  TextAnchor anchor;
  // Signs follow the axes, right and up being positive. With upper_left the block hangs right of
  // and below the origin, so its centre moves by +1 half width and -1 half height.
  float right_by_half_widths, up_by_half_heights;
};
class Anchors : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(Anchors, PutTheirPointOfTheBlockOnTheOrigin) {
  ASSERT_TRUE(shared_font());
  const std::string text = "Dots\nЁлка";
  TextStyle centre_style;
  // The default style is the reference, so the table of cases holds only while its anchor is the
  // centre one.
  const Box centred = mesh_box(laid_out(text, centre_style));
  TextStyle style;
  style.anchor = GetParam().anchor;
  const Box moved = mesh_box(laid_out(text, style));
  const float line = text_line_height;
  float width = 0;
  // The block's width is that of its widest line, summed from pen advances and not from the ink of
  // the quads. Advances are in the font's own units, and line height over line spacing turns them
  // into layout units.
  for (const char* l : {"Dots", "Ёлка"}) {
    float pen = 0;
    for (char32_t c : decode_utf8(l)) pen += shared_font()->glyph(c).advance;
    width = std::max(width, pen * line / shared_font()->line_spacing());
  }
  EXPECT_NEAR(moved.cx() - centred.cx(), GetParam().right_by_half_widths * width / 2, 0.2);
  EXPECT_NEAR(moved.cy() - centred.cy(), GetParam().up_by_half_heights * line, 1e-3);  // two lines: half height = one line
}

INSTANTIATE_TEST_SUITE_P(All, Anchors,
                         ::testing::Values(AnchorCase{TextAnchor::upper_left, 1, -1},
                                           AnchorCase{TextAnchor::upper_center, 0, -1},
                                           AnchorCase{TextAnchor::upper_right, -1, -1},
                                           AnchorCase{TextAnchor::middle_left, 1, 0},
                                           AnchorCase{TextAnchor::middle_center, 0, 0},
                                           AnchorCase{TextAnchor::middle_right, -1, 0},
                                           AnchorCase{TextAnchor::lower_left, 1, 1},
                                           AnchorCase{TextAnchor::lower_center, 0, 1},
                                           AnchorCase{TextAnchor::lower_right, -1, 1}));

TEST(TextLayout, AlignsLinesInsideTheBlock) {
  ASSERT_TRUE(shared_font());
  TextStyle style;
  style.anchor = TextAnchor::upper_left;
  style.alignment = TextAlignment::left;
  Mesh m = laid_out("HHHH\nH", style);
  // Five letters make 20 vertices. Quads 0 to 3 are the long line and quad 4 is the lone H below,
  // which must meet quad 0 at the left edge, or quad 3 at the right edge when aligned right.
  ASSERT_EQ(m.positions.size(), 20u);
  EXPECT_NEAR(quad_box(m, 4).left, quad_box(m, 0).left, 1e-4);
  style.alignment = TextAlignment::right;
  m = laid_out("HHHH\nH", style);
  EXPECT_NEAR(quad_box(m, 4).right, quad_box(m, 3).right, 1e-4);
}

TEST(TextLayout, EveryVertexGetsTheColourAndQuadsKeepThePlaneOrder) {
  ASSERT_TRUE(shared_font());
  TextStyle style;
  style.color = {0.2f, 0.4f, 0.6f, 0.5f};
  const Mesh m = laid_out("a b", style);
  ASSERT_EQ(m.positions.size(), 8u) << "the space has no quad";
  for (const Color& c : m.colors) EXPECT_EQ(c, style.color);
  // Each quad is two triangles, 0 3 1 and 0 2 3, both clockwise with x to the right and y up. The
  // second quad repeats them with 4 added.
  EXPECT_EQ(m.indices, (std::vector<std::uint32_t>{0, 3, 1, 0, 2, 3, 4, 7, 5, 4, 6, 7}));
  EXPECT_LT(m.positions[0].x, m.positions[1].x);
  EXPECT_LT(m.positions[0].y, m.positions[2].y);
}

TEST(TextLayout, EmptyBlankAndDamagedTextsAreSafe) {
  ASSERT_TRUE(shared_font());
  EXPECT_TRUE(laid_out("").indices.empty());
  EXPECT_TRUE(laid_out(" \n \r\n").indices.empty());
  // The literal is split before the A because a hex escape takes every hex digit that follows it.
  // The damaged bytes around the letter must not stop the text from being drawn.
  EXPECT_FALSE(laid_out("\xff\xfe" "A\xc3").indices.empty());
}

TEST(TextComponent, RebuildsOnlyWhatChanged) {
  ASSERT_TRUE(shared_font());
  Scene scene;
  Object& label = scene.create("label");
  Text& text = Text::add_to(label, shared_font(), shared_font()->make_material("text"), "12");
  const MeshRenderer* r = label.get<MeshRenderer>();
  ASSERT_TRUE(r && r->mesh);
  EXPECT_TRUE(r->has_own_mesh());
  const auto v1 = r->mesh->version;
  // Setting the value it already has must leave the mesh version alone.
  text.set_value("12");
  EXPECT_EQ(r->mesh->version, v1);
  text.set_color({1, 0, 0, 0.5f});
  EXPECT_GT(r->mesh->version, v1);
  EXPECT_EQ(r->mesh->colors.at(0), (Color{1, 0, 0, 0.5f}));
  text.set_value("123");
  // Three digits make 12 vertices, so index 11 below is the last corner of the digit just added.
  EXPECT_EQ(r->mesh->positions.size(), 12u);
  EXPECT_EQ(r->mesh->colors.at(11), (Color{1, 0, 0, 0.5f})) << "the colour survives a new text";
}

TEST(TextComponent, TwoTextsNeverShareAMesh) {
  ASSERT_TRUE(shared_font());
  Scene scene;
  auto material = shared_font()->make_material("text");
  Text& a = Text::add_to(scene.create("a"), shared_font(), material, "1");
  Text& b = Text::add_to(scene.create("b"), shared_font(), material, "2");
  a.set_color({0, 0, 0, 1});
  // Both texts share the font and the material, yet blackening the first must leave the second at
  // its default white.
  EXPECT_EQ(b.object().get<MeshRenderer>()->mesh->colors.at(0), (Color{1, 1, 1, 1}));
  EXPECT_NE(a.object().get<MeshRenderer>()->mesh, b.object().get<MeshRenderer>()->mesh);
}

struct Utf8Case {
  const char* bytes;
  std::u32string expected;
};
class Utf8 : public ::testing::TestWithParam<Utf8Case> {};
TEST_P(Utf8, Decodes) { EXPECT_EQ(decode_utf8(GetParam().bytes), GetParam().expected); }
// Each byte that fits no valid sequence becomes one U+FFFD and decoding goes on with the next
// byte. ED A0 80 therefore gives three of them, and the x after a stray 80 survives.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8,
    ::testing::Values(Utf8Case{"Ab1", U"Ab1"}, Utf8Case{"Ёё×÷", U"Ёё×÷"}, Utf8Case{"\xF0\x9F\x99\x82", U"\U0001F642"},
                      Utf8Case{"a\xC3", U"a\uFFFD"},            // cut short
                      Utf8Case{"\xC0\xAF", U"\uFFFD\uFFFD"},     // overlong
                      Utf8Case{"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
                      Utf8Case{"\x80x", U"\uFFFDx"}));

}  // namespace
