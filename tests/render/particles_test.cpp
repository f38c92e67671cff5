// Particle systems: repeatable with a seed, ending by themselves, and drawing what their settings say.
#include "engine/render/particles.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/particle_effect.h"
#include "engine/render/particle_file.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace {
using namespace engine;

// Drives particle systems through fixed time steps and judges them by their counts, their state
// and the mesh they write. Most tests start from the splash() settings or the defaults, call
// play(), step with run() and then read the mesh, in which each particle is a quad of four
// vertices. Fixed seeds keep the random choices repeatable from run to run. One test goes through
// a scene and its frames instead, and the last group checks the text form of the settings.
constexpr float frame_step = 1.0f / 60;

ParticleSettings splash() {
  ParticleSettings s;
  s.duration = 1;
  s.burst = 20;
  s.rate = 30;
  s.lifetime_min = 0.3f;
  s.lifetime_max = 0.6f;
  s.speed_min = 2;
  s.speed_max = 5;
  s.size_min = 0.5f;
  s.size_max = 1;
  s.gravity = {0, -9, 0};
  return s;
}

// Time carries on between calls on the same system: run(ps, 0.9f) then run(ps, 0.2f) leaves it
// about 1.1 s after play(). The mesh is written once, after the last step, so it shows the end
// state.
Mesh run(ParticleSystem& ps, float seconds, const Mat4& world = {}) {
  for (float t = 0; t < seconds; t += frame_step) ps.simulate(frame_step, world);
  Mesh m;
  ps.write_mesh(m, world);
  return m;
}

TEST(Particles, TheSameSeedGivesTheSameParticles) {
  ParticleSystem a(splash(), 7), b(splash(), 7), c(splash(), 8);
  a.play({});
  b.play({});
  c.play({});
  // 0.25 s is shorter than the shortest lifetime of 0.3 s, so the particles of the burst are all
  // still there to compare.
  const Mesh ma = run(a, 0.25f), mb = run(b, 0.25f), mc = run(c, 0.25f);
  ASSERT_FALSE(ma.positions.empty());
  EXPECT_EQ(ma.positions.size(), mb.positions.size());
  // A different count already proves the seeds differ; otherwise one position that is not equal is
  // enough.
  bool same = true, differs = ma.positions.size() != mc.positions.size();
  for (std::size_t i = 0; i < ma.positions.size(); ++i) {
    same = same && ma.positions[i] == mb.positions[i] && ma.colors[i] == mb.colors[i];
    differs = differs || (i < mc.positions.size() && !(ma.positions[i] == mc.positions[i]));
  }
  EXPECT_TRUE(same);
  EXPECT_TRUE(differs) << "another seed, other particles";
}

TEST(Particles, AnEffectThatDoesNotLoopEndsByItself) {
  ParticleSystem ps(splash(), 1);
  EXPECT_FALSE(ps.alive()) << "nothing before play";
  ps.play({});
  EXPECT_EQ(ps.particle_count(), 20u) << "the burst is there at once";
  run(ps, 0.9f);
  EXPECT_TRUE(ps.emitting());
  // About 1.1 s in, emission is past its 1 s duration, but a particle born just before the end
  // lives at least 0.3 s more.
  run(ps, 0.2f);
  EXPECT_FALSE(ps.emitting()) << "emission stops after its duration";
  EXPECT_TRUE(ps.alive()) << "the last particles still live";
  // The last birth is near 1 s and the longest life is 0.6 s, so all are gone by 1.6 s; this run
  // ends near 1.8 s.
  const Mesh m = run(ps, 0.7f);
  EXPECT_FALSE(ps.alive());
  EXPECT_TRUE(m.indices.empty());
}

TEST(Particles, ALoopingEffectGoesOnAndStopsWhenTold) {
  ParticleSettings s = splash();
  s.looping = true;
  ParticleSystem ps(s, 1);
  ps.play({});
  // Five seconds is five times the duration, so particles can be left only if emission starts
  // over.
  run(ps, 5);
  EXPECT_TRUE(ps.alive());
  EXPECT_GT(ps.particle_count(), 0u);
  ps.stop();
  // One second outlasts the longest lifetime of 0.6 s, so whatever was alive at stop() has died.
  run(ps, 1);
  EXPECT_FALSE(ps.alive());
}

