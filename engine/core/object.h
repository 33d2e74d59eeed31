#pragma once
// Base of everything that lives in a world (game objects and their components), and the handle
// that refers to one without owning it.
#include <cstdint>
#include <memory>

namespace rd {

class Object {
 public:
  Object() : alive_(std::make_shared<bool>(true)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *alive_ = false; }

  // True once Destroy() was asked for; the object itself goes at the end of the frame.
  bool destroying() const { return destroying_; }
  const std::shared_ptr<bool>& aliveToken() const { return alive_; }

 private:
  friend class World;
  friend class GameObject;
  std::shared_ptr<bool> alive_;
  bool destroying_ = false;
  bool leaving_ = false;  // its destroy calls are done; deleted when the world next sweeps
  uint64_t order_ = 0;    // creation (objects) or attach (parts) number within its world
};

// A non-owning reference that turns null when its target has been deleted.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) { Reset(target); }  // NOLINT: handles are meant to be made from pointers
  void Reset(T* target = nullptr) {
    ptr_ = target;
    token_ = target ? std::weak_ptr<bool>(target->aliveToken()) : std::weak_ptr<bool>();
  }
  T* get() const {
    if (!ptr_) return nullptr;
    auto t = token_.lock();
    return t && *t ? ptr_ : nullptr;
  }
  // Null also once destruction has been asked for: what a callback owner needs to know.
  T* live() const {
    T* p = get();
    return p && !p->destroying() ? p : nullptr;
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<bool> token_;
};

}  // namespace rd
