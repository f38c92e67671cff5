#pragma once
// A part attached to a scene object: behaviours, renderers, colliders, texts, sounds, the camera.

namespace engine {

class Object;

class Component {
 public:
  virtual ~Component() = default;
  Object& object() const { return *object_; }

 private:
  friend class Object;
  Object* object_ = nullptr;
};

}  // namespace engine
