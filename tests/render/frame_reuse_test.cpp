// A draw list given its last frame back copies the vertices of unchanged items from it, and the
// frame damage carries their measure along: both must come out exactly as when made afresh, whatever
// changed between the frames.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/render/draw_list.h"
#include "engine/render/frame_damage.h"
#include "engine/render/mip_levels.h"
#include "tests/render/scene_fixture.h"

namespace {
using namespace engine;
using render_test::material;
using render_test::plane;

constexpr int width = 160, height = 90;

struct Placed {
  MeshPtr mesh;
  MaterialPtr material;
  Mat4 world;
};

// Everything the back end and the damage see of a frame, apart from what says where it came from.
void expect_same_frame(const RenderFrame& got, const RenderFrame& afresh) {
  ASSERT_EQ(got.vertices.size(), afresh.vertices.size());
  EXPECT_EQ(std::memcmp(got.vertices.data(), afresh.vertices.data(), got.vertices.size() * sizeof(RenderVertex)), 0)
      << "no vertex is stale";
  EXPECT_EQ(got.indices, afresh.indices);
  ASSERT_EQ(got.batches.size(), afresh.batches.size());
  for (std::size_t b = 0; b < got.batches.size(); ++b) {
    EXPECT_EQ(got.batches[b].texture, afresh.batches[b].texture);
    EXPECT_EQ(got.batches[b].mode, afresh.batches[b].mode);
    EXPECT_EQ(got.batches[b].first_index, afresh.batches[b].first_index);
    EXPECT_EQ(got.batches[b].index_count, afresh.batches[b].index_count);
  }
  ASSERT_EQ(got.items.size(), afresh.items.size());
  for (std::size_t i = 0; i < got.items.size(); ++i) {
    EXPECT_EQ(got.items[i].first_vertex, afresh.items[i].first_vertex);
    EXPECT_EQ(got.items[i].first_index, afresh.items[i].first_index);
    EXPECT_EQ(got.items[i].batch, afresh.items[i].batch);
  }
}

std::size_t made_afresh(const RenderFrame& frame) {
  std::size_t n = 0;
  for (const DrawnItem& item : frame.items) n += item.same_as == DrawnItem::none;
  return n;
}

// Three items in a row: a plain square, a textured square with vertex colours, the plain square again.
class FrameReuse : public ::testing::Test {
 public:  // the table of changes below edits the scene
  FrameReuse() {
    coloured->colors.assign(4, {1, 0.5f, 0.25f, 1});
    placed = {{square, red, Mat4::translation({-20, 0, 0})},
              {coloured, textured, Mat4::translation({0, 0, 0})},
              {square, blue, Mat4::translation({20, 0, 0})}};
  }
  static void build(DrawList& list, const std::vector<Placed>& scene, RenderFrame& frame) {
    list.begin(render_test::game_camera(float(width) / height));
    for (const Placed& p : scene) list.add(*p.mesh, *p.material, p.world);
    list.finish(frame);
  }
  // Builds the next frame both ways and measures its damage both ways.
  void next_frame() {
    build(kept_list, placed, kept);
    afresh_frames.emplace_back();
    DrawList fresh_list;
    build(fresh_list, placed, afresh_frames.back());
    ASSERT_EQ(afresh_frames.back().follows, 0u);
    kept_rects = kept_damage.update(kept, width, height);
    afresh_rects = afresh_damage.update(afresh_frames.back(), width, height);
  }
  void expect_same_as_afresh() {
    expect_same_frame(kept, afresh_frames.back());
    EXPECT_EQ(kept_rects, afresh_rects);
    EXPECT_EQ(kept_damage.whole_screen(), afresh_damage.whole_screen());
    EXPECT_EQ(kept_damage.item_bounds(), afresh_damage.item_bounds());
  }

  MeshPtr square = plane(4, 4), coloured = plane(6, 3);
  TexturePtr texture = render_test::texture_rgba(1, 1, {255, 255, 255, 255});
  MaterialPtr red = material({1, 0, 0, 1}), blue = material({0, 0, 1, 1}), textured = material({1, 1, 1, 1}, texture);
  std::vector<Placed> placed;

  DrawList kept_list;
  RenderFrame kept;
  FrameDamage kept_damage, afresh_damage;
  std::vector<ScreenRect> kept_rects, afresh_rects;
  std::vector<RenderFrame> afresh_frames;  // kept alive: the textures' addresses stay taken
};

struct ChangeCase {
  const char* what;
  std::function<void(FrameReuse&)> change;
  std::size_t made_afresh;  // items whose vertices must be made again
  bool damaged;             // the screen changes
  friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.what; }
};

class EachChange : public FrameReuse, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(EachChange, GivesTheFrameAndDamageOfAFreshStart) {
  const ChangeCase& c = GetParam();
  next_frame();
  next_frame();
  ASSERT_EQ(made_afresh(kept), 0u) << "an unchanged frame is copied whole";
  ASSERT_TRUE(kept_rects.empty());

