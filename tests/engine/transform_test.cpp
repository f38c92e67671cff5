// Transforms: the left-handed Euler convention (z, then x, then y) and parent-child composition.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/math/mat4.h"
#include "engine/scene/scene.h"

namespace {

using engine::Mat4;
using engine::Vec3;

// Compares each axis with a tolerance, because the float sine and cosine of 90 degrees leave tiny
// remainders where the expected values are exact zeros and ones.
void expect_near(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Rotation, QuarterTurnsAboutEachAxis) {
  struct Case { Vec3 euler, in, out; } cases[] = {
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   // about z: x towards y
      {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},   // about x: y towards z
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // about y: z towards x
  };
  // A turn the wrong way would land on the negative axis, so the sign is checked too: 90 about z
  // must take (1, 0, 0) to (0, 1, 0), not (0, -1, 0).
  for (const auto& c : cases) expect_near(Mat4::rotation_euler(c.euler).transform_vector(c.in), c.out);
}

TEST(Rotation, AppliesZThenXThenY) {
  const Mat4 r = Mat4::rotation_euler({90, 90, 90});
  // The rightmost factor acts on a vector first, so the z turn is written last.
  const Mat4 manual = Mat4::rotation_euler({0, 90, 0}) * Mat4::rotation_euler({90, 0, 0}) * Mat4::rotation_euler({0, 0, 90});
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(r.m[i], manual.m[i], 1e-5f);
}

TEST(Rotation, WorldRotationReadsBackTheEulerAngles) {
  engine::Scene scene;
  engine::Object& o = scene.create("o");
  const Vec3 cases[] = {{10, 20, 30}, {0, 0, 350}, {45, 0, 0}, {0, 170, 0}, {300, 15, 200}};
  for (Vec3 e : cases) {
    o.set_local_rotation(e);
    // The angles themselves may come back different, since 350 and -10 about z are one rotation,
    // so the matrices built from both triples are compared instead.
    const Vec3 back = o.world_rotation();
    // Same rotation, whatever the angle triple.
    const Mat4 a = Mat4::rotation_euler(e), b = Mat4::rotation_euler(back);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(a.m[i], b.m[i], 1e-4f) << e.x << " " << e.y << " " << e.z;
  }
}

TEST(Transform, ChildFollowsParentAndWorldPositionCanBeSet) {
  engine::Scene scene;
  engine::Object& parent = scene.create("p");
  engine::Object& child = scene.create("c", &parent);
  parent.set_local_position({10, 0, 0});
  parent.set_local_scale({2, 2, 2});
  parent.set_local_rotation({0, 0, 90});
  child.set_local_position({1, 0, 0});
  // Scale acts first, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns to
  // (0, 2, 0) and moves to (10, 2, 0).
  expect_near(child.world_position(), {10, 2, 0});
  expect_near(child.world_scale(), {2, 2, 2});
  // Setting a world position has to go back through the parent: (-10, 0, 5) from the parent,
  // turned back and halved, is (0, 5, 2.5) locally. With the parent at the origin, that same local
  // position gives (-10, 0, 5).
  child.set_world_position({0, 0, 5});
  expect_near(child.world_position(), {0, 0, 5});
  parent.set_local_position({0, 0, 0});
  expect_near(child.world_position(), {-10, 0, 5});
}

TEST(Transform, NonFiniteValuesAreRefused) {
  engine::Scene scene;
  engine::Object& o = scene.create("o");
  o.set_local_position({1, 2, 3});
  o.set_local_position({std::nanf(""), 0, 0});
  o.set_local_scale({1.0f / 0.0f, 1, 1});
  // One bad component refuses the whole vector: y and z stay 2 and 3 instead of becoming 0.
  expect_near(o.local_position(), {1, 2, 3});
  expect_near(o.local_scale(), {1, 1, 1});
}

TEST(Transform, ReparentingKeepsLocalTransform) {
  engine::Scene scene;
  engine::Object& a = scene.create("a");
  engine::Object& b = scene.create("b");
  a.set_local_position({5, 0, 0});
  b.set_local_position({1, 0, 0});
  b.set_parent(&a);
  // The local (1, 0, 0) is kept and now counts from a, giving 5 + 1 = 6; keeping the world
  // position would have left 1.
  expect_near(b.world_position(), {6, 0, 0});
  EXPECT_EQ(b.path(), "a/b");
  b.set_parent(nullptr);
  EXPECT_EQ(b.path(), "b");
  EXPECT_EQ(scene.roots().size(), 2u);
}

// An object put under itself or under one of its own descendants stays where it is, and one log
// line names both.
TEST(Transform, ACycleIsRefusedAndLoggedNamingBothObjects) {
  engine::Scene scene;
  engine::Object& a = scene.create("a");
  engine::Object& b = scene.create("b");
  engine::Object& c = scene.create("c");
  b.set_parent(&a);
  c.set_parent(&b);
  struct Cycle {
    engine::Object& child;
    engine::Object& parent;
    const char* said;
  };
  for (const Cycle& cycle : {Cycle{a, a, "Object a cannot be put under a: that is the object itself"},
                             Cycle{a, b, "Object a cannot be put under a/b: that is inside it"},
                             Cycle{a, c, "Object a cannot be put under a/b/c: that is inside it"},
                             Cycle{b, c, "Object a/b cannot be put under a/b/c: that is inside it"}}) {
    // Emptied for each case, so that the exact match below sees only the line this refusal logs.
    engine::clear_log();
    engine::Object* parent_before = cycle.child.parent();
    cycle.child.set_parent(&cycle.parent);
    EXPECT_EQ(cycle.child.parent(), parent_before) << cycle.said;
    EXPECT_THAT(engine::log_lines(), testing::ElementsAre(cycle.said));
  }
  // After four refusals the chain is still whole, and only a is without a parent.
  EXPECT_EQ(c.path(), "a/b/c");
  EXPECT_EQ(scene.roots().size(), 1u);
}

TEST(Matrix, InverseUndoesTrs) {
  // The uneven scale matters: with it, transposing the upper 3x3 part would not undo the matrix.
  const Mat4 m = Mat4::trs({3, -2, 7}, {20, 40, 60}, {2, 3, 0.5f});
  const Mat4 id = m * m.inverse();
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(id.at(r, c), r == c ? 1.0f : 0.0f, 1e-4f);
}

}  // namespace
