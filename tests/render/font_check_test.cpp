// A damaged font is refused before the rasteriser reads it: each damage below once crashed, hung or
// aborted the game, or read outside the font. The refused font draws only the glyphs the build baked.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/render/font.h"
#include "engine/render/font_check.h"
#include "tests/render/font_fixture.h"
#include "tests/support/tiny_font.h"

namespace {
using namespace engine;
using testing_support::font_table;
using testing_support::font_u16;
using testing_support::put_font_u16;
using testing_support::put_font_u32;
using Bytes = std::vector<std::uint8_t>;

constexpr char32_t sample[] = {U'A', U'B', U'C', U' ', U'Z'};

// Everything the game asks of a font, which must not crash whatever the font holds.
void use(Font& font) {
  // The results are dropped, as only getting through the calls matters. The inner loop asks for
  // all 25 ordered pairs, since kerning A before B is a different lookup from B before A.
  for (char32_t c : sample) {
    font.has_glyph(c);
    font.glyph(c);
    for (char32_t d : sample) font.kerning(c, d);
  }
}

TEST(TinyFont, IsAcceptedAndDrawsAndKernsInEveryShape) {
  const testing_support::TinyFontShape shapes[] = {{true, false, false}, {false, true, false}, {true, true, true}};
  for (const auto& shape : shapes) {
    const Bytes bytes = testing_support::tiny_font(shape);
    // An empty string is the checker's answer for a sound font. The log is cleared just before
    // loading so that any line found afterwards comes from this load.
    EXPECT_EQ(font_problem(bytes.data(), bytes.size()), "");
    clear_log();
    FontPtr font = Font::load(bytes, "tiny");
    ASSERT_TRUE(font);
    EXPECT_TRUE(log_lines().empty()) << log_lines().front();
    for (char32_t c : {U'A', U'B', U'C'}) EXPECT_TRUE(font->glyph(c).visible) << unsigned(c);
    EXPECT_FALSE(font->glyph(U' ').visible);
    EXPECT_FALSE(font->has_glyph(U'Z'));
    EXPECT_EQ(font->glyph(U'A').advance, 1.0f);
    // The two kerning tables hold different amounts, so the value shows which one was read. The
    // last shape has both, and there the GPOS amounts must win over the kern ones.
    const float kern_ab = shape.gpos ? -0.040f : -0.050f, kern_ba = shape.gpos ? -0.020f : -0.030f;
    EXPECT_FLOAT_EQ(font->kerning(U'A', U'B'), kern_ab);
    EXPECT_FLOAT_EQ(font->kerning(U'B', U'A'), kern_ba);
    // A pair that neither table lists kerns by zero.
    EXPECT_EQ(font->kerning(U'A', U'A'), 0.0f);
  }
}

// One way to damage a freshly built tiny font. The edit is a function because the position to
// change is found from the font's own table directory, and that depends on the shape.
struct FontDamage {
  const char* name;
  testing_support::TinyFontShape shape;
  std::function<void(Bytes&)> apply;
  const char* problem;  // a part of the log line
};

// Turns a position within a table into one within the whole file, which is what the put functions
// take.
std::size_t at(const Bytes& font, const char* tag, std::size_t offset = 0) { return font_table(font, tag).offset + offset; }
// The first glyph's outline starts the glyf table; the composite is glyph 2.
std::size_t glyph_at(const Bytes& font, int glyph) {
  // Each loca entry is a 32-bit big-endian offset from the start of glyf, read here as two 16-bit
  // halves. For glyph 2 the halves are at bytes 8 and 10 of loca. This holds only while the tiny
  // font uses the long offset format.
  return at(font, "glyf") + (std::uint32_t(font_u16(font, at(font, "loca", 4 * glyph))) << 16 | font_u16(font, at(font, "loca", 4 * glyph + 2)));
}

// A damage needs a shape that contains the table it edits: the GPOS cases take gpos_only, and the
// others kern_only.
const testing_support::TinyFontShape kern_only{true, false, false}, gpos_only{false, true, false};

class DamagedFont : public testing::TestWithParam<FontDamage> {};

TEST_P(DamagedFont, IsRefusedWithALogLineAndNothingReadsIt) {
  // The font is built anew for each case, so one damage cannot hide or cause another.
  Bytes bytes = testing_support::tiny_font(GetParam().shape);
  GetParam().apply(bytes);
  const std::string problem = font_problem(bytes.data(), bytes.size());
  EXPECT_NE(problem.find(GetParam().problem), std::string::npos) << problem;
  // Quiet does not stop lines from being recorded, as the checks on log_lines() below depend on
  // them. It is switched off again before the first check that can end the test early.
  set_log_quiet(true);
  clear_log();
  FontPtr font = Font::load(bytes, "tiny");
  set_log_quiet(false);
  EXPECT_FALSE(font) << "a refused font without prebaked glyphs has nothing to draw";
  ASSERT_FALSE(log_lines().empty());
  // The reason in the log has to be the very text font_problem() gave, so the loader and the
  // direct check must agree on the first fault they meet.
  EXPECT_NE(log_lines()[0].find("font \"tiny\": refused (" + problem + ")"), std::string::npos) << log_lines()[0];
}

// Offsets written as sums step through nested parts. The cmap subtable starts at 12, after a
// 4-byte header and one 8-byte record. The GPOS lookup starts at 14, its glyph pair subtable 10
// bytes into it and its class pair subtable 34 bytes into it. In a glyph the first 10 bytes are
// its header, so in composite glyph 2 the first part's flags end at byte 11, its glyph number is
// at 12 and its shift at 14. Where one damage breaks several rules, the expected text is the first
// reported: 60 glyphs fail at hmtx.
INSTANTIATE_TEST_SUITE_P(
    All, DamagedFont,
    testing::Values(
        FontDamage{"Empty", kern_only, [](Bytes& b) { b.clear(); }, "too short"},
        FontDamage{"NotTrueType", kern_only, [](Bytes& b) { put_font_u32(b, 0, 0x4F54544F); }, "not a TrueType font"},
        FontDamage{"DirectoryPastTheEnd", kern_only, [](Bytes& b) { put_font_u16(b, 4, 200); }, "table directory runs past"},
        FontDamage{"TablePastTheEnd", kern_only,
                   [](Bytes& b) { put_font_u32(b, font_table(b, "glyf").entry + 12, 0x10000); }, "glyf table lies outside"},
        FontDamage{"Cut", kern_only, [](Bytes& b) { b.resize(at(b, "hmtx")); }, "lies outside the file"},
        FontDamage{"NoCharacterMap", kern_only, [](Bytes& b) { b[font_table(b, "cmap").entry] = 'x'; }, "no cmap table"},
        FontDamage{"UnitsPerEmZero", kern_only, [](Bytes& b) { put_font_u16(b, at(b, "head", 18), 0); }, "units per em"},
        FontDamage{"UnknownOffsetFormat", kern_only, [](Bytes& b) { put_font_u16(b, at(b, "head", 50), 2); }, "location format"},
        FontDamage{"NoGlyphs", kern_only, [](Bytes& b) { put_font_u16(b, at(b, "maxp", 4), 0); }, "no glyphs"},
        FontDamage{"MoreGlyphsThanOffsets", kern_only, [](Bytes& b) { put_font_u16(b, at(b, "maxp", 4), 60); },
                   "hmtx table is too short"},
        FontDamage{"MetricsCountBeyondTheGlyphs", kern_only, [](Bytes& b) { put_font_u16(b, at(b, "hhea", 34), 9); },
                   "metrics count"},
        FontDamage{"CharacterMapOfTheHighBytes", kern_only, [](Bytes& b) { put_font_u16(b, at(b, "cmap", 12), 2); },
                   "unsupported format"},
        FontDamage{"CharacterMapOutsideItsTable", kern_only, [](Bytes& b) { put_font_u32(b, at(b, "cmap", 8), 0xFFF0); },
                   "outside the cmap table"},
        FontDamage{"SearchFieldsWrong", kern_only, [](Bytes& b) { put_font_u16(b, at(b, "cmap", 12 + 8), 64); },
                   "search fields"},
        FontDamage{"CharacterRangeOutside", kern_only,
                   [](Bytes& b) { put_font_u16(b, at(b, "cmap", 12 + 40 + 4), 0x8000); }, "character range"},
        FontDamage{"GlyphOutsideItsTable", kern_only, [](Bytes& b) { put_font_u32(b, at(b, "loca", 16), 0xFFFF); },
                   "lies outside the glyf table"},
        FontDamage{"InsideOutBox", kern_only, [](Bytes& b) { put_font_u16(b, glyph_at(b, 1) + 6, 0x8000); }, "inside-out box"},
        FontDamage{"ContoursOutOfOrder", kern_only, [](Bytes& b) { put_font_u16(b, glyph_at(b, 1) + 10, 9); },
                   "contours out of order"},
        FontDamage{"MorePointsThanBytes", kern_only, [](Bytes& b) { put_font_u16(b, glyph_at(b, 1) + 12, 400); },
                   "too short for its points"},
        FontDamage{"LastContourOneOffCurvePoint", kern_only,
                   [](Bytes& b) {  // glyph 1's second contour cut to its first point, which is off the curve
                     // The field holds the number of the contour's last point, not a count. The
                     // second contour begins at point 3, so ending it there too leaves it that
                     // single point.
                     put_font_u16(b, glyph_at(b, 1) + 12, 3);
                   },
                   "one point off the curve"},
        FontDamage{"PartPlacedByMatchingPoints", kern_only, [](Bytes& b) { b[glyph_at(b, 2) + 11] &= ~2; },
                   "matching points"},
        FontDamage{"MadeOfItself", kern_only, [](Bytes& b) { put_font_u16(b, glyph_at(b, 2) + 12, 2); }, "of itself"},
        FontDamage{"PartMovedBeyondWhatAGlyphHolds", kern_only,
                   [](Bytes& b) { put_font_u16(b, glyph_at(b, 2) + 14, 0x7FFF); }, "places a part beyond"},
        FontDamage{"PartsPastTheGlyph", kern_only, [](Bytes& b) { b[glyph_at(b, 2) + 19] |= 32; }, "too short for its parts"},
        FontDamage{"KernPairsPastTheTable", kern_only, [](Bytes& b) { put_font_u16(b, at(b, "kern", 10), 900); },
                   "kern table is too short"},
        FontDamage{"LookupListOutside", gpos_only, [](Bytes& b) { put_font_u16(b, at(b, "GPOS", 8), 0xFFF0); },
                   "lookup list"},
        FontDamage{"CoverageBeyondThePairSets", gpos_only, [](Bytes& b) { put_font_u16(b, at(b, "GPOS", 14 + 10 + 14), 5); },
                   "names more glyphs"},
        FontDamage{"PairSetOutside", gpos_only, [](Bytes& b) { put_font_u16(b, at(b, "GPOS", 14 + 10 + 18), 0xF000); },
                   "pair set"},
        FontDamage{"ClassTableOutside", gpos_only, [](Bytes& b) { put_font_u16(b, at(b, "GPOS", 14 + 34 + 8), 0xF000); },
                   "class table"},
        FontDamage{"ClassPairsPastTheTable", gpos_only, [](Bytes& b) { put_font_u16(b, at(b, "GPOS", 14 + 34 + 12), 900); },
                   "class pair table"}),
    [](const testing::TestParamInfo<FontDamage>& info) { return std::string(info.param.name); });

// The game's own font damaged as the hostile tests found it.
TEST(DamagedGameFont, CutOrFlippedIsRefusedOrDrawsSafely) {
  // The tests with the real font need it installed; an empty read stops here with a hint instead
  // of failing later for a misleading reason.
  const Bytes whole = render_test::read_file(render_test::andika_path);
  ASSERT_FALSE(whole.empty()) << "install fonts-sil-andika";
  // The range is valid only if the file has at least 100000 bytes. The table directory at the
  // front survives the cut, but it still describes the longer file.
  const Bytes cut(whole.begin(), whole.begin() + 100000);
  EXPECT_NE(font_problem(cut.data(), cut.size()), "");
  set_log_quiet(true);
  EXPECT_FALSE(Font::load(cut, "cut"));
  // Every bit of the table directory flipped in turn: refused, or a font that draws and kerns safely.
  const std::size_t directory = 12 + 16 * std::size_t(font_u16(whole, 4));
  // The directory is a 12-byte header and 16 bytes for each table. The step of 7 samples it to
  // save time, and as 7 and 8 share no factor, every bit position within a byte gets its turn:
  // bits 0, 7, 14 and 21 are bit 0 and bit 7 of byte 0, bit 6 of byte 1 and bit 5 of byte 2.
  for (std::size_t bit = 0; bit < 8 * directory; bit += 7) {
    Bytes flipped = whole;
    flipped[bit / 8] ^= std::uint8_t(1u << bit % 8);
    // Both outcomes pass: a null font was refused, and one that loads must get through every call
    // in use().
    if (FontPtr font = Font::load(flipped, "flipped")) use(*font);
  }
  set_log_quiet(false);
}

// The prebaked glyphs are drawn at once, before the font's bytes are looked at; a damaged font of
// the same size is found when they are, and refused.
TEST(RefusedFont, DrawsTheGlyphsTheBuildBakedWithoutKerning) {
  const Bytes whole = render_test::read_file(render_test::andika_path);
  ASSERT_FALSE(whole.empty()) << "install fonts-sil-andika";
  FontPtr build = Font::load(whole, "build");
  // Asking for a glyph is what bakes it, so only A and B get into the table written below. Q is
  // left out on purpose, to stand for a character the build did not bake.
  const Font::Glyph baked = build->glyph(U'A');
  build->glyph(U'B');
  const std::string table = write_glyph_table(build->glyph_table());
  Font::Prebaked prebaked{table, build->atlas()->data, std::nullopt};

  Bytes damaged = whole;
  // 65535 entries of 16 bytes and the 12-byte header would take 1048572 bytes, more than the file
  // has. Only two bytes change, so the length still matches the font that was baked.
  put_font_u16(damaged, 4, 0xFFFF);  // the table directory runs past the end
  set_log_quiet(true);
  clear_log();
  FontPtr font = Font::load(damaged, "game", std::move(prebaked));
  ASSERT_TRUE(font);
  // Loading has to succeed without a word about the damage, because the prebaked glyphs can be
  // drawn before the bytes are checked.
  EXPECT_TRUE(log_lines().empty()) << log_lines().front();
  // From here on the font has settled what to do with its bytes. Q is not among the baked glyphs,
  // so the answer must be no once the bytes are refused.
  font->take_bytes_when_ready();
  EXPECT_FALSE(font->has_glyph(U'Q'));
  set_log_quiet(false);
  // Exactly one line: asking for Q after the refusal must not report it a second time.
  ASSERT_EQ(log_lines().size(), 1u);
  EXPECT_NE(log_lines()[0].find("refused (the table directory runs past the end of the file)"), std::string::npos)
      << log_lines()[0];
  EXPECT_NE(log_lines()[0].find("only the glyphs the build baked"), std::string::npos) << log_lines()[0];

  const Font::Glyph& a = font->glyph(U'A');
  EXPECT_TRUE(a.visible);
  // Advance, texture position and top equal the build's values, which shows that the glyph came
  // from the table and was not drawn again.
  EXPECT_EQ(a.advance, baked.advance);
  EXPECT_EQ(a.u0, baked.u0);
  EXPECT_EQ(a.top, baked.top);
  EXPECT_TRUE(font->has_glyph(U'B'));
  EXPECT_FALSE(font->glyph(U'Q').visible) << "nothing is baked from refused bytes";
  // Kerning is read from the font's bytes and is not part of what was baked, so a refused font
  // sets its letters unkerned.
  EXPECT_EQ(font->kerning(U'A', U'V'), 0.0f);
  // The line measures must survive the refusal too, or text would change its layout; they have to
  // come with the baked table, as the refused bytes cannot supply them.
  EXPECT_EQ(font->line_spacing(), build->line_spacing());
  EXPECT_EQ(font->cap_height(), build->cap_height());
}

}  // namespace
