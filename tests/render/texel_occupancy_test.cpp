// Where a texture holds anything: a cell is filled when any level looked at has a texel with
// coverage that a pixel taking its colour inside the cell can reach, and only then.
#include "engine/render/texel_occupancy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/render/mip_levels.h"

namespace {
using namespace engine;

constexpr std::uint32_t cell = 32;

TextureData blank(std::uint32_t w, std::uint32_t h, PixelFormat format) {
  return {w, h, format, std::vector<std::uint8_t>(std::size_t(w) * h * bytes_per_pixel(format), 0)};
}

// Scans the levels of `chain` from `first_level` on, as the renderer does when it uploads them.
TexelOccupancy scan(const std::vector<TextureData>& chain, std::uint32_t first_level, std::uint64_t version = 1) {
  OccupancyScan s(chain[0].width, chain[0].height, chain[0].format, first_level, cell);
  for (std::uint32_t level = first_level; level < chain.size(); ++level)
    s.add_rows(level, 0, chain[level].height, chain[level].pixels.data());
  return s.finish(version);
}

// The cells filled for any level looked at, one string a row, top row first ('#' filled).
std::vector<std::string> cells_of(const TexelOccupancy& o) {
  std::vector<std::string> rows;
  for (std::uint32_t r = o.rows(); r-- > 0;) {
    std::string row;
    for (std::uint32_t c = 0; c < o.columns(); ++c) {
      bool filled = false;
      for (std::uint32_t level = o.first_level(); o.looked_at(level); ++level) filled = filled || o.filled(level, c, r);
      row += filled ? '#' : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

// One texel with coverage at (x, y) of chain level `level` of a 128 x 128 picture (4 x 4 cells of
// level 0), the other levels empty.
struct OneTexel {
  const char* what;
  PixelFormat format;
  std::uint32_t level, x, y;
  std::uint8_t colour_value, coverage;  // an RGBA texel's colour bytes and alpha; an A8 texel's value
  std::uint32_t first_level;
  std::vector<std::string> cells;
  friend void PrintTo(const OneTexel& c, std::ostream* os) { *os << c.what; }
};

class OneTexelCells : public ::testing::TestWithParam<OneTexel> {};

TEST_P(OneTexelCells, FillTheCellsItsFootprintReaches) {
  const OneTexel& c = GetParam();
  std::vector<TextureData> chain;
  for (std::uint32_t side = 128; side >= 1; side /= 2) chain.push_back(blank(side, side, c.format));
  TextureData& level = chain[c.level];
  const std::uint32_t bpp = bytes_per_pixel(c.format);
  std::uint8_t* texel = level.pixels.data() + (std::size_t(c.y) * level.width + c.x) * bpp;
  if (bpp == 4) texel[0] = texel[1] = texel[2] = c.colour_value;
  texel[bpp - 1] = c.coverage;
  EXPECT_EQ(cells_of(scan(chain, c.first_level)), c.cells) << c.what;
}

constexpr auto A8 = PixelFormat::a8;
constexpr auto RGBA = PixelFormat::rgba8;
using Rows = std::vector<std::string>;
INSTANTIATE_TEST_SUITE_P(
    Cases, OneTexelCells,
    ::testing::Values(
        OneTexel{"nothing anywhere", A8, 0, 48, 48, 0, 0, 0, Rows{"....", "....", "....", "...."}},
        OneTexel{"inside a cell", A8, 0, 48, 48, 0, 1, 0, Rows{"....", "....", ".#..", "...."}},
        OneTexel{"rows count from the bottom", A8, 0, 48, 100, 0, 255, 0, Rows{".#..", "....", "....", "...."}},
        OneTexel{"two texels short of the next cell it stays in its own", A8, 0, 61, 48, 0, 9, 0,
                 Rows{"....", "....", ".#..", "...."}},
        OneTexel{"one texel short of the next cell it reaches it", A8, 0, 62, 48, 0, 9, 0,
                 Rows{"....", "....", ".##.", "...."}},
        OneTexel{"on the first texel past an edge it reaches back", A8, 0, 64, 64, 0, 9, 0,
                 Rows{"....", ".##.", ".##.", "...."}},
        OneTexel{"at the picture's corner", A8, 0, 127, 0, 0, 9, 0, Rows{"....", "....", "....", "...#"}},
        OneTexel{"a coarser level's texel spans more", A8, 2, 12, 12, 0, 9, 0,
                 Rows{"....", "....", ".#..", "...."}},
        OneTexel{"and reaches further", A8, 2, 7, 12, 0, 9, 0, Rows{"....", "....", "##..", "...."}},
        OneTexel{"the 1 x 1 level covers everything", A8, 7, 0, 0, 0, 1, 0, Rows{"####", "####", "####", "####"}},
        OneTexel{"colour without alpha is nothing", RGBA, 0, 48, 48, 255, 0, 0, Rows{"....", "....", "....", "...."}},
        OneTexel{"alpha is something", RGBA, 0, 48, 48, 0, 1, 0, Rows{"....", "....", ".#..", "...."}},
        OneTexel{"RGBA at a cell's edge", RGBA, 0, 33, 80, 0, 1, 0, Rows{"....", "##..", "....", "...."}},
        OneTexel{"from level 1 the cells are of level 1's texels", A8, 1, 40, 10, 0, 9, 1, Rows{"..", ".#"}},
        OneTexel{"levels finer than the first are not looked at", A8, 0, 48, 48, 0, 9, 1, Rows{"..", ".."}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(TexelOccupancy, IsKnownOnlyForThePixelsAndLevelsItWasFoundFor) {
  const TexelOccupancy none;
  EXPECT_FALSE(none.known_for(1)) << "nothing scanned";
  EXPECT_FALSE(none.looked_at(0));
  const std::vector<TextureData> chain = mip_chain(blank(4, 4, A8));
  const TexelOccupancy found = scan(chain, 1, 7);
  EXPECT_TRUE(found.known_for(7));
  EXPECT_FALSE(found.known_for(8)) << "the pixels changed since";
  EXPECT_FALSE(found.looked_at(0)) << "finer than the first level uploaded";
  EXPECT_TRUE(found.looked_at(1));
  EXPECT_TRUE(found.looked_at(2));
  EXPECT_FALSE(found.looked_at(3)) << "past the chain";
  OccupancyScan part(4, 4, A8, 0, cell);
  part.add_rows(0, 0, 3, chain[0].pixels.data());
  EXPECT_FALSE(part.finish(1).looked_at(0)) << "a row short";
}

TEST(TexelOccupancy, BandsInAnyOrderGiveTheWholeLevelsCells) {
  TextureData level = blank(64, 96, A8);
  level.pixels[std::size_t(90) * 64 + 3] = 5;
  level.pixels[std::size_t(10) * 64 + 60] = 5;
  OccupancyScan bands(64, 96, A8, 0, cell);
  bands.add_rows(0, 50, 46, level.pixels.data() + std::size_t(50) * 64);
  bands.add_rows(0, 0, 50, level.pixels.data());
  EXPECT_EQ(cells_of(bands.finish(1)), cells_of(scan({level}, 0)));
  EXPECT_EQ(cells_of(scan({level}, 0)), (Rows{"#.", "..", ".#"}));
}

// Samples level `level` at texture coordinate (u, v) the way a bilinear sampler does, edges
// clamped: true when any texel with a weight above zero has coverage.
bool sample_sees_coverage(const TextureData& level, double u, double v) {
  const double x = u * level.width - 0.5, y = v * level.height - 0.5;
  const double x0 = std::floor(x), y0 = std::floor(y);
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i) {
      const double weight = (i ? x - x0 : 1 - (x - x0)) * (j ? y - y0 : 1 - (y - y0));
      if (weight <= 0) continue;
      const auto tx = std::clamp<std::int64_t>(std::int64_t(x0) + i, 0, level.width - 1);
      const auto ty = std::clamp<std::int64_t>(std::int64_t(y0) + j, 0, level.height - 1);
      if (level.pixels[std::size_t(ty) * level.width + std::size_t(tx)]) return true;
    }
  return false;
}

// The property the quad's pieces rely on: anywhere in a cell empty for a level, and up to 0.71
// texel of that level past its edges (a multisampled pixel straddling the edge takes its colour at
// its centre), the level reads no coverage. Checked on thin random strokes in the lower left of the
// picture through the real averaged chain, whose faint edges fade out level by level.
TEST(TexelOccupancy, NoLevelSeesCoverageInsideACellEmptyForIt) {
  std::mt19937 random(19);
  constexpr double past_texels = 0.71;
  constexpr int steps = 96;  // sample points along a cell and its margins
  for (const std::uint32_t side : {256u, 200u}) {
    TextureData level0 = blank(side, side, A8);
    for (int stroke = 0; stroke < 6; ++stroke) {
      const std::uint32_t x = random() % (side * 2 / 5), y = random() % (side * 2 / 5);
      for (std::uint32_t k = 0; k < 20; ++k) level0.pixels[std::size_t(y) * side + x + k] = std::uint8_t(1 + random() % 255);
    }
    const std::vector<TextureData> chain = mip_chain(level0);
    for (std::uint32_t first = 0; first < 3; ++first) {
      const TexelOccupancy o = scan(chain, first);
      const double cell_u = double(cell) / o.level_width(), cell_v = double(cell) / o.level_height();
      int empty = 0;
      for (std::uint32_t l = first; l < chain.size(); ++l) {
        const double past_u = past_texels / chain[l].width, past_v = past_texels / chain[l].height;
        for (std::uint32_t r = 0; r < o.rows(); ++r)
          for (std::uint32_t c = 0; c < o.columns(); ++c) {
            if (o.filled(l, c, r)) continue;
            ++empty;
            for (int i = 0; i <= steps; ++i)
              for (int j = 0; j <= steps; ++j) {
                const double u = c * cell_u - past_u + i * (cell_u + 2 * past_u) / steps;
                const double v = r * cell_v - past_v + j * (cell_v + 2 * past_v) / steps;
                ASSERT_FALSE(sample_sees_coverage(chain[l], std::clamp(u, 0.0, 1.0), std::clamp(v, 0.0, 1.0)))
                    << side << " texels from level " << first << ": cell " << c << "," << r << " level " << l;
              }
          }
      }
      EXPECT_GT(empty, 0) << "the strokes leave some cells empty";
    }
  }
}

}  // namespace
