/*
 * Keeps an object's place in the tree, its transform and its components. Setters only mark
 * matrices as out of date, and the getters rebuild them when asked, parents before children.
 * Owning pointers run from the scene's roots down through the children, while the parent link is a
 * plain pointer. Components are handed on to the scene when they are behaviours, which then starts
 * and updates them.
 */
#include "engine/scene/object.h"

#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/render/change_counter.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {
constexpr float rad_to_deg = 180.0f / std::numbers::pi_v<float>;

// A length has no sign, so a scale of -2 reads back as 2.
float column_length(const Mat4& m, int c) {
  return std::sqrt(m.at(0, c) * m.at(0, c) + m.at(1, c) * m.at(1, c) + m.at(2, c) * m.at(2, c));
}
// Degrees in 0..360, as the dump shows angles.
float wrap_degrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0) d += 360.0f;
  // Rounding noise just below a full turn reads as 0: -0.0001 has become 359.9999 by now.
  if (d >= 359.9995f) d = 0;
  d += 0.0f;  // no negative zero in dumps
  return d;
}
}  // namespace

Object::Object(Scene& scene, std::string name, std::uint64_t id) : scene_(&scene), name_(std::move(name)), id_(id) {}
Object::~Object() = default;

std::string Object::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

bool Object::active() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void Object::set_active(bool active) {
  if (active_ == active) return;
  active_ = active;
  mark_visual_change();
}

Object* Object::find_child(std::string_view name) const {
  for (const auto& c : children_)
    if (!c->pending_destroy_ && c->name_ == name) return c.get();
  return nullptr;
}

void Object::set_parent(Object* parent) {
  if (parent == parent_) return;
  // Walks up from the new parent; meeting this object there means a loop, in which path() and
  // world_matrix() would never end.
  for (Object* p = parent; p; p = p->parent_) {
    if (p != this) continue;
    log_line("Object " + path() + " cannot be put under " + parent->path() + ": that is " +
             (parent == this ? "the object itself" : "inside it"));
    return;
  }
  // Detaching drops the old owner's pointer, which may be the last one, so hold the object until
  // the new list has it.
  std::shared_ptr<Object> self = shared_from_this();
  scene_->detach(*this);
  parent_ = parent;
  if (parent) parent->children_.push_back(self);
  else scene_->roots_.push_back(self);
  transform_changed();
}

void Object::set_local_position(Vec3 p) {
  // Values that are not finite are ignored, and an unchanged one costs no rebuild and no visual
  // change.
  if (!finite(p) || p == position_) return;
  position_ = p;
  transform_changed();
}
void Object::set_local_rotation(Vec3 r) {
  if (!finite(r) || r == rotation_) return;
  rotation_ = r;
  transform_changed();
}
void Object::set_local_scale(Vec3 s) {
  if (!finite(s) || s == scale_) return;
  scale_ = s;
  transform_changed();
}

void Object::transform_changed() {
  local_dirty_ = true;
  // Children's world matrices follow; mark the whole subtree.
  std::vector<Object*> stack{this};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    // Only the world matrix goes stale below this object; the children's local matrices do not
    // depend on it.
    o->world_dirty_ = true;
    for (auto& c : o->children_) stack.push_back(c.get());
  }
  mark_visual_change();
}

const Mat4& Object::local_matrix() const {
  if (local_dirty_) {
    local_ = Mat4::trs(position_, rotation_, scale_);
    local_dirty_ = false;
  }
  return local_;
}

const Mat4& Object::world_matrix() const {
  if (world_dirty_) {
    // Climbs only as far as the first ancestor whose matrix is up to date, which works because
    // transform_changed() marks whole subtrees.
    world_ = parent_ ? parent_->world_matrix() * local_matrix() : local_matrix();
    world_dirty_ = false;
  }
  return world_;
}

Vec3 Object::world_position() const {
  const Mat4& w = world_matrix();
  return {w.at(0, 3), w.at(1, 3), w.at(2, 3)};
}

Vec3 Object::world_scale() const {
  const Mat4& w = world_matrix();
  return {column_length(w, 0), column_length(w, 1), column_length(w, 2)};
}

Vec3 Object::world_rotation() const {
  // The world matrix is R = Ry * Rx * Rz times scale; take the scale out of the columns first.
  const Mat4& w = world_matrix();
  const Vec3 s = world_scale();
  auto r = [&](int row, int col) {
    const float len = col == 0 ? s.x : col == 1 ? s.y : s.z;
    return len > 0 ? w.at(row, col) / len : 0.0f;
  };
  // The element is -sin x; rounding can push it slightly past 1, where asin would give NaN.
  const float sx = std::fmax(-1.0f, std::fmin(1.0f, -r(1, 2)));
  const float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(r(0, 2), r(2, 2));
    z = std::atan2(r(1, 0), r(1, 1));
  } else {  // gimbal lock: put the whole turn into y
    // With x at 90 only y - z can be told apart, so (90, 50, 20) reads back as (90, 30, 0), which
    // is the same turn.
    y = std::atan2(-r(2, 0), r(0, 0));
    z = 0;
  }
  return {wrap_degrees(x * rad_to_deg), wrap_degrees(y * rad_to_deg), wrap_degrees(z * rad_to_deg)};
}

void Object::set_world_position(Vec3 p) {
  // Under an unturned parent at x 10 with scale 2, world x 14 becomes local x 2.
  set_local_position(parent_ ? parent_->world_matrix().inverse().transform_point(p) : p);
}

void Object::attach(std::shared_ptr<Component> c) {
  // Must be set before the behaviour is registered, as registering calls awake(), which may use
  // object().
  c->object_ = this;
  components_.push_back(c);
  mark_visual_change();
  if (auto b = std::dynamic_pointer_cast<Behaviour>(c)) scene_->register_behaviour(b);
}

int Object::send(std::string_view message) {
  // Disabled behaviours are sent messages too; only destroyed ones are passed over. The snapshot
  // also keeps the components alive while their handlers run.
  int answered = 0;
  // A handler may add components; walk a snapshot.
  auto snapshot = components_;
  for (auto& c : snapshot)
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->destroyed_ && b->receive(message)) ++answered;
  return answered;
}

}  // namespace engine
