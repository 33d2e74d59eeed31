#pragma once
// Singleton<T>: the accessor of the global behaviours. Instance() returns the cached instance; if
// there is none it looks for a live T in the world (inactive ones included) and caches it, and if
// there is none at all it makes an object "T (Singleton)" with a T on it that survives scene loads.
// An instance found in a scene survives loads only if it marks itself.
#include "engine/core/behaviour.h"
#include "engine/core/type_name.h"
#include "engine/core/world.h"

namespace rd {

template <class T>
class Singleton : public Behaviour {
 public:
  static T* Instance() {
    World* world = World::Current();
    if (!world) return nullptr;
    if (T* cached = cached_.live(); cached && &cached->world() == world) return cached;
    T* found = world->FindObjectOfType<T>(true);
    if (!found) {
      GameObject* o = world->CreateObject(TypeName<T>() + " (Singleton)");
      found = o->AddComponent<T>();
      world->DontDestroyOnLoad(o);
    }
    cached_.Reset(found);
    return found;
  }
  // The instance if one exists, without creating it.
  static T* Existing() {
    World* world = World::Current();
    if (!world) return nullptr;
    if (T* cached = cached_.live(); cached && &cached->world() == world) return cached;
    T* found = world->FindObjectOfType<T>(true);
    cached_.Reset(found);
    return found;
  }

 private:
  static inline Handle<T> cached_;
};

}  // namespace rd
