#pragma once
// Weak handles to scene objects and behaviours: they read as empty once the target is destroyed.
// Code never keeps a raw pointer across frames; it keeps one of these.
#include <memory>

namespace engine {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  explicit Handle(std::weak_ptr<T> p) : p_(std::move(p)) {}
  template <class U>
  Handle(const Handle<U>& o) : p_(o.weak()) {}

  T* get() const { return p_.lock().get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return !p_.expired(); }
  bool operator==(const T* o) const { return get() == o; }
  const std::weak_ptr<T>& weak() const { return p_; }
  void reset() { p_.reset(); }

 private:
  std::weak_ptr<T> p_;
};

}  // namespace engine
