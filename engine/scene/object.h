#pragma once
// A scene object: a name, a transform relative to its parent, children it owns, and components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/mat4.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine {

class Scene;

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object(Scene& scene, std::string name, std::uint64_t id);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Scene& scene() const { return *scene_; }
  // Unique per program run; identities start at 1, so 0 means none.
  std::uint64_t id() const { return id_; }
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  // Slash-separated names from the scene root.
  std::string path() const;

  bool active_self() const { return active_; }
  bool active() const;  // active in the hierarchy: this object and every parent
  void set_active(bool active);
  int layer = 0;
  bool is_static = false;
  // Destruction was requested this frame; it happens at the end of the frame.
  bool pending_destroy() const { return pending_destroy_; }

  // Hierarchy.
  Object* parent() const { return parent_; }
  const std::vector<std::shared_ptr<Object>>& children() const { return children_; }
  std::size_t child_count() const { return children_.size(); }
  Object* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  // First live child with this name, or null.
  Object* find_child(std::string_view name) const;
  // Keeps the local transform; null parent makes it a root.
  void set_parent(Object* parent);

  // Transform (Euler angles in degrees; see Mat4::rotation_euler).
  Vec3 local_position() const { return position_; }
  Vec3 local_rotation() const { return rotation_; }
  Vec3 local_scale() const { return scale_; }
  void set_local_position(Vec3 p);
  void set_local_rotation(Vec3 euler_degrees);
  void set_local_scale(Vec3 s);
  const Mat4& local_matrix() const;
  const Mat4& world_matrix() const;
  Vec3 world_position() const;
  Vec3 world_rotation() const;
  Vec3 world_scale() const;
  void set_world_position(Vec3 p);

  // Components. Adding a behaviour calls its awake() at once.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* get() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_all() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // Calls the handler for `message` on every behaviour of this object that answers it.
  // Returns how many answered.
  int send(std::string_view message);

  Handle<Object> handle() { return Handle<Object>(weak_from_this()); }

 private:
  friend class Scene;
  void attach(std::shared_ptr<Component> c);
  void transform_changed();
  void decompose_world() const;

  Scene* scene_;
  std::string name_;
  std::uint64_t id_;
  bool active_ = true;
  bool pending_destroy_ = false;
  Object* parent_ = nullptr;
  std::vector<std::shared_ptr<Object>> children_;
  std::vector<std::shared_ptr<Component>> components_;

  Vec3 position_{}, rotation_{}, scale_{1, 1, 1};
  mutable Mat4 local_;
  mutable Mat4 world_;
  mutable bool local_dirty_ = true;
  mutable bool world_dirty_ = true;
};

}  // namespace engine
