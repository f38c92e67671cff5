// Scene builders: plane meshes, atlas rectangles, own copies, visible extents, small utilities.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/device.h"
#include "engine/picking/collider.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "toolkit/builders/builders.h"
#include "tools/bundle/bundle_writer.h"

namespace {

using engine::Object;

// Gives the bytes of a string without a terminator, since a bundle entry holds raw bytes.
std::vector<std::uint8_t> text(const std::string& s) { return {s.begin(), s.end()}; }

// Each test gets a fresh scene, while the device size and the resources are global and are set up
// again before every test.
class Builders : public ::testing::Test {
 protected:
  // The order matters: the bundle must be encoded and parsed before the resources can take it. A
  // fatal assertion stops the setup before an empty result is dereferenced.
  void SetUp() override {
    engine::device().width = 1280;
    engine::device().height = 720;
    Object& cam = scene.create("camera");
    // The camera stands 0.1 behind z = -100. The extents test expects the same 0.1 on top of each
    // distance it passes in.
    cam.set_local_position({0, 0, -100.1f});
    cam.add<engine::Camera>();
    root = &scene.create("app");
    // A tiny built-in bundle: one material and one texture.
    engine::TextureData t;
    // One pixel of four bytes, so the pixel data matches the 1 x 1 size.
    t.width = t.height = 1;
    t.pixels = {10, 20, 30, 255};
    // The material names its texture by the key of the second entry, so the two strings must stay
    // the same. The third entry is a different key for the test that swaps textures.
    auto bytes = engine::encode_bundle({
        {"mat/menu", engine::EntryKind::material, text("shader textured\ntexture menu.pak/menub\nqueue 3000\n")},
        {"menu.pak/menub", engine::EntryKind::texture, engine::encode_texture(t)},
        {"interface.pak/void", engine::EntryKind::texture, engine::encode_texture(t)},
    });
    ASSERT_TRUE(bytes);
    auto b = engine::Bundle::parse(std::move(*bytes));
    ASSERT_TRUE(b);
    engine::resources().set_builtin(std::move(*b));
  }
  // The resources outlive the fixture, so without this the bundle would still be there for the
  // next test.
  void TearDown() override { engine::resources().clear(); }
  engine::Scene scene;
  // Points into the scene, which owns the object, so it is valid only as long as the scene keeps
  // it.
  Object* root = nullptr;
};

// Corner 0 is lower left, 1 lower right, 2 upper left and 3 upper right. Both triangles share the
// diagonal 0-3. Code that remaps uvs by corner number depends on this order.
TEST_F(Builders, DefaultPlaneIsAUnitSquareWithFixedVertexOrder) {
  auto m = l::CreatePlaneMesh();
  ASSERT_EQ(m->positions.size(), 4u);
  EXPECT_EQ(m->positions[0], (engine::Vec3{-0.5f, -0.5f, 0}));
  EXPECT_EQ(m->positions[3], (engine::Vec3{0.5f, 0.5f, 0}));
  EXPECT_EQ(m->uvs[1].x, 1);
  EXPECT_EQ(m->uvs[2].y, 1);
  EXPECT_EQ(m->indices, (std::vector<std::uint32_t>{0, 3, 1, 0, 2, 3}));
  // Width 2, height 1, depth -50, then the centre's offset (0, 0.5). So x runs from -1 to 1 and y
  // from 0.5 - 0.5 = 0 to 0.5 + 0.5 = 1.
  auto p = l::CreatePlaneMesh(2, 1, -50, 0, 0.5f);
  EXPECT_EQ(p->positions[0], (engine::Vec3{-1, 0, -50}));
  EXPECT_EQ(p->positions[3], (engine::Vec3{1, 1, -50}));
}

TEST_F(Builders, UvRemapPutsTheRectangleUpright) {
  Object& o = l::addObj(*root, "o");
  l::setMesh(o, l::CreatePlaneMesh());
  // Lower u, lower v, upper u, upper v: corner 0 takes the first pair and corner 3 the second.
  const float uv[4] = {0.25f, 0.5f, 0.75f, 1};
  l::uv_qremap(o, uv);
  const auto& m = *o.get<engine::MeshRenderer>()->mesh;
  EXPECT_EQ(m.uvs[0].x, 0.25f);
  EXPECT_EQ(m.uvs[0].y, 0.5f);
  EXPECT_EQ(m.uvs[3].x, 0.75f);
  EXPECT_EQ(m.uvs[3].y, 1);
  EXPECT_EQ(m.positions[3].x, 0.5f) << "positions untouched";
}

// Colouring has to give the object its own mesh first. The shared mesh keeps its empty colour
// list, and the second object still points to that very mesh.
TEST_F(Builders, TintingOneOfTwoObjectsThatShareAMeshChangesOnlyThatOne) {
  auto shared = l::CreatePlaneMesh();
  Object& a = l::addObj(*root, "a");
  Object& b = l::addObj(*root, "b");
  l::setMesh(a, shared);
  l::setMesh(b, shared);
  l::chMeshColor(a, {1, 0, 0, 0.5f});
  EXPECT_EQ(l::getMeshColor(a), (engine::Color{1, 0, 0, 0.5f}));
  EXPECT_TRUE(shared->colors.empty());
  EXPECT_EQ(b.get<engine::MeshRenderer>()->mesh, shared);
}

// The comparisons are of pointers, not contents: by default the object gets a copy, and with the
// last argument true it gets the very material the resources hand out.
TEST_F(Builders, MaterialsAreOwnCopiesUnlessShared) {
  Object& a = l::addObj(*root, "a");
  Object& b = l::addObj(*root, "b");
  l::addMat(a, "mat/menu");
  l::addMat(b, "mat/menu", true);
  EXPECT_NE(a.get<engine::MeshRenderer>()->material, engine::resources().material("mat/menu"));
  EXPECT_EQ(b.get<engine::MeshRenderer>()->material, engine::resources().material("mat/menu"));
  ASSERT_TRUE(b.get<engine::MeshRenderer>()->material->texture);
  EXPECT_EQ(b.get<engine::MeshRenderer>()->material->texture->name, "menu.pak/menub");
  // b holds the shared material here, so writing the texture straight into it would change it for
  // every other user.
  l::chTex(b, "interface.pak/void");
  EXPECT_EQ(engine::resources().material("mat/menu")->texture->name, "menu.pak/menub") << "chTex makes an own copy";
  EXPECT_EQ(b.get<engine::MeshRenderer>()->material->texture->name, "interface.pak/void");
}

// None of these calls may fail hard. The renderer is still attached, with no material and no mesh,
// and the position and scale given to addObj stay as they were.
TEST_F(Builders, MissingResourcesLeaveTheObjectWithoutThem) {
  Object& o = l::addObj(*root, "o", 1, 2, 3, 0, 180, 0, 2, 2, 2);
  l::addMat(o, "mat/none");
  l::addMesh(o, "interface.pak/none");
  l::addCol(o, "fon");
  l::addMeshCol(o, "region1");  // no page bundle
  auto* r = o.get<engine::MeshRenderer>();
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->material);
  EXPECT_FALSE(r->mesh);
  EXPECT_EQ(o.local_position(), (engine::Vec3{1, 2, 3}));
  EXPECT_EQ(o.local_scale(), (engine::Vec3{2, 2, 2}));
}

