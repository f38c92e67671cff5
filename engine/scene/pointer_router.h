#pragma once
// Turns the pointer into messages for the collider under it (the mouse, or the first finger):
// "PointerOver" every frame while it is hit, "PointerDown" on the frame the press begins over it,
// "PointerUp" on release to the object that got "PointerDown". Under touch there is no hover while
// no finger is down.
#include <memory>

namespace engine {

class Scene;
class Object;
class Input;

inline constexpr const char* msg_pointer_over = "PointerOver";
inline constexpr const char* msg_pointer_down = "PointerDown";
inline constexpr const char* msg_pointer_up = "PointerUp";

class PointerRouter {
 public:
  void route(Scene& scene, const Input& input);
  // Screen size the pointer is measured against (the host keeps it current).
  void set_screen(float width, float height) { if (width > 0 && height > 0) { width_ = width; height_ = height; } }
  Object* over() const { return over_.lock().get(); }

 private:
  std::weak_ptr<Object> over_;
  std::weak_ptr<Object> pressed_;
  float width_ = 1280, height_ = 720;
};

}  // namespace engine
