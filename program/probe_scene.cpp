/*
 * Builds a small scene whose behaviours write their calls to the log, each line stamped with the
 * frame number. Probes report lifecycle calls and messages under their own tag, while one director
 * destroys an object and runs a task in steps. The order of the lines is the result a test reads,
 * so changing the creation order or a text changes the expected log.
 */
#include "program/probe_scene.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/picking/collider.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "play_ui/create_cursor.h"
#include "toolkit/builders/cursor_messages.h"

namespace program {
namespace {

// On frame 2 the probe "first" writes "probe 2 first update".
void note(const std::string& what) { engine::log_line("probe " + std::to_string(engine::time().frame_count) + " " + what); }

// Tells the log about every call it gets, and answers the pointer's messages and the on-screen
// cursor's.
class Probe : public engine::Behaviour {
 public:
  explicit Probe(std::string tag) : tag_(std::move(tag)) {
    // Each handler copies m, since the loop variable is gone when a message comes. Only the
    // pointer is copied, so the names must be strings that stay alive.
    for (const char* m : {engine::msg_pointer_over, engine::msg_pointer_down, engine::msg_pointer_up, msg_cursor_over,
                          msg_cursor_down, msg_cursor_up})
      answer(m, [this, m] { note(tag_ + " " + m); });
  }
  void awake() override { note(tag_ + " awake"); }
  void start() override { note(tag_ + " start"); }
  void update() override { note(tag_ + " update"); }
  void on_destroy() override { note(tag_ + " destroy"); }
  void on_focus(bool f) override { note(tag_ + (f ? " focus gained" : " focus lost")); }
  void on_pause(bool p) override { note(tag_ + (p ? " pause" : " resume")); }
  void on_quit() override { note(tag_ + " quit"); }
  const char* type_name() const override { return "Probe"; }

 private:
  std::string tag_;
};

// On frame 2 destroys "doomed" (with its child) and starts a task that waits 0.05 s, one frame, then
// until "doomed" is gone.
class Director : public engine::Behaviour {
 public:
  void update() override {
    // Lets the rest run on one frame only; otherwise each update would start another task.
    if (engine::time().frame_count != 2) return;
    engine::Scene& scene = object().scene();
    if (engine::Object* d = scene.find("doomed")) scene.destroy(*d);
    note(std::string("director find doomed after destroy: ") + (scene.find("doomed") ? "found" : "none"));
    int step = 0;
    // Each call runs one case, and the Wait it returns says when the next call comes. The step is
    // captured by value in a mutable lambda, so the count lives on after update() returns; the
    // scene is a reference and must outlive the task.
    scene.start_task(this, [step, &scene]() mutable -> engine::Wait {
      switch (step++) {
        case 0: note("task begin"); return engine::Wait::seconds(0.05f);
        case 1: note("task after seconds"); return engine::Wait::frame();
        case 2: note("task after frame"); return engine::Wait::until([&scene] { return !scene.find("doomed"); });
        default: note("task done"); return engine::Wait::done();
      }
    });
  }
  const char* type_name() const override { return "Director"; }
};

}  // namespace

void build_probe_scene(engine::Scene& scene) {
  engine::Object& cam = scene.create("camera");
  cam.set_local_position({0, 0, -100.1f});
  cam.add<engine::Camera>();
  engine::Object& a = scene.create("first");
  a.add<Probe>("first");
  engine::Object& doomed = scene.create("doomed");
  doomed.add<Probe>("doomed");
  scene.create("child", &doomed).add<Probe>("child");
  engine::Object& target = scene.create("target");
  // Of the probes only this one gets a collider, a flat 10 by 10 area for the pointer to hit.
  target.add<engine::Collider>().size = {10, 10, 0};
  target.add<Probe>("target");
  scene.create("director").add<Director>();
  // The game's on-screen cursor: under controller input it casts its ray through the centre.
  scene.create("cursor").add<CreateCursor>();
}

}  // namespace program
