#pragma once
// The services one part of the game offers another within a world, declared by type: a screen
// binds itself as the MatchScreens when its scene is built, and the code that needs one asks
// `world.context().Get<MatchScreens>()`. Nothing hangs on install order or a class-wide pointer:
// a binding lasts while its owner lives (and until it is unbound), so a scene that goes away
// takes its bindings with it.
#include <typeindex>
#include <unordered_map>

#include "engine/core/object.h"

namespace rd {

class WorldContext {
 public:
  // `service` is what Get<T> gives; `owner` the object whose life bounds the binding (usually
  // the same behaviour). A later binding of T replaces an earlier one.
  template <class T>
  void Bind(T& service, Object& owner) {
    entries_[std::type_index(typeid(T))] = Entry{&service, Handle<Object>(&owner)};
  }
  // Ends the binding of T if it is still `service`'s.
  template <class T>
  void Unbind(const T& service) {
    auto it = entries_.find(std::type_index(typeid(T)));
    if (it != entries_.end() && it->second.service == &service) entries_.erase(it);
  }
  // The bound T, or null when none is bound or its owner has gone.
  template <class T>
  T* Get() const {
    auto it = entries_.find(std::type_index(typeid(T)));
    if (it == entries_.end() || !it->second.owner.live()) return nullptr;
    return static_cast<T*>(it->second.service);
  }

 private:
  struct Entry {
    void* service;
    Handle<Object> owner;
  };
  std::unordered_map<std::type_index, Entry> entries_;
};

}  // namespace rd
