// The scene's promises: frame order, deferred destruction, weak handles, find, messages, keep-alive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace {

using engine::Behaviour;
using engine::Object;
using engine::Scene;

// Shared by all probes, so one vector comparison checks both which callbacks ran and their order
// across objects. SetUp empties it before each test; tests that judge only a later phase clear it
// again themselves.
std::vector<std::string> journal;

class Probe : public Behaviour {
 public:
  explicit Probe(std::string tag) : tag_(std::move(tag)) {
    // Registers an answer under the name "Ping", so send("Ping") reaches this probe by string.
    // Capturing this is fine because the answer belongs to the behaviour it points at.
    answer("Ping", [this] { journal.push_back(tag_ + ".ping"); });
  }
  void awake() override { journal.push_back(tag_ + ".awake"); }
  void start() override { journal.push_back(tag_ + ".start"); }
  void update() override { journal.push_back(tag_ + ".update"); }
  void on_destroy() override { journal.push_back(tag_ + ".destroy"); }
  void on_quit() override { journal.push_back(tag_ + ".quit"); }
  const char* type_name() const override { return "Probe"; }

 private:
  std::string tag_;
};

// Creates another object with a probe during its first update.
class Spawner : public Behaviour {
 public:
  void update() override {
    // Without this flag each frame would create one more object, and the journal would fill with
    // further "c" entries.
    if (done_) return;
    done_ = true;
    // The new probe's awake runs inside add, in the middle of the spawner's own update, while its
    // start has to wait for the next frame.
    object().scene().create("spawned").add<Probe>("c");
  }
  const char* type_name() const override { return "Spawner"; }

 private:
  bool done_ = false;
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  void frame() { scene.frame(1.0f / 60, input); }
  Scene scene;
  engine::Input input;
};

TEST_F(SceneTest, AwakeAtOnceStartOnFirstFrameThenUpdateInCreationOrder) {
  scene.create("a").add<Probe>("a");
  scene.create("b").add<Probe>("b");
  // No frame has run yet, so awake must come from add itself.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "b.awake"}));
  frame();
  frame();
  // Starts are grouped ahead of updates: b.start comes before a.update. The second frame adds
  // updates only, since start runs once.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "b.awake", "a.start", "b.start", "a.update", "b.update",
                                               "a.update", "b.update"}));
}

TEST_F(SceneTest, BehaviourCreatedDuringUpdateStartsNextFrame) {
  scene.create("s").add<Spawner>();
  frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"c.awake"}));
  frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"c.awake", "c.start", "c.update"}));
}

TEST_F(SceneTest, DestructionIsDeferredToTheEndOfTheFrameAndTakesChildren) {
  Object& parent = scene.create("parent");
  parent.add<Probe>("p");
  Object& child = scene.create("child", &parent);
  child.add<Probe>("k");
  auto handle = child.handle();
  frame();
  // Drops the awake, start and update entries, so the comparison below sees only what the
  // destroying frame logs.
  journal.clear();
  scene.destroy(parent);
  EXPECT_TRUE(handle) << "still there until the frame ends";
  EXPECT_EQ(scene.find("child"), nullptr) << "find skips objects marked for destruction";
  frame();
  EXPECT_FALSE(handle);
  // The child goes before its parent, and neither probe is updated in the frame after destroy was
  // called.
  EXPECT_EQ(journal, (std::vector<std::string>{"k.destroy", "p.destroy"}));
  EXPECT_TRUE(scene.objects().empty());
}

TEST_F(SceneTest, FindReturnsFirstLiveInCreationOrderEvenWhenRebuiltSameFrame) {
  Object& a = scene.create("level");
  Object& holder = scene.create("holder");
  scene.destroy(a);
  Object& b = scene.create("level", &holder);
  // The first "level" is marked but not yet gone, and it was created earlier. A lookup by age
  // alone would return it in place of its replacement.
  EXPECT_EQ(scene.find("level"), &b);
  EXPECT_EQ(scene.find_path("holder/level"), &b);
  EXPECT_EQ(holder.find_child("level"), &b);
  EXPECT_EQ(scene.find_path("holder/none"), nullptr);
  EXPECT_EQ(scene.find_path("nothing"), nullptr);
}

TEST_F(SceneTest, MessagesReachEveryBehaviourThatAnswers) {
  Object& o = scene.create("o");
  o.add<Probe>("x");
  o.add<Spawner>();
  o.add<Probe>("y");
  journal.clear();
  // send returns how many behaviours answered: two of the three here, because Spawner registers no
  // "Ping".
  EXPECT_EQ(o.send("Ping"), 2);
  EXPECT_EQ(o.send("Unknown"), 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"x.ping", "y.ping"}));
}

TEST_F(SceneTest, KeepAliveSurvivesSceneLoad) {
  Object& app = scene.create("app");
  scene.keep_alive(app);
  scene.create("level");
  scene.load_empty_scene();
  frame();
  // Comparing addresses shows that the same object lived on, not a new one under the same name.
  EXPECT_EQ(scene.find("app"), &app);
  EXPECT_EQ(scene.find("level"), nullptr);
}

TEST_F(SceneTest, InactiveObjectsAreNotUpdatedAndStartWhenActivated) {
  Object& parent = scene.create("parent");
  Object& o = scene.create("o", &parent);
  o.add<Probe>("o");
  // Only the parent is switched off; the child's own flag is untouched, so the test shows that
  // activity is inherited.
  parent.set_active(false);
  frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"o.awake"}));
  parent.set_active(true);
  frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"o.awake", "o.start", "o.update"}));
}

TEST_F(SceneTest, QuitIsToldToEveryBehaviour) {
  scene.create("a").add<Probe>("a");
  journal.clear();
  scene.notify_quit();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.quit"}));
}

TEST_F(SceneTest, BehaviourHandleReadsEmptyAfterDestruction) {
  Object& o = scene.create("o");
  auto h = o.add<Probe>("p").handle<Probe>();
  EXPECT_TRUE(h);
  scene.destroy(o);
  frame();
  EXPECT_FALSE(h);
  // A stale handle must give null, not a dangling pointer, so holders can test it before use.
  EXPECT_EQ(h.get(), nullptr);
}

TEST(TimeTest, DeltaIsCappedAndScaled) {
  engine::Time t;
  t.advance(2.0f);
  EXPECT_FLOAT_EQ(t.delta_time, engine::Time::max_delta);
  t.time_scale = 0.5f;
  t.advance(0.1f);
  // The scale applies to the step: 0.1 * 0.5 = 0.05.
  EXPECT_FLOAT_EQ(t.delta_time, 0.05f);
  t.time_scale = 0;
  t.advance(0.1f);
  EXPECT_EQ(t.delta_time, 0);
  t.time_scale = 1;
  t.advance(-1.0f);  // a clock that went backwards is no step at all
  EXPECT_EQ(t.delta_time, 0);
  // Each advance counts as a frame, including the one with zero scale and the one with a negative
  // step.
  EXPECT_EQ(t.frame_count, 4);
}

}  // namespace
