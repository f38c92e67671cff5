#pragma once
// Game logic attached to a scene object. The scene calls, in this order of life:
// awake (when added), start (first frame after creation), update (every frame), on_destroy.
// Focus, pause and quit are told to every behaviour. Messages by name reach the handlers that a
// behaviour registered with answer().
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

class Behaviour : public Component, public std::enable_shared_from_this<Behaviour> {
 public:
  virtual void awake() {}
  virtual void start() {}
  virtual void update() {}
  virtual void on_destroy() {}
  virtual void on_focus(bool /*focused*/) {}
  virtual void on_pause(bool /*paused*/) {}
  virtual void on_quit() {}
  // The class name as the scene dump shows it.
  virtual const char* type_name() const = 0;

  bool enabled = true;

  // Calls the handler registered for `message`; false when this behaviour does not answer it.
  bool receive(std::string_view message);
  bool answers(std::string_view message) const;

  template <class T>
  Handle<T> handle() { return Handle<T>(std::static_pointer_cast<T>(shared_from_this())); }

 protected:
  void answer(std::string message, std::function<void()> handler) {
    handlers_.emplace_back(std::move(message), std::move(handler));
  }

 private:
  friend class Scene;
  friend class Object;
  std::vector<std::pair<std::string, std::function<void()>>> handlers_;
  bool started_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
