// A textured quad cut to the cells of its texture that hold anything: which quads are cut, into
// which pieces, and that every piece shows the texture where the whole quad shows it.
#include "engine/render/sparse_quad.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/mip_levels.h"
#include "tests/render/scene_fixture.h"

namespace {
using namespace engine;

// Checks how SparseQuad::cut() replaces a textured quad by smaller quads over the cells that hold
// something. picture() makes a texture and scans its mip chain for occupancy, quad() sizes the
// mesh so that one texel falls on one pixel, and cut() gets both with a sample mode, a transform
// and a camera. It returns either the very mesh passed in, meaning drawn whole, or another one
// with the pieces. A table of cases covers which of these happens; two separate tests look at
// alpha and at exact positions.
constexpr int screen_w = 1280, screen_h = 720;
constexpr std::uint32_t side = 128;  // 4 x 4 cells of level 0
constexpr std::uint32_t cell_texels = 32;
constexpr std::uint32_t cells = side / cell_texels;
constexpr float cell_uv = 1.0f / cells;

// World units per screen pixel on the plane z = 0 seen by the game's camera on a 1280 x 720 screen.
float units_per_pixel() { return 2 * -render_test::camera_position.z * 0.57735027f / screen_h; }

// The pixel size is set as well as the aspect, since cut() needs it to tell how many texels fall
// on a pixel; with 0 x 0 the quad stays whole.
CameraView camera() {
  CameraView c = render_test::game_camera(float(screen_w) / screen_h);
  c.width = screen_w;
  c.height = screen_h;
  return c;
}

// A 128 x 128 A8 picture with one texel of coverage in the middle of each cell named, as
// "column,row" pairs; its occupancy as the renderer finds it uploading the chain from `first_level`.
TexturePtr picture(std::vector<std::pair<int, int>> filled, PixelFormat format = PixelFormat::a8,
                   std::uint32_t first_level = 0) {
  auto t = std::make_shared<Texture>();
  const std::uint32_t bpp = bytes_per_pixel(format);
  t->data = {side, side, format, std::vector<std::uint8_t>(side * side * bpp, 0)};
  for (auto [c, r] : filled) {
    // The middle texel of the cell, in row order: cell (2, 1) is column 80 of row 48, so 48 x 128
    // + 80 = 6224, times the bytes per texel.
    const std::size_t at = (std::size_t(r * cell_texels + 16) * side + std::size_t(c * cell_texels + 16)) * bpp;
    // The last byte of the texel: the single one in A8, the alpha in RGBA8. Red, green and blue
    // stay 0.
    t->data.pixels[at + bpp - 1] = 200;
  }
  const std::vector<TextureData> chain = mip_chain(t->data);
  // Cells are 32 texels of the first level scanned. Starting at level 1, which is 64 x 64, there
  // are 2 x 2 cells, each as wide as two cells of level 0.
  OccupancyScan scan(side, side, format, first_level, cell_texels);
  for (std::uint32_t level = first_level; level < chain.size(); ++level)
    scan.add_rows(level, 0, chain[level].height, chain[level].pixels.data());
  // The occupancy carries the version of the pixels it was made from; when the texture's version
  // moves on, cut() must no longer use it.
  t->occupancy = scan.finish(t->version);
  t->gpu_first_level = first_level;
  return t;
}

std::vector<std::pair<int, int>> every_cell() {
  std::vector<std::pair<int, int>> all;
  for (int r = 0; r < int(cells); ++r)
    for (int c = 0; c < int(cells); ++c) all.push_back({c, r});
  return all;
}

// The quad drawn at one texel a pixel: level 0 only.
MeshPtr quad() {
  // One pixel is about 0.16 world units at z = 0, so the side is about 20.5 units for 128 pixels.
  // Changing the size changes which mip levels are sampled, and with them the expected results.
  const float size = float(side) * units_per_pixel();
  return render_test::plane(size, size);
}

struct Piece {
  int c0, c1, r0, r1;  // cells [c0, c1) x [r0, r1)
  bool operator==(const Piece&) const = default;
};
// Lets a failed comparison print the pieces as cell ranges.
std::ostream& operator<<(std::ostream& o, const Piece& p) {
  return o << "[" << p.c0 << "," << p.c1 << ")x[" << p.r0 << "," << p.r1 << ")";
}

// The pieces of a cut mesh, read back from their texture coordinates.
std::vector<Piece> pieces_of(const Mesh& m) {
  // Vertices 0 and 3 of each group of four are the bottom left and top right corners. Texture
  // coordinates (0.5, 0.25) and (0.75, 0.5) give cells [2,3) x [1,2). Rounding absorbs small float
  // errors, so this suits only pieces whose edges lie on cell edges.
  std::vector<Piece> pieces;
  for (std::size_t v = 0; v + 4 <= m.uvs.size(); v += 4)
    pieces.push_back({int(std::lround(m.uvs[v].x / cell_uv)), int(std::lround(m.uvs[v + 3].x / cell_uv)),
                      int(std::lround(m.uvs[v].y / cell_uv)), int(std::lround(m.uvs[v + 3].y / cell_uv))});
  return pieces;
}

// "whole" means the caller's own mesh comes back, "nothing" a mesh without indices that keeps the
// corner positions, "pieces" a new mesh with one quad per piece.
enum class Drawn { whole, nothing, pieces };

// One row of the table. The defaults let a case leave out the pieces when none are expected, and
// the change when the plain set-up will do.
struct CutCase {
  const char* what;
  std::vector<std::pair<int, int>> filled;
  Drawn drawn;
  std::vector<Piece> pieces = {};
  std::function<void(Mesh&, TexturePtr&, SampleMode&, Mat4&, CameraView&)> change = {};
  friend void PrintTo(const CutCase& c, std::ostream* os) { *os << c.what; }
};

class QuadCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(QuadCut, DrawsOnlyCellsThatHoldAnything) {
  const CutCase& c = GetParam();
  MeshPtr mesh = quad();
  TexturePtr texture = picture(c.filled);
  SampleMode mode = SampleMode::coverage;
  Mat4 world;
  CameraView view = camera();
  // Runs after the plain set-up and before the cut, so a case can alter any input, even replace
  // the texture.
  if (c.change) c.change(*mesh, texture, mode, world, view);
  SparseQuad sparse;
  // The result is a reference and may be the mesh passed in, so the mesh and the cutter must both
  // outlive its use.
  const Mesh& drawn = sparse.cut(*mesh, texture.get(), mode, world, view);
  switch (c.drawn) {
    // Compares addresses, not contents: a copy equal to the quad would fail.
    case Drawn::whole: EXPECT_EQ(&drawn, mesh.get()) << c.what; break;
    case Drawn::nothing:
      EXPECT_TRUE(drawn.indices.empty()) << c.what;
      EXPECT_EQ(drawn.positions, mesh->positions) << "the corners say where the quad is";
      break;
    case Drawn::pieces:
      // Stops here if the quad came back uncut, as its corners would read as one piece over all 16
      // cells.
      ASSERT_NE(&drawn, mesh.get()) << c.what;
      EXPECT_EQ(pieces_of(drawn), c.pieces) << c.what;
      EXPECT_EQ(drawn.indices.size(), c.pieces.size() * 6) << c.what;
      break;
  }
}

void flip_across(Mesh& m, TexturePtr&, SampleMode&, Mat4&, CameraView&) { m.uvs = {{1, 0}, {0, 0}, {1, 1}, {0, 1}}; }
// A quarter turn: going right raises v and going up lowers u, so neither texture axis follows its
// own side of the quad.
void turn_uvs(Mesh& m, TexturePtr&, SampleMode&, Mat4&, CameraView&) { m.uvs = {{1, 0}, {1, 1}, {0, 0}, {0, 1}}; }
// The texture coordinates lose their last entry too, to stay one per vertex.
void one_triangle(Mesh& m, TexturePtr&, SampleMode&, Mat4&, CameraView&) {
  m.positions.pop_back();
  m.uvs.pop_back();
  m.indices = {0, 1, 2};
}
// Six indices, as a quad has, but corner 3 is not used and half the area is not covered.
void same_triangle_twice(Mesh& m, TexturePtr&, SampleMode&, Mat4&, CameraView&) { m.indices = {0, 1, 2, 0, 2, 1}; }
// The triangles share the edge from corner 1 to 2 instead of 0 to 3; they cover the same
// rectangle, so it is still cut.
void other_diagonal(Mesh& m, TexturePtr&, SampleMode&, Mat4&, CameraView&) { m.indices = {0, 1, 2, 1, 3, 2}; }
// One corner moves out by a unit, so position no longer follows the texture coordinates evenly
// across the shape.
void kite(Mesh& m, TexturePtr&, SampleMode&, Mat4&, CameraView&) { m.positions[3].x += 1; }
// Red at the bottom and blue at the top, so new corners in between would need colours of their
// own.
void shaded(Mesh& m, TexturePtr&, SampleMode&, Mat4&, CameraView&) { m.colors = {{1, 0, 0, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}}; }
void tinted(Mesh& m, TexturePtr&, SampleMode&, Mat4&, CameraView&) { m.colors.assign(4, {1, 0, 0, 1}); }
void new_pixels(Mesh&, TexturePtr& t, SampleMode&, Mat4&, CameraView&) { ++t->version; }
void drawn_as_colour(Mesh&, TexturePtr&, SampleMode& mode, Mat4&, CameraView&) { mode = SampleMode::rgba; }
void drawn_as_distance(Mesh&, TexturePtr&, SampleMode& mode, Mat4&, CameraView&) { mode = SampleMode::distance_field; }
const std::vector<std::pair<int, int>> corner_cells{{0, 0}, {3, 0}, {0, 3}, {3, 3}};
// Seen in perspective any level may be sampled; the faint 8 x 8 level of the corners' texels
// reaches every cell.
void tilted(Mesh&, TexturePtr& t, SampleMode&, Mat4& world, CameraView&) {
  t = picture(corner_cells);
  world = Mat4::trs({}, {0, 30, 0}, {1, 1, 1});
}
// Without a screen size the level sampled can't be worked out, so no cell can be ruled out.
void size_unknown(Mesh&, TexturePtr&, SampleMode&, Mat4&, CameraView& view) { view.width = view.height = 0; }
// At one texel a pixel level 0 is wanted, but the occupancy begins at level 1.
void level_1_uploaded(Mesh&, TexturePtr& t, SampleMode&, Mat4&, CameraView&) { t = picture({{1, 1}}, PixelFormat::a8, 1); }
void level_1_uploaded_half_size(Mesh&, TexturePtr& t, SampleMode&, Mat4& world, CameraView&) {
  t = picture({{1, 1}}, PixelFormat::a8, 1);
  // At half size two texels fall on each pixel, which is level 1, the first one scanned. The
  // filled texel (48, 48) becomes (24, 24) there, inside cell (0, 0), which covers level 0 cells
  // [0,2) x [0,2).
  world = Mat4::trs({}, {}, {0.5f, 0.5f, 1});
}
void chain_from_8x8_on_gpu(Mesh&, TexturePtr& t, SampleMode&, Mat4&, CameraView&) {
  t = picture(corner_cells);
  // Level 4 of a 128 texel side is 8 x 8. The occupancy was scanned from level 0, yet the GPU's
  // first texels span 16 of level 0, half a cell, so what they show spreads wider than the cells
  // marked.
  t->gpu_first_level = 4;
}
void no_texture(Mesh&, TexturePtr& t, SampleMode&, Mat4&, CameraView&) { t = nullptr; }

const Piece block{1, 3, 1, 3};
// Pieces are compared in order: rows from the bottom up, left to right within a row. The "mostly
// full" case fills 13 of 16 cells, so cutting would save only three. Cases are named by index
// because test names can't hold the spaces and commas of the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuadCut,
    ::testing::Values(
        CutCase{"an empty texture draws nothing", {}, Drawn::nothing},
        CutCase{"a full texture is drawn whole", every_cell(), Drawn::whole},
        CutCase{"one cell, one piece", {{2, 1}}, Drawn::pieces, {{2, 3, 1, 2}}},
        CutCase{"the corners alone", corner_cells, Drawn::pieces, {{0, 1, 0, 1}, {3, 4, 0, 1}, {0, 1, 3, 4}, {3, 4, 3, 4}}},
        CutCase{"a run along a row is one piece", {{0, 3}, {1, 3}, {2, 3}}, Drawn::pieces, {{0, 3, 3, 4}}},
        CutCase{"runs over the same columns join upwards", {{1, 1}, {2, 1}, {1, 2}, {2, 2}}, Drawn::pieces, {block}},
        CutCase{"runs over other columns stay apart", {{0, 0}, {1, 0}, {1, 1}, {3, 1}}, Drawn::pieces,
                {{0, 2, 0, 1}, {1, 2, 1, 2}, {3, 4, 1, 2}}},
        CutCase{"mostly full is drawn whole", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1},
                                               {0, 2}, {1, 2}, {2, 2}, {3, 2}, {0, 3}},
                Drawn::whole},
        CutCase{"one colour is kept", {{1, 1}}, Drawn::pieces, {{1, 2, 1, 2}}, tinted},
        CutCase{"the other diagonal", {{1, 1}}, Drawn::pieces, {{1, 2, 1, 2}}, other_diagonal},
        CutCase{"drawn at half size from level 1 uploaded, whose cells are twice as wide", {{1, 1}}, Drawn::pieces,
                {{0, 2, 0, 2}}, level_1_uploaded_half_size},
        CutCase{"a flipped picture stays whole", {{1, 1}}, Drawn::whole, {}, flip_across},
        CutCase{"a turned picture stays whole", {{1, 1}}, Drawn::whole, {}, turn_uvs},
        CutCase{"a triangle is not a quad", {{1, 1}}, Drawn::whole, {}, one_triangle},
        CutCase{"nor two triangles over three corners", {{1, 1}}, Drawn::whole, {}, same_triangle_twice},
        CutCase{"nor a kite", {{1, 1}}, Drawn::whole, {}, kite},
        CutCase{"colours blended across stay whole", {{1, 1}}, Drawn::whole, {}, shaded},
        CutCase{"the pixels changed since they were looked at", {{1, 1}}, Drawn::whole, {}, new_pixels},
        CutCase{"A8 drawn as colour is opaque", {{1, 1}}, Drawn::whole, {}, drawn_as_colour},
        CutCase{"distance fields stay whole", {{1, 1}}, Drawn::whole, {}, drawn_as_distance},
        CutCase{"seen in perspective", corner_cells, Drawn::whole, {}, tilted},
        CutCase{"on a screen of unknown size", {{1, 1}}, Drawn::whole, {}, size_unknown},
        CutCase{"sampling a level finer than uploaded", {{1, 1}}, Drawn::whole, {}, level_1_uploaded},
        CutCase{"the GPU's chain starts at a coarser level than the pixels want, and reaches further",
                corner_cells, Drawn::whole, {}, chain_from_8x8_on_gpu},
        CutCase{"no texture", {{1, 1}}, Drawn::whole, {}, no_texture}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(QuadCut, ColourTexturesAreCutByTheirAlpha) {
  const MeshPtr mesh = quad();
  const TexturePtr texture = picture({{0, 0}}, PixelFormat::rgba8);
  SparseQuad sparse;
  const Mesh& drawn = sparse.cut(*mesh, texture.get(), SampleMode::rgba, {}, camera());
  EXPECT_EQ(pieces_of(drawn), (std::vector<Piece>{{0, 1, 0, 1}}));
  // The same cutter is used again, so the first result is read before this call. Here the picture
  // has red 0 throughout and only alpha filled, and the quad must still come back whole.
  EXPECT_EQ(&sparse.cut(*mesh, texture.get(), SampleMode::coverage, {}, camera()), mesh.get())
      << "coverage reads the red channel, which the alpha says nothing of";
}

