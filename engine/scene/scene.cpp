/*
 * Owns the objects through the roots and their children; the other lists hold weak pointers and
 * skip what has gone. A behaviour is registered and woken when attached, waits in a list until it
 * can start, and is updated from then on. Destruction has two steps: destroy() marks a subtree,
 * which hides it from lookups at once, and the end of the frame tells its behaviours and lets the
 * objects go.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/change_counter.h"
#include "engine/scene/camera.h"

namespace engine {
namespace {
template <class T>
void drop_expired(std::vector<std::weak_ptr<T>>& v) {
  v.erase(std::remove_if(v.begin(), v.end(), [](const std::weak_ptr<T>& w) { return w.expired(); }), v.end());
}
Scene* active_scene = nullptr;
}  // namespace

Scene::Scene() { active_scene = this; }

Scene* Scene::active() { return active_scene; }

Scene::~Scene() {
  // A scene made later may have taken this place, and it must stay the active one.
  if (active_scene == this) active_scene = nullptr;
  // Done in the body, while the tasks and lists that destroy_now() uses still exist.
  destroy_all();
}

void Scene::destroy_all() {
  // Tell every behaviour, deepest objects first, before anything is freed.
  while (!roots_.empty()) destroy_now(*roots_.back());
}

Object& Scene::create(std::string name, Object* parent) {
  auto o = std::make_shared<Object>(*this, std::move(name), next_id_++);
  o->parent_ = parent;
  if (parent) parent->children_.push_back(o);
  else roots_.push_back(o);
  all_.push_back(o);
  mark_visual_change();
  return *o;
}

void Scene::register_behaviour(const std::shared_ptr<Behaviour>& b) {
  // Listed before awake() runs, so behaviours that awake() adds come after this one in creation
  // order.
  behaviours_.push_back(b);
  not_started_.push_back(b);
  b->awake();
}

void Scene::destroy(Object& object) {
  if (object.pending_destroy_) return;
  std::vector<Object*> stack{&object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    o->pending_destroy_ = true;
    for (auto& c : o->children_) stack.push_back(c.get());
  }
  // Only the top is queued, since destroy_now() takes the children along.
  pending_destroy_.push_back(object.weak_from_this());
}

void Scene::keep_alive(Object& root) { kept_alive_.push_back(root.weak_from_this()); }

void Scene::load_empty_scene() {
  drop_expired(kept_alive_);
  // destroy() only marks and queues, so roots_ does not change during this walk. Being kept alive
  // counts for roots only.
  for (auto& r : roots_) {
    const bool kept = std::any_of(kept_alive_.begin(), kept_alive_.end(),
                                  [&](const std::weak_ptr<Object>& k) { return k.lock() == r; });
    if (!kept) destroy(*r);
  }
}

Object* Scene::find(std::string_view name) const {
  for (const auto& w : all_)
    if (auto o = w.lock(); o && !o->pending_destroy_ && o->name_ == name) return o.get();
  return nullptr;
}

Object* Scene::find_path(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  Object* o = nullptr;
  for (const auto& r : roots_)
    if (!r->pending_destroy_ && r->name_ == first) { o = r.get(); break; }
  while (o && slash != std::string_view::npos) {
    // For "app/level/5" the root is "app"; the rounds then look for "level" and "5". The first
    // match at each step is final, with no going back to try a namesake.
    path = path.substr(path.find('/') + 1);
    const auto next = path.find('/');
    o = o->find_child(path.substr(0, next));
    if (next == std::string_view::npos) break;
  }
  return o;
}

std::vector<Object*> Scene::objects() const {
  std::vector<Object*> out;
  out.reserve(all_.size());
  for (const auto& w : all_)
    if (auto o = w.lock(); o && !o->pending_destroy_) out.push_back(o.get());
  return out;
}

Camera* Scene::main_camera() const {
  // Only the first live object of this name is tried; if it has no Camera, the result is null.
  Object* o = find("camera");
  return o ? o->get<Camera>() : nullptr;
}

template <class F>
void Scene::each_behaviour(F f) {
  // Behaviours added during the walk are left for the next one.
  const std::size_t count = behaviours_.size();
  // Walks by index because f may add behaviours, and the growing vector may move its elements.
  for (std::size_t i = 0; i < count; ++i)
    if (auto b = behaviours_[i].lock(); b && !b->destroyed_ && !b->object().pending_destroy_) f(*b);
}

void Scene::start_new_behaviours() {
  std::vector<std::weak_ptr<Behaviour>> batch;
  // What a start() adds lands in the emptied list and starts next frame, so this loop cannot grow.
  batch.swap(not_started_);
  for (auto& w : batch) {
    auto b = w.lock();
    if (!b || b->destroyed_ || b->started_) continue;
    if (!b->object().active() || !b->enabled) {
      not_started_.push_back(w);  // starts on the first frame it is active
      continue;
    }
    b->started_ = true;
    b->start();
  }
}

void Scene::update_behaviours() {
  each_behaviour([](Behaviour& b) {
    if (b.started_ && b.enabled && b.object().active()) b.update();
  });
}

void Scene::frame(float real_step, const Input& input) {
  Time& t = time();
  t.advance(real_step);
  pointer_.route(*this, input);
  // Runs before the updates, so a behaviour gets its first update in the frame it starts.
  start_new_behaviours();
  update_behaviours();
  tasks_.resume(t.delta_time);
  // Objects marked earlier in the frame stay allocated up to here, so code still running on them
  // can finish.
  destroy_pending();
  // The walks skip expired entries anyway, so clearing them out can wait; it only keeps the lists
  // from growing.
  if (t.frame_count % 256 == 0) {
    drop_expired(behaviours_);
    drop_expired(all_);
  }
}

void Scene::destroy_pending() {
  // Destruction requested by an on_destroy is carried out in the same pass.
  while (!pending_destroy_.empty()) {
    std::vector<std::weak_ptr<Object>> batch;
    // An on_destroy may queue more objects, which must not alter the list being walked.
    batch.swap(pending_destroy_);
    for (auto& w : batch)
      if (auto o = w.lock()) destroy_now(*o);
  }
}

void Scene::destroy_now(Object& o) {
  // Detaching may drop the last owning pointer; this one keeps the object until the end of the
  // function.
  std::shared_ptr<Object> keep = o.shared_from_this();
  // Not every object was marked before: destroy_all() comes here directly, and a child may have
  // been added after the request.
  o.pending_destroy_ = true;
  // Children first, from the last one.
  while (!o.children_.empty()) destroy_now(*o.children_.back());
  for (auto& c : o.components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->destroyed_) {
      // Set before the call, so on_destroy runs once even if the object is reached again.
      b->destroyed_ = true;
      tasks_.stop_all(b);
      b->on_destroy();
    }
  // Shortens the list that the parent's loop above, or the one in destroy_all(), is emptying;
  // without it they would not end.
  detach(o);
  mark_visual_change();
}

void Scene::detach(Object& o) {
  auto& list = o.parent_ ? o.parent_->children_ : roots_;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const std::shared_ptr<Object>& p) { return p.get() == &o; }),
             list.end());
}

// Unlike updates, these notifications also reach behaviours that are disabled, inactive or not yet
// started.
void Scene::notify_focus(bool focused) { each_behaviour([&](Behaviour& b) { b.on_focus(focused); }); }
void Scene::notify_pause(bool paused) { each_behaviour([&](Behaviour& b) { b.on_pause(paused); }); }
void Scene::notify_quit() { each_behaviour([](Behaviour& b) { b.on_quit(); }); }

}  // namespace engine
