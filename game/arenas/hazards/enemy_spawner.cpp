/*
 * Runs a timed spawner over a pool of prefab copies. Start fills the pool and then schedules
 * SpawnNext, which picks an offset from the spawner, places a copy there and passes it to the
 * enemySpawned link. The last offset and position stay in public fields.
 */
#include "game/arenas/hazards/enemy_spawner.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/arenas/hazards/arena_links.h"

namespace game {

void EnemySpawner::Fields(EnemySpawner& c, rd::FieldReader& f) {
  f.Require("bloc").PrefabFile("bloc", &c.spawnPrefab).Int("pooledAmount", &c.pooledAmount, 0, 50)
      .Float("TimeDepartBloc", &c.firstSpawnTime, 0, 1e4f).Float("fireTime", &c.fireTime, 0.1f, 1e4f)
      .Float("MinPosition", &c.MinPosition).Float("MaxPosition", &c.MaxPosition)
      .Float("hauteurObjectmin", &c.spawnHeightMin).Float("hauteurObjectmax", &c.spawnHeightMax);
  // Each pair is checked after both ends are read, so the order of the keys in the data does not
  // matter.
  if (c.MinPosition > c.MaxPosition) f.Error("MaxPosition", "is below MinPosition");
  if (c.spawnHeightMin > c.spawnHeightMax) f.Error("hauteurObjectmax", "is below hauteurObjectmin");
}

void EnemySpawner::Start() {
  pool_.Fill(world(), spawnPrefab, pooledAmount, gameObject().root());
  InvokeRepeating(firstSpawnTime, fireTime, [this] { SpawnNext(); });
}

void EnemySpawner::SpawnNext() {
  rd::Random& random = rd::Services::Of(world()).random();
  ypos = random.Range(spawnHeightMin, spawnHeightMax);
  xpos = random.Range(MinPosition, MaxPosition);
  // A spawner at (10, 2) with offsets x = -3 and y = 4 places the copy at (7, 6).
  poolPosition = transform().position() + rd::Vec2{xpos, ypos};
  rd::GameObject* enemy = pool_.Place(poolPosition, transform().rotation(), world().time().fixedStepCount);
  // Null means the pool placed nothing; this tick is dropped and the timer tries again after
  // fireTime.
  if (!enemy) return;
  if (auto& spawned = ArenaLinks::Of(world()).enemySpawned) spawned(*enemy);
}

}  // namespace game