TEST(Particles, RateEmitsThatManyASecondAndTheCapHolds) {
  ParticleSettings s;
  s.rate = 30;
  // With lives of 10 s nothing dies during the test, so the count is the number emitted. Emitting
  // for the full 1.5 s would give 45; the expected 30 rests on defaults left alone here.
  s.lifetime_min = s.lifetime_max = 10;
  ParticleSystem ps(s, 1);
  ps.play({});
  run(ps, 1.5f);
  EXPECT_NEAR(double(ps.particle_count()), 30, 1);
  s.burst = 1000;
  s.max_particles = 50;
  ParticleSystem capped(s, 1);
  capped.play({});
  EXPECT_EQ(capped.particle_count(), 50u);
}

TEST(Particles, EachParticleShowsOneSheetRow) {
  ParticleSettings s = splash();
  s.sheet_rows = 4;
  s.row = 2;
  ParticleSystem fixed(s, 3);
  fixed.play({});
  Mesh m;
  fixed.write_mesh(m, {});
  for (const Vec2& uv : m.uvs) {
    EXPECT_GE(uv.y, 0.25f - 1e-6f);  // row 0 is the top row: row 2 spans v 0.25 .. 0.5
    EXPECT_LE(uv.y, 0.5f + 1e-6f);
  }
  s.row = -1;
  ParticleSystem mixed(s, 3);
  mixed.play({});
  mixed.write_mesh(m, {});
  std::vector<bool> seen(4);
  // Takes one vertex per quad, the first, whose v is the bottom of its row. Row 0 has v 0.75 and
  // gives 0.999, cut to 0; row 3 has v 0 and gives 3.999, cut to 3. Starting from 4 instead would
  // index past the end for row 3.
  for (std::size_t q = 0; q < m.uvs.size(); q += 4) seen[std::size_t(3.999f - m.uvs[q].y * 4)] = true;
  EXPECT_EQ(seen, (std::vector<bool>{true, true, true, true})) << "random rows use the whole sheet";
}

TEST(Particles, StartColoursLieBetweenTheTwoColours) {
  ParticleSettings s = splash();
  s.start_color_a = {1, 0, 0.2f, 1};
  s.start_color_b = {0.2f, 0, 1, 1};
  s.end_color = {1, 1, 1, 1};
  ParticleSystem ps(s, 5);
  ps.play({});
  Mesh m;
  // Written straight after play(), at age zero, so the white end colour has no share yet.
  ps.write_mesh(m, {});
  float lowest_red = 1, highest_red = 0;
  for (const Color& c : m.colors) {
    EXPECT_GE(c.r, 0.2f - 1e-5f);
    EXPECT_LE(c.r, 1 + 1e-5f);
    // With a mix k, red is 0.2 + 0.8k and blue is 1 - 0.8k, so they add up to 1.2 for any k.
    // Channels mixed separately would break the sum.
    EXPECT_NEAR(c.r + c.b, 1.2f, 1e-4) << "one mix of the two, not two independent channels";
    lowest_red = std::min(lowest_red, c.r);
    highest_red = std::max(highest_red, c.r);
  }
  EXPECT_GT(highest_red - lowest_red, 0.3f);
}

TEST(Particles, FallShrinkAndFadeOverTheirLife) {
  ParticleSettings s;
  s.burst = 1;
  s.lifetime_min = s.lifetime_max = 1;
  s.gravity = {0, -10, 0};
  s.size_min = s.size_max = 2;
  s.end_size = 0;
  ParticleSystem ps(s, 1);
  ps.play({});
  const Mesh m = run(ps, 0.5f);
  ASSERT_EQ(m.positions.size(), 4u);
  const float centre_y = (m.positions[0].y + m.positions[3].y) / 2;
  // The fall is g t^2 / 2 with t^2 = 0.25, so 1.25 down. The tolerance leaves room for moving in
  // steps of 1/60 s.
  EXPECT_NEAR(centre_y, -0.5f * 10 * 0.25f, 0.1f);
  EXPECT_NEAR(m.positions[1].x - m.positions[0].x, 1, 0.05f) << "half its size at half its life";
  EXPECT_NEAR(m.colors[0].a, 0.5f, 0.03f);
}

TEST(Particles, TheMeshIsInTheEmittersOwnSpace) {
  ParticleSettings s;
  s.burst = 1;
  s.size_min = s.size_max = 1;
  ParticleSystem ps(s, 1);
  const Mat4 world = Mat4::trs({10, 5, -50}, {0, 0, 0}, {2, 2, 2});
  ps.play(world);
  Mesh m;
  // In the world the quad reaches from x = 9.5 to 10.5; undoing the move and the scale gives (9.5
  // - 10) / 2 = -0.25.
  ps.write_mesh(m, world);
  // The renderer moves it back to (10, 5, -50) and doubles it: one world unit across.
  EXPECT_NEAR(m.positions[0].x, -0.25f, 1e-5);
  EXPECT_NEAR(m.positions[3].x, 0.25f, 1e-5);
  EXPECT_NEAR(m.positions[0].z, 0, 1e-5);
}

