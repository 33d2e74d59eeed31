#pragma once
// Hidden copies of a prefab kept for reuse, so things spawned often (shots, sparks, coins) are
// built once. Get hands out a waiting copy or makes a new one; Return hides it again. Copies wait
// switched off under a holder object; a copy destroyed meanwhile (by a scene load, say) is simply
// forgotten. Only the root's pose is reset on reuse: any other state is the user's to reset in
// OnEnable.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace rd {

class GameObject;
class Prefab;
class World;

class Pool {
 public:
  Pool(World& world, std::shared_ptr<const Prefab> prefab, size_t prewarm = 0);
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  // A copy switched on under parent (null: a scene root), at the prefab's own pose or at a
  // world pose. Null only if the pool has no prefab.
  GameObject* Get(GameObject* parent = nullptr);
  GameObject* Get(Vec2 position, float rotation, GameObject* parent = nullptr);
  // Hides a copy this pool made; false (and nothing done) for any other object or one already back.
  bool Return(GameObject* copy);

  // Copies waiting to be handed out.
  size_t available() const;
  // Copies made by this pool that still exist, handed out or waiting.
  size_t size() const;

 private:
  GameObject* Take(GameObject* parent, const Vec2* position, float rotation);
  GameObject* Make();
  GameObject* Holder();
  void Forget();

  World& world_;
  std::shared_ptr<const Prefab> prefab_;
  Handle<GameObject> holder_;
  std::vector<Handle<GameObject>> waiting_;
  std::vector<Handle<GameObject>> made_;
};

}  // namespace rd