// Half the height is (distance + 0.1) * tan 30°: at 50 that is 50.1 * 0.577 = 28.9, and half the
// width is 16/9 of it, about 51.4. At -0.1 both shrink to nothing.
TEST_F(Builders, VisibleHalfExtentsGrowLinearlyFromTheCamera) {
  EXPECT_NEAR(l::get_x_coord(-0.1f), 0, 1e-5f);
  EXPECT_NEAR(l::get_y_coord(-0.1f), 0, 1e-5f);
  const float y50 = l::get_y_coord(50), x50 = l::get_x_coord(50);
  EXPECT_NEAR(y50, 50.1f * std::tan(30.0f * 3.14159265f / 180), 1e-3f) << "60 degree vertical view";
  EXPECT_NEAR(x50 / y50, 1280.0f / 720.0f, 1e-3f);
  EXPECT_NEAR(l::get_y_coord(100) / l::get_y_coord(50), 100.1f / 50.1f, 1e-4f);
}

// The loop ends only because each draw also removes the element. The draws come in random order,
// so they are gathered in a set before comparing.
TEST_F(Builders, RandDelDrawsEveryElementOnce) {
  std::vector<int> bag = {1, 2, 3, 4, 5};
  std::set<int> seen;
  while (!bag.empty()) seen.insert(l::rand_del(bag));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));
  // With one element the draw is certain, so the value can be checked directly, as can the emptied
  // vector.
  std::vector<int> one = {7};
  EXPECT_EQ(l::rand_del(one), 7);
  EXPECT_TRUE(one.empty());
}

TEST(Coloreq, ComparesAllFourChannelsExactly) {
  EXPECT_TRUE(l::coloreq(0x11223344, 0x11223344));
  // The two values differ by one in the top byte, so a comparison of the lower three bytes alone
  // would fail here.
  EXPECT_FALSE(l::coloreq(0x11223344, 0x12223344)) << "differs only in alpha";
}

}  // namespace
