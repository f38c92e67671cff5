// The frame of a picture of part of the scene: only the objects asked for and their descendants,
// the area asked for filling the picture exactly, on the ground colour.
#include <gtest/gtest.h>

#include "engine/render/picture_output.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "tests/render/scene_fixture.h"

namespace {

// Builds a small scene of coloured planes, asks for a picture of part of it and inspects the frame
// made, without drawing it. plane_object() makes a 10 x 10 plane whose colour tells in the frame's
// vertices which object they came from. The tests check which objects are drawn, how the area
// asked for maps to clip space, and what is left when the scene has no camera.
engine::Object& plane_object(engine::Scene& scene, const char* name, engine::Color colour, engine::Object* parent = nullptr) {
  engine::Object& o = scene.create(name, parent);
  auto& r = o.add<engine::MeshRenderer>();
  r.set_mesh(render_test::plane(10, 10));
  r.set_material(render_test::material(colour));
  return o;
}

// The region is a child of the page and the button stands alone, so asking for the page must bring
// the first and leave out the second. The pointers refer to objects made by the scene member and
// are of use only while it lives.
struct PictureScene {
  engine::Scene scene;
  engine::Object* page = nullptr;
  engine::Object* region = nullptr;
  engine::Object* button = nullptr;
  PictureScene() {
    engine::Object& cam = scene.create("camera");
    cam.set_local_position(render_test::camera_position);
    cam.add<engine::Camera>();
    page = &plane_object(scene, "page", {1, 0, 0, 1});
    region = &plane_object(scene, "region", {0, 1, 0, 1}, page);
    region->set_local_position({2, 0, -1});
    button = &plane_object(scene, "button", {0, 0, 1, 1});
  }
};

// Where a world point lands in the picture's clip space.
engine::Vec3 clip(const engine::RenderFrame& frame, engine::Vec3 p) { return frame.view_projection.transform_point(p); }

TEST(PictureFrame, DrawsWhatWasAskedForWithItsDescendantsAndNothingElse) {
  PictureScene s;
  engine::PictureRequest request;
  request.objects = {s.page};
  request.centre = {0, 0};
  request.size = {20, 10};
  request.width = 400;
  request.ground = {0.5f, 0.5f, 0.5f, 1};
  engine::DrawList list;
  engine::RenderFrame frame;
  engine::build_picture_frame(s.scene, request, list, frame);

  // Two planes of four vertices each; the button would make it 12.
  EXPECT_EQ(frame.vertices.size(), 8u) << "the page and its region, not the button";
  // The page is pure red and the region pure green, so blue above 0 could come only from the
  // button.
  for (const auto& v : frame.vertices) EXPECT_EQ(v.b, 0) << "no vertex of the blue button";
  EXPECT_EQ(frame.clear_color, request.ground);
  // The height follows from the shape of the area: 400 x 10 / 20 = 200.
  EXPECT_EQ(request.height(), 200);
}

TEST(PictureFrame, TheAreaFillsThePictureExactlyWhateverTheDepth) {
  PictureScene s;
  engine::PictureRequest request;
  request.objects = {s.page};
  request.centre = {3, -2};
  request.size = {20, 10};
  request.width = 400;
  engine::DrawList list;
  engine::RenderFrame frame;
  engine::build_picture_frame(s.scene, request, list, frame);
  // In a perspective view the same x and y would land elsewhere at each depth; equal results at
  // all three show a parallel projection.
  for (float z : {-50.0f, 0.0f, 80.0f}) {
    // The area is 20 x 10 about (3, -2), so its corners are (-7, -7) and (13, 3).
    const engine::Vec3 bottom_left = clip(frame, {3 - 10, -2 - 5, z}), top_right = clip(frame, {3 + 10, -2 + 5, z});
    EXPECT_NEAR(bottom_left.x, -1, 1e-5) << z;
    EXPECT_NEAR(bottom_left.y, -1, 1e-5) << z;
    EXPECT_NEAR(top_right.x, 1, 1e-5) << z;
    EXPECT_NEAR(top_right.y, 1, 1e-5) << z;
    EXPECT_GT(bottom_left.z, -1) << "within the camera's depth range";
    EXPECT_LT(bottom_left.z, 1);
  }
}

TEST(PictureFrame, WithoutACameraItIsOnlyTheGround) {
  engine::Scene scene;
  engine::Object& page = plane_object(scene, "page", {1, 0, 0, 1});
  engine::PictureRequest request;
  // The page is asked for and exists, so an empty batch list is due to the missing camera alone.
  request.objects = {&page};
  request.size = {20, 10};
  request.width = 100;
  request.ground = {1, 1, 1, 1};
  engine::DrawList list;
  engine::RenderFrame frame;
  engine::build_picture_frame(scene, request, list, frame);
  EXPECT_TRUE(frame.batches.empty());
  EXPECT_EQ(frame.clear_color, request.ground);
}

}  // namespace
