// The glyphs the build bakes: repeatable, and the game starts with every listed one.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "engine/core/app_control.h"
#include "engine/core/background.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "tools/bundle/bundle_writer.h"
#include "tools/glyphs/bake_font.h"
#include "tools/glyphs/char_list.h"

namespace {

const std::string gen_dir = std::string(DOTS_BIN_DIR) + "/gen/builtin/fonts/Arial";

std::vector<std::uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::u32string listed_chars() {
  const auto text = read_file(std::string(DOTS_SOURCE_DIR) + "/assets/fonts/glyphs.txt");
  auto chars = glyphs::parse_char_list(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
  return chars ? *chars : std::u32string();
}

TEST(BakedGlyphs, BakingAgainGivesTheBuildsBytes) {
  const std::u32string chars = listed_chars();
  ASSERT_FALSE(chars.empty());
  std::string why;
  auto baked = glyphs::bake_font(read_file(DOTS_FONT_SOURCE), chars, &why);
  ASSERT_TRUE(baked) << why;
  const auto table = read_file(gen_dir + "/glyphs.txt");
  EXPECT_EQ(baked->table, std::string(table.begin(), table.end()));
  EXPECT_TRUE(baked->atlas == read_file(gen_dir + "/atlas.tex")) << "the atlas differs from the build's";
}

TEST(BakedGlyphs, TheGameStartsWithEveryListedGlyphAndOneFont) {
  engine::clear_log();
  ASSERT_TRUE(engine::resources().load_builtin(DOTS_ASSET_DIR));
  engine::FontPtr font = engine::resources().font("fonts/Arial");
  ASSERT_TRUE(font);
  EXPECT_TRUE(engine::log_lines().empty()) << engine::log_lines().front();
  EXPECT_EQ(engine::resources().font("fonts/Arial"), font);

  const auto version = font->atlas()->version;
  for (char32_t c : listed_chars()) font->glyph(c);
  EXPECT_EQ(font->atlas()->version, version) << "a listed glyph was baked at run time";
  EXPECT_TRUE(font->glyph(U'Ж').visible);
  EXPECT_EQ(engine::resources().font("fonts/none"), nullptr);
  engine::resources().clear();
}

// The prebaked glyphs as the game reads them from a bundle (packed with fresh checksums, so only
// the atlas's own reading can find its damage): an atlas that cannot be read whole is refused, and
// the glyphs are baked from the font instead; an intact one is taken, and the font's bytes, read
// later, are the ones its glyphs were baked from.
TEST(BakedGlyphs, AnAtlasThatCannotBeReadWholeIsRefusedAndTheGlyphsAreBakedFromTheFont) {
  using Bytes = std::vector<std::uint8_t>;
  constexpr std::size_t first_record = 28;  // after the header and the level's encoding
  struct Case {
    const char* name;
    std::function<void(Bytes&)> damage;
    bool refused;
  } cases[] = {{"intact", [](Bytes&) {}, false},
               {"cut", [](Bytes& a) { a.resize(a.size() / 2); }, true},
               {"a run longer than the picture", [](Bytes& a) { std::fill_n(&a[first_record], 4, 0xFF); }, true},
               {"bytes after the picture", [](Bytes& a) { a.push_back(0); }, true}};
  for (const Case& c : cases) {
    Bytes atlas = read_file(gen_dir + "/atlas.tex");
    c.damage(atlas);
    auto packed = engine::encode_bundle({{"fonts/T", engine::EntryKind::font, read_file(DOTS_FONT_SOURCE)},
                                         {"fonts/T/glyphs", engine::EntryKind::text, read_file(gen_dir + "/glyphs.txt")},
                                         {"fonts/T/atlas", engine::EntryKind::texture, atlas}});
    ASSERT_TRUE(packed) << c.name;
    auto bundle = engine::Bundle::parse(std::move(*packed));
    ASSERT_TRUE(bundle) << c.name;
    engine::resources().set_builtin(std::move(*bundle));
    engine::set_log_quiet(true);
    engine::clear_log();
    engine::FontPtr font = engine::resources().font("fonts/T");
    ASSERT_TRUE(font) << c.name;
    const auto version = font->atlas()->version;
    EXPECT_TRUE(font->glyph(U'A').visible) << c.name;
    EXPECT_EQ(font->atlas()->version != version, c.refused) << c.name << ": baked at run time";
    EXPECT_TRUE(font->has_glyph(U'ß')) << c.name << ": the font's own bytes are read";
    engine::set_log_quiet(false);
    if (c.refused) {
      ASSERT_EQ(engine::log_lines().size(), 1u) << c.name;
      EXPECT_NE(engine::log_lines()[0].find("prebaked glyphs refused (no atlas)"), std::string::npos) << engine::log_lines()[0];
    } else {
      EXPECT_TRUE(engine::log_lines().empty()) << engine::log_lines().front();
    }
    engine::resources().clear();
  }
}

// Where the font's bytes are unpacked inline (the browser, stepped runs), that happens only once the
// first picture is out: a font whose bytes are refused is found then, not before.
TEST(BakedGlyphs, TheFontsBytesAreTakenOnlyOnceTheFirstPictureIsOut) {
  std::vector<std::uint8_t> ttf = read_file(DOTS_FONT_SOURCE);
  ttf[4] ^= 0xFF;  // the table directory's count: the bytes are no longer the ones baked from
  auto packed = engine::encode_bundle({{"fonts/T", engine::EntryKind::font, ttf},
                                       {"fonts/T/glyphs", engine::EntryKind::text, read_file(gen_dir + "/glyphs.txt")},
                                       {"fonts/T/atlas", engine::EntryKind::texture, read_file(gen_dir + "/atlas.tex")}});
  ASSERT_TRUE(packed);
  engine::resources().set_builtin(std::move(*engine::Bundle::parse(std::move(*packed))));
  engine::set_background_inline(true);
  engine::hold_first_picture();
  engine::set_log_quiet(true);
  engine::clear_log();
  ASSERT_TRUE(engine::resources().font("fonts/T"));
  engine::resources().take_arrivals();
  EXPECT_TRUE(engine::log_lines().empty()) << engine::log_lines().front();
  engine::release_first_picture();
  engine::resources().take_arrivals();
  engine::set_log_quiet(false);
  ASSERT_EQ(engine::log_lines().size(), 1u);
  EXPECT_NE(engine::log_lines()[0].find("showing only the glyphs the build baked"), std::string::npos) << engine::log_lines()[0];
  engine::set_background_inline(false);
  engine::resources().clear();
}

TEST(BakedGlyphs, RefusesWhatCannotBeBaked) {
  const auto ttf = read_file(DOTS_FONT_SOURCE);
  struct Bad {
    std::vector<std::uint8_t> ttf;
    std::u32string chars;
    const char* why;
  };
  engine::set_log_quiet(true);
  for (const Bad& bad : {Bad{{}, U"A", "not a TrueType font"}, Bad{ttf, U"A\u4E00", "no glyph for U+4E00"}}) {
    std::string why;
    EXPECT_FALSE(glyphs::bake_font(bad.ttf, bad.chars, &why));
    EXPECT_NE(why.find(bad.why), std::string::npos) << why;
  }
  engine::set_log_quiet(false);
}

}  // namespace
