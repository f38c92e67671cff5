// The atlas tables: the rectangles the game names exactly, the grid rules, and the sanity of every
// rectangle that the pipeline draws into.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "toolkit/atlas/atlas_buttons.h"
#include "toolkit/atlas/atlas_digit.h"
#include "toolkit/atlas/atlas_math.h"
#include "toolkit/atlas/atlas_menu.h"
#include "toolkit/atlas/atlas_modes.h"
#include "toolkit/atlas/atlas_pages.h"
#include "toolkit/atlas/atlas_pages_c.h"
#include "toolkit/atlas/atlas_rate.h"
#include "toolkit/atlas/atlas_s0.h"
#include "toolkit/atlas/atlas_s1p4k.h"
#include "toolkit/atlas/atlas_s2p4k.h"
#include "toolkit/atlas/atlas_s3p1k.h"
#include "toolkit/atlas/atlas_settings.h"
#include "toolkit/atlas/atlas_tables.h"

namespace {

// Rectangles are left, bottom, right, top as fractions of the image, measured from its bottom left
// corner. The first is held by reference, so the game's own constant is compared and not a copy.
struct Exact {
  const char* what;
  const AtlasRect& rect;
  AtlasRect expected;
};

TEST(AtlasTables, NamedRectanglesHaveTheirExactValues) {
  // Exact comparison of floats works here because every value is a whole number over a power of
  // two, which a float holds without rounding: 0.19970703125 is 409 / 2048, and 736 / 1024 is
  // 0.71875.
  const Exact cases[] = {
      {"a_pages_c.p01", a_pages_c::p01, {0.19970703125f, 0.47119140625f, 0.3994140625f, 0.6474609375f}},
      {"a_settings.sound_off", a_settings::sound_off, {0.75f, 0.00390625f, 1, 0.203125f}},
      {"a_math.plus99on", a_math::plus99on, {0.75f, 0.40234375f, 1, 0.6015625f}},
      {"a_s1p4k.p16", a_s1p4k::p16, {0.75f, 0.1181640625f, 1, 0.338623046875f}},
      {"a_buttons.clean", a_buttons::clean, {1 / 1024.f, 736 / 1024.f, 171 / 1024.f, 906 / 1024.f}},
      {"a_buttons.dot1", a_buttons::dot1, {413 / 1024.f, 557 / 1024.f, 541 / 1024.f, 672 / 1024.f}},
      {"a_buttons.dot1math", a_buttons::dot1math, {1 / 1024.f, 908 / 1024.f, 239 / 1024.f, 1023 / 1024.f}},
      {"a_menu.dialog_small", a_menu::dialog_small, {0, 1326 / 2048.f, 0.5f, 1}},
      {"a_menu.close", a_menu::close, {1706 / 2048.f, 232 / 2048.f, 1834 / 2048.f, 360 / 2048.f}},
      {"a_rate.icon_free", a_rate::icon_free, {0, 0, 0.5f, 0.5f}},
      {"a_rate.rate2", a_rate::rate2, {0.5625f, 0.5f, 1, 1}},
      {"a_digit.digit", a_digit::digit, {0.0625f, 0.78125f, 0.4375f, 0.9375f}},
      {"a_s3p1k.kontur", a_s3p1k::kontur, {0, 484 / 4096.f, 1, 1}},
      {"a_s0.p0", a_s0::p0, {0, 0, 1 / 1024.f, 1 / 1024.f}},
      {"a_modes.mode1", a_modes::mode1, {0, 811 / 1024.f, 341 / 1024.f, 1}},
      {"a_modes.mode3", a_modes::mode3, {682 / 1024.f, 811 / 1024.f, 1023 / 1024.f, 1}},
      {"a_modes.mode5", a_modes::mode5, {341 / 1024.f, 598 / 1024.f, 682 / 1024.f, 811 / 1024.f}},
  };
  for (const Exact& c : cases)
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c.rect[i], c.expected[i]) << c.what << " value " << i;
}

// Cell (column, row) of a grid with rows counted from the top: columns of `w`, rows of `h`, in units of
// `side`, the grid's top edge at the top of the image.
AtlasRect grid_cell(int column, int row, float w, float h, float side) {
  // Rows count down while the fractions count up, hence the subtraction from 1. Column 1, row 2 of
  // cells 409 by 361 in 2048 gives 409 / 2048, 1 - 1083 / 2048 = 965 / 2048, 818 / 2048 and 1 -
  // 722 / 2048 = 1326 / 2048, which is a_pages_c.p01 above.
  return {column * w / side, 1 - (row + 1) * h / side, (column + 1) * w / side, 1 - row * h / side};
}

