// Drawing order and batching of the draw list, checked on the frame it hands to the back end.
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include "tests/render/scene_fixture.h"

namespace {
using namespace engine;
using render_test::material;
using render_test::plane;

struct Placed {
  MeshPtr mesh;
  MaterialPtr material;
  Mat4 world;
};

class DrawListTest : public ::testing::Test {
 protected:
  void add(MeshPtr mesh, MaterialPtr mat, Vec3 position = {}) {
    placed.push_back({std::move(mesh), std::move(mat), Mat4::translation(position)});
  }
  RenderFrame build() {
    list.begin(render_test::game_camera(16.0f / 9.0f));
    for (const auto& p : placed) list.add(*p.mesh, *p.material, p.world);
    RenderFrame frame;
    list.finish(frame);
    return frame;
  }
  // Red channel of each drawn item's first vertex, in drawing order (items are 4-vertex planes).
  static std::vector<int> drawn_reds(const RenderFrame& frame) {
    std::vector<int> reds;
    for (std::size_t v = 0; v < frame.vertices.size(); v += 4) reds.push_back(frame.vertices[v].r);
    return reds;
  }
  DrawList list;
  std::vector<Placed> placed;
};

// Each item is told apart by its material's red value (its index times 10).
struct OrderCase {
  const char* what;
  struct Item { SortingLayer layer; int queue; float z; };
  std::vector<Item> items;
  std::vector<int> expected_reds;
  friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.what; }
};

class DrawOrder : public DrawListTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrder, FollowsLayerThenQueueThenFarToNear) {
  const OrderCase& c = GetParam();
  for (std::size_t i = 0; i < c.items.size(); ++i) {
    const auto& it = c.items[i];
    add(plane(1, 1), material({float(i * 10) / 255.0f, 1, 1, 1}, nullptr, it.queue, it.layer), {0, 0, it.z});
  }
  EXPECT_EQ(drawn_reds(build()), c.expected_reds) << c.what;
}

constexpr auto N = SortingLayer::normal;
constexpr auto C = SortingLayer::cursor;
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrder,
    ::testing::Values(
        // The camera is at z = -100.1: a larger z is farther away.
        OrderCase{"far before near", {{N, 3000, -90}, {N, 3000, -50}, {N, 3000, -80}}, {10, 20, 0}},
        OrderCase{"queue beats depth", {{N, 3001, -50}, {N, 3000, -90}}, {10, 0}},
        OrderCase{"cursor layer above a higher queue and a nearer plane", {{C, 3000, -50}, {N, 3008, -99}}, {10, 0}},
        OrderCase{"equal keys keep the order they were added in", {{N, 3000, -60}, {N, 3000, -60}, {N, 3000, -60}},
                  {0, 10, 20}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(DrawListTest, DepthIsTakenAtTheMeshCentreNotTheObjectOrigin) {
  // A background built at z = 50 under an object at the origin is farther than a dot at z = -80.
  add(plane(1, 1, 50), material({0, 1, 1, 1}));
  add(plane(1, 1), material({10 / 255.0f, 1, 1, 1}), {0, 0, -80});
  EXPECT_EQ(drawn_reds(build()), (std::vector<int>{0, 10}));
}

TEST_F(DrawListTest, DepthIsAlongTheViewNotTheDistance) {
  // A small sprite near the screen edge sits just in front of a big centred plane: it must be drawn
  // after it, although its straight-line distance from the camera is larger.
  add(plane(1, 1), material({0, 1, 1, 1}), {25, 0, -80.5f});
  add(plane(60, 40), material({10 / 255.0f, 1, 1, 1}), {0, 0, -80});
  EXPECT_EQ(drawn_reds(build()), (std::vector<int>{10, 0}));
}

TEST_F(DrawListTest, NeighboursSharingATextureBecomeOneDraw) {
  auto atlas = render_test::texture_rgba(1, 1, {255, 255, 255, 255});
  auto other = render_test::texture_rgba(1, 1, {255, 255, 255, 255});
  for (int i = 0; i < 5; ++i) add(plane(1, 1), material({1, 1, 1, 1}, atlas), {0, 0, -40.0f - float(i)});
  add(plane(1, 1), material({1, 1, 1, 1}, other), {0, 0, -60});
  add(plane(1, 1), material({1, 1, 1, 1}, atlas), {0, 0, -70});
  const RenderFrame frame = build();
  ASSERT_EQ(frame.batches.size(), 3u);
  EXPECT_EQ(frame.batches[0].texture, atlas);
  EXPECT_EQ(frame.batches[0].index_count, 30u);
  EXPECT_EQ(frame.batches[1].texture, other);
  EXPECT_EQ(frame.batches[1].first_index, 30u);
  EXPECT_EQ(frame.batches[2].texture, atlas);
  EXPECT_EQ(frame.indices.size(), 42u);
}

TEST_F(DrawListTest, SamplingModeSplitsADraw) {
  auto atlas = render_test::texture_rgba(1, 1, {255, 255, 255, 255});
  auto text = material({1, 1, 1, 1}, atlas);
  text->shader = ShaderKind::distance_field;
  add(plane(1, 1), material({1, 1, 1, 1}, atlas), {0, 0, -60});
  add(plane(1, 1), text, {0, 0, -61});
  const RenderFrame frame = build();
  ASSERT_EQ(frame.batches.size(), 2u);
  EXPECT_EQ(frame.batches[1].mode, SampleMode::distance_field);
}

TEST_F(DrawListTest, VertexColourIsTintedByTheMaterialColour) {
  auto mesh = plane(1, 1);
  mesh->colors.assign(4, {1, 0.5f, 1, 0.5f});
  add(mesh, material({0.5f, 1, 0, 1}));
  const RenderVertex v = build().vertices[0];
  EXPECT_EQ((std::vector<int>{v.r, v.g, v.b, v.a}), (std::vector<int>{128, 128, 0, 128}));
}

TEST_F(DrawListTest, VerticesAreInWorldSpace) {
  placed.push_back({plane(2, 2), material({1, 1, 1, 1}),
                    Mat4::trs({10, 0, -50}, {0, 0, 90}, {3, 3, 3})});
  const RenderFrame frame = build();
  // Bottom left (-1, -1) scaled by 3 and turned a quarter about z (x towards y): (3, -3), then moved.
  EXPECT_NEAR(frame.vertices[0].x, 13, 1e-4);
  EXPECT_NEAR(frame.vertices[0].y, -3, 1e-4);
  EXPECT_NEAR(frame.vertices[0].z, -50, 1e-4);
}

TEST_F(DrawListTest, VertexColourMaterialDrawsWithoutTexture) {
  auto mat = material({1, 1, 1, 1}, render_test::texture_rgba(1, 1, {0, 0, 0, 255}));
  mat->shader = ShaderKind::vertex_color;
  add(plane(1, 1), mat);
  EXPECT_EQ(build().batches.at(0).texture, nullptr);
}

TEST_F(DrawListTest, SkipsWhatCannotBeSeenOrIsBroken) {
  auto broken = plane(1, 1);
  broken->indices = {0, 3, 9};
  add(broken, material({1, 1, 1, 1}));
  add(plane(1, 1), material({1, 1, 1, 0}));
  add(std::make_shared<Mesh>(), material({1, 1, 1, 1}));
  add(plane(1, 1), material({1, 1, 1, 1}));
  const RenderFrame frame = build();
  EXPECT_EQ(frame.vertices.size(), 4u);
  EXPECT_EQ(frame.indices, (std::vector<std::uint32_t>{0, 3, 1, 0, 2, 3}));
}

}  // namespace