TEST(Particles, CircleShapeStaysInTheEmittersPlane) {
  ParticleSettings s = splash();
  s.shape = EmitShape::circle;
  s.gravity = {};
  ParticleSystem ps(s, 2);
  ps.play({});
  const Mesh m = run(ps, 0.2f);
  // The emitter has the identity transform, so its plane is z = 0, and particles still moving
  // after 0.2 s must not have left it.
  for (const Vec3& p : m.positions) EXPECT_NEAR(p.z, 0, 1e-5);
}

TEST(ParticleEffectTest, RunsOnTheFrameTimeAndClearsItsMeshWhenDone) {
  Scene scene;
  Input input;
  Object& burst = scene.create("dot-effect");
  ParticleSettings s = splash();
  s.rate = 0;
  auto& effect = burst.add<ParticleEffect>(s);
  effect.set_row(1);
  effect.play();
  // The test adds no MeshRenderer itself; the effect has to provide it, with a mesh.
  const MeshRenderer* r = burst.get<MeshRenderer>();
  ASSERT_TRUE(r && r->mesh);
  // 20 particles of the burst times 4 vertices, before any scene frame has run.
  EXPECT_EQ(r->mesh->positions.size(), 80u) << "drawn from the moment it plays";
  // 120 frames are 2 s, past both the 1 s duration and the 0.6 s longest life.
  for (int frame = 0; frame < 120; ++frame) scene.frame(frame_step, input);
  EXPECT_FALSE(effect.alive());
  EXPECT_TRUE(r->mesh->indices.empty());
}

}  // namespace

namespace {

TEST(ParticleFile, ReadsEverySetting) {
  const engine::ParticleSource src = engine::parse_particles(R"(# a paint splash
duration 0.2
looping 0
burst 24      # all at once
rate 5
max 64
shape circle
radius 0.3
spread 45
lifetime 0.4 0.9
speed 3 6
size 0.4 1.2
rotation 0 360
color 1 0 0 1  0.9 0.9 0.9 1
gravity 0 -12 0
end_size 0.25
end_color 1 1 1 0
sheet 4 2
row -1
)");
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(src.problems.empty()) << src.problems.front();
  const engine::ParticleSettings& s = src.settings;
  EXPECT_FLOAT_EQ(s.duration, 0.2f);
  EXPECT_EQ(s.burst, 24);
  EXPECT_EQ(s.max_particles, 64);
  EXPECT_EQ(s.shape, engine::EmitShape::circle);
  EXPECT_FLOAT_EQ(s.lifetime_max, 0.9f);
  EXPECT_EQ(s.start_color_a, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(s.start_color_b, (engine::Color{0.9f, 0.9f, 0.9f, 1}));
  EXPECT_FLOAT_EQ(s.gravity.y, -12);
  EXPECT_EQ(s.sheet_rows, 4);
  EXPECT_EQ(s.sheet_columns, 2);
  EXPECT_EQ(s.row, -1);
}

TEST(ParticleFile, OneColourMeansNoMix) {
  const auto s = engine::parse_particles("color 0.5 0.5 1 1").settings;
  EXPECT_EQ(s.start_color_a, s.start_color_b);
}

TEST(ParticleFile, BadLinesAreReportedAndSkipped) {
  const engine::ParticleSource src = engine::parse_particles(
      "burst 10\nburst -3\nlifetime 2 1\nsheet 0 4\nrow 1.5\nshape blob\nspeed fast\nsparkle 1\ncolor 1 1\nrate 7\n");
  // Ten lines, of which the first and the last are good. An unknown name, a wrong count of
  // numbers, a fraction for a row and a minimum above its maximum each count as one problem.
  EXPECT_EQ(src.problems.size(), 8u);
  EXPECT_EQ(src.settings.burst, 10) << "a bad value leaves the good one";
  EXPECT_FLOAT_EQ(src.settings.lifetime_min, 1) << "a bad pair changes neither";
  EXPECT_EQ(src.settings.sheet_rows, 1);
  EXPECT_FLOAT_EQ(src.settings.rate, 7) << "reading goes on after bad lines";
}

}  // namespace