  c.change(*this);
  next_frame();
  expect_same_as_afresh();
  EXPECT_EQ(made_afresh(kept), c.made_afresh);
  EXPECT_EQ(!afresh_rects.empty(), c.damaged) << "the case changes what is seen";
  ASSERT_NO_FATAL_FAILURE(next_frame());
  expect_same_as_afresh();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EachChange,
    ::testing::Values(
        ChangeCase{"nothing", [](FrameReuse&) {}, 0, false},
        ChangeCase{"mesh vertices",
                   [](FrameReuse& t) {
                     t.coloured->positions[0].x -= 1;
                     t.coloured->changed();
                   },
                   1, true},
        ChangeCase{"mesh colours",
                   [](FrameReuse& t) {
                     t.coloured->colors[2] = {0, 1, 0, 1};
                     t.coloured->changed();
                   },
                   1, true},
        ChangeCase{"a shared mesh's vertices",
                   [](FrameReuse& t) {
                     t.square->positions[3].y += 1;
                     t.square->changed();
                   },
                   2, true},
        ChangeCase{"another mesh's contents put in its place",
                   [](FrameReuse& t) { *t.square = *plane(2, 5); }, 2, true},
        ChangeCase{"material colour", [](FrameReuse& t) { t.blue->color = {0, 1, 1, 1}; }, 1, true},
        ChangeCase{"texture", [](FrameReuse& t) { t.textured->texture = render_test::texture_rgba(1, 1, {0, 0, 0, 255}); },
                   0, true},
        ChangeCase{"texture version", [](FrameReuse& t) { ++t.texture->version; }, 0, true},
        ChangeCase{"world matrix", [](FrameReuse& t) { t.placed[0].world = Mat4::translation({-21, 0, 0}); }, 1, true},
        ChangeCase{"sampling mode", [](FrameReuse& t) { t.textured->shader = ShaderKind::alpha_mask; }, 0, true},
        ChangeCase{"draw order", [](FrameReuse& t) { t.red->queue = 3001; }, 0, true},
        ChangeCase{"an item put in front", [](FrameReuse& t) { t.placed.insert(t.placed.begin(), {t.square, t.blue, Mat4::translation({0, 20, 0})}); },
                   1, true},
        ChangeCase{"the first item gone", [](FrameReuse& t) { t.placed.erase(t.placed.begin()); }, 0, true}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(FrameReuse, AFrameNotMadeLastByTheListIsMadeAfresh) {
  next_frame();
  RenderFrame other;
  build(kept_list, placed, other);
  EXPECT_EQ(other.follows, 0u);
  EXPECT_EQ(made_afresh(other), placed.size());
  // The kept frame is no longer the one made last either: its items are not copied from.
  next_frame();
  EXPECT_EQ(kept.follows, 0u);
  EXPECT_EQ(made_afresh(kept), placed.size());
  expect_same_as_afresh();
}

TEST_F(FrameReuse, AFrameBuiltButNotMeasuredIsMeasuredAfresh) {
  // As when a screenshot builds a frame that is never shown: the damage did not see the frame the
  // next one follows, whose items are not where they were in the one it saw.
  next_frame();
  placed.erase(placed.begin());
  build(kept_list, placed, kept);
  next_frame();
  ASSERT_EQ(made_afresh(kept), 0u);
  expect_same_as_afresh();
  EXPECT_FALSE(kept_rects.empty());
}

TEST_F(FrameReuse, ABrokenMeshStaysUndrawn) {
  auto broken = plane(1, 1);
  broken->indices = {0, 3, 9};
  placed.push_back({broken, red, Mat4::translation({0, 10, 0})});
  next_frame();
  next_frame();
  expect_same_as_afresh();
  EXPECT_EQ(kept.items.size(), 3u);
}

// A quad over a mostly empty coverage picture is cut to its filled cells every frame: when the cells
// become known (the picture reaches the GPU) or change (other pixels), the pieces are not copied
// from the frame before.
TEST(FrameReuseOfPieces, AQuadCutIntoPiecesIsCutAfreshEveryFrame) {
  constexpr std::uint32_t side = 128;
  auto texture = std::make_shared<Texture>();
  texture->data = {side, side, PixelFormat::a8, std::vector<std::uint8_t>(side * side, 0)};
  auto scan = [&](std::size_t texel) {
    texture->data.pixels.assign(side * side, 0);
    texture->data.pixels[texel] = 200;
    ++texture->version;
    const std::vector<TextureData> chain = mip_chain(texture->data);
    OccupancyScan occupancy(side, side, PixelFormat::a8, 0);
    for (std::uint32_t level = 0; level < chain.size(); ++level)
      occupancy.add_rows(level, 0, chain[level].height, chain[level].pixels.data());
    texture->occupancy = occupancy.finish(texture->version);
  };
  auto line = material({0, 0, 0, 1}, texture);
  line->shader = ShaderKind::alpha_mask;
  // About one texel a pixel, so that only the finest level is sampled.
  const MeshPtr quad = plane(side * 0.1f, side * 0.1f);
  CameraView camera = render_test::game_camera(16.0f / 9);
  camera.width = 1280;
  camera.height = 720;
  DrawList kept_list;
  RenderFrame kept;
  auto build = [&](DrawList& list, RenderFrame& frame) {
    list.begin(camera);
    list.add(*quad, *line, {});
    list.finish(frame);
  };
  const std::function<void()> steps[] = {
      [] {},                            // not on the GPU yet: drawn whole
      [&] { scan(side * 20 + 20); },    // its cells known: a piece
      [] {},
      [&] { scan(side * 100 + 90); },   // other pixels: another piece
  };
  std::size_t pieces_seen = 0;
  for (const auto& step : steps) {
    step();
    build(kept_list, kept);
    DrawList fresh_list;
    RenderFrame afresh;
    build(fresh_list, afresh);
    expect_same_frame(kept, afresh);
    pieces_seen += kept.vertices.size() != quad->positions.size() || kept.vertices[0].u != 0 || kept.vertices[0].v != 0;
  }
  EXPECT_GT(pieces_seen, 0u) << "the quad was cut";
}

}  // namespace