// A cell of a sheet, as the line pictures are shown: the texture rectangle does not fall on cell
// edges. The pieces stop at the quad's own edges, their corners exactly the quad's there, and
// every corner lies where the whole quad shows its texture coordinate.
TEST(QuadCut, PiecesLieWhereTheQuadShowsTheirTextureCoordinates) {
  const float left = 0.1f, bottom = 0.3f, right = 0.8f, top = 0.95f;
  // The quad is scaled by 0.7 and 0.65, the width and height of its texture rectangle, which keeps
  // one texel to a pixel.
  const MeshPtr mesh = render_test::plane(float(side) * units_per_pixel() * 0.7f, float(side) * units_per_pixel() * 0.65f,
                                          0, 3.25f, -1.5f);
  mesh->uvs = {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
  // The rectangle trims three of these: cell (0, 1) starts at u 0.1 and v 0.3, cell (0, 3) ends at
  // v 0.95, cell (3, 3) ends at u 0.8. Cell (1, 2) lies fully inside.
  const TexturePtr texture = picture({{0, 1}, {0, 3}, {3, 3}, {1, 2}});
  SparseQuad sparse;
  const Mesh& drawn = sparse.cut(*mesh, texture.get(), SampleMode::coverage, {}, camera());
  // The whole quad would pass the position checks below, so it has to be ruled out first.
  ASSERT_NE(&drawn, mesh.get());
  EXPECT_EQ(drawn.indices.size(), drawn.positions.size() / 4 * 6);
  const Vec3 lo = mesh->positions[0], hi = mesh->positions[3];
  bool left_edge = false, top_edge = false;
  for (std::size_t v = 0; v < drawn.positions.size(); ++v) {
    const Vec3 p = drawn.positions[v];
    const Vec2 uv = drawn.uvs[v];
    EXPECT_GE(uv.x, left);
    EXPECT_LE(uv.x, right);
    EXPECT_GE(uv.y, bottom);
    EXPECT_LE(uv.y, top);
    // Position runs evenly with the texture coordinate: a piece edge at u 0.25 lies (0.25 - 0.1) /
    // 0.7, about 0.214, of the way across.
    EXPECT_NEAR(p.x, lo.x + (uv.x - left) / (right - left) * (hi.x - lo.x), 1e-5f);
    EXPECT_NEAR(p.y, lo.y + (uv.y - bottom) / (top - bottom) * (hi.y - lo.y), 1e-5f);
    EXPECT_EQ(p.z, lo.z);
    // An exact float comparison: edge pieces must carry the quad's own coordinate, not one worked
    // out again with a rounding error.
    if (uv.x == left) {
      EXPECT_EQ(p.x, lo.x) << "exactly on the quad's left edge";
      left_edge = true;
    }
    if (uv.y == top) {
      EXPECT_EQ(p.y, hi.y) << "exactly on the quad's top edge";
      top_edge = true;
    }
  }
  // Without these flags the two exact checks could be skipped for all vertices and the test would
  // still pass.
  EXPECT_TRUE(left_edge && top_edge) << "cells 0,1 and 0,3 reach the quad's left and top edges";
}

}  // namespace
