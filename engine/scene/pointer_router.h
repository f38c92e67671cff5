#pragma once
// Turns the pointer into messages for the collider under it (the mouse, or the first finger):
// "PointerOver" every frame while it is hit, and on the way to there for everything it passed over
// since the last frame; "PointerDown" on the frame the press begins over it; "PointerUp" on
// release to the object that got "PointerDown". Under touch there is no hover while no finger is
// down.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/math/vec.h"

namespace engine {

class Scene;
class Object;
class Input;

inline constexpr const char* msg_pointer_over = "PointerOver";
inline constexpr const char* msg_pointer_down = "PointerDown";
inline constexpr const char* msg_pointer_up = "PointerUp";

class PointerRouter {
 public:
  // One stretch of the pointer's path over the same object (or over nothing).
  struct Stretch {
    Object* object = nullptr;
    std::size_t first = 0, end = 0;  // the path's points [first, end) lie on it
  };

  void route(Scene& scene, const Input& input);
  // What a path of screen points passed over, in order: the first stretch is where it began, the
  // last where it ends. Every way the pointer reaches things (hover, slide, press) goes through here.
  std::vector<Stretch> passed_over(const Scene& scene, const std::vector<Vec2>& path) const;
  // Screen size the pointer is measured against (the host keeps it current).
  void set_screen(float width, float height) { if (width > 0 && height > 0) { width_ = width; height_ = height; } }
  Object* over() const { return over_.lock().get(); }

 private:
  std::weak_ptr<Object> over_;
  std::weak_ptr<Object> pressed_;
  float width_ = 1280, height_ = 720;
};

}  // namespace engine