// One `side` serves both directions, so the rule only describes square atlases. The cells need not
// fill the side; what is left over lies at the right and the bottom.
struct GridCase {
  const char* table;
  int columns;
  float w, h, side;
  std::vector<std::string> names;  // reading order, empty for an unused cell
};

TEST(AtlasTables, GridTablesFollowTheirRule) {
  // The order of the names is the data under test, since a name's index alone decides its cell.
  // Five rows of 51 in 256 leave one texel free at the bottom, which is why sound_off starts at 1
  // / 256 = 0.00390625 and not at 0.
  const GridCase grids[] = {
      {"a_settings", 4, 64, 51, 256,
       {"about", "advert_off", "advert_on", "ages_big", "ages_small", "hint_off", "hint_on", "math",
        "difficulty_l1", "music_l1", "music_off", "rate", "difficulty_l2", "music_l2", "sound_l1", "sound_l2",
        "difficulty_l3", "music_l3", "sound_l3", "sound_off"}},
      {"a_math", 4, 64, 51, 256,
       {"division_off", "division_on", "minus10off", "minus10on", "minus20off", "multiplication_off",
        "multiplication_on", "plus10off", "minus20on", "plus10on", "plus99off", "plus99on", "minus99off",
        "plus20off", "", "", "minus99on", "plus20on", "", ""}},
      {"a_pages_c", 5, 409, 361, 2048,
       {"p09", "p08", "p02", "p04", "p20", "p07", "p05", "p12", "p22", "p24", "p10", "p01", "p13",
        "p19", "p14", "p06", "p03", "p23", "p15", "p25", "p11", "p21", "p18", "p16", "p17"}},
      {"a_s1p4k", 4, 1024, 903, 4096,
       {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10", "p11", "p12", "p13", "p14", "p15", "p16"}},
      {"a_s2p4k", 4, 1024, 903, 4096,
       {"p17", "p18", "p19", "p20", "p21", "p22", "p23", "p24", "p25", "p26", "p27", "p28", "p29", "p30", "p31",
        "p32"}},
  };
  for (const GridCase& g : grids) {
    const AtlasTable* table = find_atlas_table(g.table);
    ASSERT_NE(table, nullptr) << g.table;
    std::size_t used = 0;
    for (std::size_t i = 0; i < g.names.size(); ++i) {
      // An unused cell is skipped but still takes up its index, so the names after it keep their
      // places.
      if (g.names[i].empty()) continue;
      ++used;
      // The index splits into column by remainder and row by quotient. In a_settings sound_off is
      // number 19, so with 4 columns it sits in column 3, row 4.
      const AtlasRect want = grid_cell(int(i) % g.columns, int(i) / g.columns, g.w, g.h, g.side);
      const AtlasEntry* found = nullptr;
      for (const AtlasEntry& e : table->entries)
        if (g.names[i] == e.name) found = &e;
      // The lookup leaves a null pointer for a name the table lacks, so the test has to stop
      // before the rectangle is read.
      ASSERT_NE(found, nullptr) << g.table << "." << g.names[i];
      for (int k = 0; k < 4; ++k) EXPECT_EQ((*found->rect)[k], want[k]) << g.table << "." << g.names[i] << " value " << k;
    }
    // The loop above finds only names missing from the table; equal counts also rule out entries
    // missing from the list. For a_math, 20 cells less 4 unused ones leave 16.
    EXPECT_EQ(table->entries.size(), used) << g.table;
  }
}

TEST(AtlasTables, EveryTableHasItsEntryCount) {
  const std::pair<const char*, std::size_t> counts[] = {
      {"a_buttons", 41}, {"a_menu", 27},  {"a_modes", 15}, {"a_pages", 33}, {"a_settings", 20},
      {"a_math", 16},    {"a_pages_c", 25}, {"a_rate", 3},   {"a_digit", 1},  {"a_s1p4k", 16},
      {"a_s2p4k", 16},   {"a_s3p1k", 1},  {"a_s0", 1},    {"a_ad_big", 24}, {"a_ad_small", 24},
  };
  // Together with the lookups below, equal sizes mean that no table exists beyond the ones listed:
  // a new table has to be added here with its count.
  EXPECT_EQ(all_atlas_tables().size(), std::size(counts));
  for (const auto& [name, count] : counts) {
    const AtlasTable* t = find_atlas_table(name);
    ASSERT_NE(t, nullptr) << name;
    EXPECT_EQ(t->entries.size(), count) << name;
    std::set<std::string> names;
    // Inserting into a set reports false for a name already there. Lookups go by name, so a
    // repeated one would leave one of the two rectangles out of reach.
    for (const AtlasEntry& e : t->entries) EXPECT_TRUE(names.insert(e.name).second) << name << "." << e.name << " twice";
  }
  EXPECT_EQ(find_atlas_table("a_nothing"), nullptr);
}

// Scaling by 4096, a power of two, adds no rounding, so the comparison can be exact. Atlases of
// side 256, 1024 and 2048 pass as well because their sides divide 4096: 51 / 256 becomes 816.
bool whole_texels(float v) {
  const float t = v * 4096;
  return t == std::floor(t);
}

TEST(AtlasTables, EveryRectangleIsInsideTheImageOnWholeTexels) {
  for (const AtlasTable& t : all_atlas_tables())
    for (const AtlasEntry& e : t.entries) {
      const AtlasRect& r = *e.rect;
      const std::string what = std::string(t.name) + "." + e.name;
      // Strictly less, so a rectangle cannot be empty or turned over. The overlap test and the
      // division in `aspect` both rely on that.
      EXPECT_LT(r[0], r[2]) << what;
      EXPECT_LT(r[1], r[3]) << what;
      for (float v : r) {
        EXPECT_GE(v, 0) << what;
        EXPECT_LE(v, 1) << what;
        EXPECT_TRUE(whole_texels(v)) << what << " " << v;
      }
    }
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap. Grid
// neighbours do share one: the first two columns of a_settings meet at 0.25.
bool overlap(const AtlasRect& a, const AtlasRect& b) {
  return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

TEST(AtlasTables, NoTwoPicturesOfOneAtlasOverlap) {
  for (const AtlasTable& t : all_atlas_tables())
    for (std::size_t i = 0; i < t.entries.size(); ++i)
      for (std::size_t j = i + 1; j < t.entries.size(); ++j)
        EXPECT_FALSE(overlap(*t.entries[i].rect, *t.entries[j].rect))
            << t.name << "." << t.entries[i].name << " and " << t.entries[j].name;
}

// Height over width, taken from fractions of the image. It equals the proportion in pixels only
// for a square atlas, because each fraction is relative to its own side.
float aspect(const AtlasRect& r) { return (r[3] - r[1]) / (r[2] - r[0]); }

TEST(AtlasTables, PicturesKeepTheProportionsOfTheirWidgets) {
  struct Shape {
    const char* what;
    const AtlasRect& rect;
    float height_over_width;
    // Needed because a picture's edges fall on whole texels: one of 341 by 213, the size of
    // a_modes.mode1, has 0.6246 where the widget has 0.625.
    float tolerance;
  };
  // One picture stands for each kind of widget. A dot is 128 by 115 texels and a math dot 238 by
  // 115, as the exact values of dot1 and dot1math show.
  const Shape shapes[] = {
      {"dot", a_buttons::heart3, 115.f / 128, 0.001f},
      {"math dot", a_buttons::star4math, 115.f / 238, 0.001f},
      {"HUD button", a_buttons::settings, 1, 0.001f},
      {"HUD icon", a_buttons::pages_animate, 1, 0.001f},
      {"dialog", a_menu::dialog, 0.87922287f, 0.005f},
      {"dialog_long", a_menu::dialog_long, 9.291337f / 18.221323f, 0.005f},
      {"dialog_protect", a_menu::dialog_protect, 11.134189f / 12.187464f, 0.005f},
      {"dialog_ad", a_menu::dialog_ad, 0.503f, 0.005f},
      {"short button", a_menu::button_1_2, 0.42049316f, 0.005f},
      {"long button", a_menu::button_2_1, 0.24834953f, 0.005f},
      {"settings button", a_menu::button_settings, 0.6953096f / 0.92807335f, 0.005f},
      {"dot choice", a_menu::bg_dot, 5.f / 6, 0.005f},
      {"mode choice", a_menu::bg_mode, 0.625f, 0.005f},
      {"keypad button", a_menu::protect_button, 0.9474f, 0.005f},
      {"picker side", a_menu::palitra_sprite, 5.084531f / 2.4173f, 0.005f},
      {"mode picture", a_modes::mode6, 0.625f, 0.002f},
      {"dot colour choice", a_modes::color5, 5.f / 6, 0.003f},
      {"rating picture", a_rate::rate2, 1 / 0.875f, 0.001f},
  };
  for (const Shape& s : shapes) EXPECT_NEAR(aspect(s.rect), s.height_over_width, s.tolerance) << s.what;
}

}  // namespace
