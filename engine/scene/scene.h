#pragma once
// The scene: every object, the behaviours in creation order, the tasks, and the frame order.
//
// One frame (Scene::frame):
//   time -> pointer routing -> start of new behaviours -> update of every behaviour -> tasks ->
//   destruction requested this frame.
// The host delivers events before and renders after.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/pointer_router.h"
#include "engine/scene/task_runner.h"

namespace engine {

class Input;

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene of the running program (the last one made that still exists), for code that has no
  // object at hand (the visible-area measurements).
  static Scene* active();

  // Creates an object under `parent` (a root when null).
  Object& create(std::string name, Object* parent = nullptr);
  // Requests destruction at the end of this frame; children go with their parent.
  void destroy(Object& object);
  // Destroys every root object except those kept alive (the application object).
  void load_empty_scene();
  // Destroys every object at once, telling their behaviours (the end of the program).
  void destroy_all();
  void keep_alive(Object& root);

  // First live object with this name in creation order (objects marked for destruction are skipped).
  Object* find(std::string_view name) const;
  // Object found by slash-separated names from a root ("app/level/5"), or null.
  Object* find_path(std::string_view path) const;
  // Every live object, in creation order.
  std::vector<Object*> objects() const;
  const std::vector<std::shared_ptr<Object>>& roots() const { return roots_; }

  // The object named "camera" with a Camera component, or null.
  class Camera* main_camera() const;

  // One frame of game logic. `real_step` is the real time since the last frame.
  void frame(float real_step, const Input& input);

  // Window and application notifications, told to every behaviour.
  void notify_focus(bool focused);
  void notify_pause(bool paused);
  void notify_quit();

  TaskRunner& tasks() { return tasks_; }
  int start_task(Behaviour* owner, TaskStep step) { return tasks_.start(owner, std::move(step)); }
  PointerRouter& pointer() { return pointer_; }

 private:
  friend class Object;
  void register_behaviour(const std::shared_ptr<Behaviour>& b);
  void detach(Object& o);
  void destroy_now(Object& o);
  void start_new_behaviours();
  void update_behaviours();
  void destroy_pending();
  template <class F>
  void each_behaviour(F f);

  std::vector<std::shared_ptr<Object>> roots_;
  std::vector<std::weak_ptr<Object>> all_;              // creation order
  std::vector<std::weak_ptr<Behaviour>> behaviours_;   // creation order
  std::vector<std::weak_ptr<Behaviour>> not_started_;  // creation order
  std::vector<std::weak_ptr<Object>> pending_destroy_;
  std::vector<std::weak_ptr<Object>> kept_alive_;
  TaskRunner tasks_;
  PointerRouter pointer_;
  std::uint64_t next_id_ = 1;
};

}  // namespace engine
