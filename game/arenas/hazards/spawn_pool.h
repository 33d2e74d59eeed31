#pragma once
// The hidden copies a spawner drops again and again. They hang under the arena's root, so they
// leave with the arena, and each remembers the physics step it was last placed on.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/prefab_ref.h"

namespace rd {
class GameObject;
class World;
}

namespace game {

class SpawnPool {
 public:
  // Makes count hidden copies of the template under holder; a template that does not load
  // makes none (the spawner then skips every drop).
  void Fill(rd::World& world, const rd::PrefabRef& spawnPrefab, int count, rd::GameObject* holder);
  // Shows the first hidden copy at a world pose, still and fresh; null when every copy is out.
  rd::GameObject* Place(rd::Vec2 position, float rotation, int64_t step);
  // Hides the copies that have been out for more than the given number of steps.
  void Recall(int64_t step, int64_t lifeSteps);

  std::vector<rd::GameObject*> copies() const;

 private:
  struct Copy {
    rd::Handle<rd::GameObject> object;
    int64_t placedAt = 0;
  };
  std::vector<Copy> copies_;
};

}  // namespace game
