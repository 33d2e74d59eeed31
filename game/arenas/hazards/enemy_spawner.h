#pragma once
// An enemy spawner: firstSpawnTime seconds after start and then every fireTime seconds it shows
// one enemy of its pool at a random point of its box, measured from the spawner itself. The
// survival mode gives each spawned enemy its health through the arena links. A tick that finds
// every enemy still out spawns nothing.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/prefab_ref.h"
#include "game/arenas/hazards/spawn_pool.h"

namespace rd {
class FieldReader;
}

namespace game {

class EnemySpawner final : public rd::Behaviour {
 public:
  rd::PrefabRef spawnPrefab;
  int pooledAmount = 3;
  float firstSpawnTime = 5, fireTime = 10;
  float MinPosition = -5, MaxPosition = 5;
  float spawnHeightMin = 0, spawnHeightMax = 5;
  float xpos = 0, ypos = 0;
  rd::Vec2 poolPosition;

  static void Fields(EnemySpawner& c, rd::FieldReader& f);

  void Start() override;
  void SpawnNext();
  std::vector<rd::GameObject*> spawnCopies() const { return pool_.copies(); }

 private:
  SpawnPool pool_;
};

}  // namespace game
