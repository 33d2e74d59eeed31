#pragma once
// A meteor shower: every fireTime seconds, while Enable is set, one meteor of the pool drops from
// high above the spawner at a random horizontal offset. A meteor that has been out for lifeTime
// seconds goes back to the pool; a tick that finds every meteor still out drops nothing. The
// gauntlet's power switches Enable on and off.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/prefab_ref.h"
#include "game/arenas/hazards/spawn_pool.h"

namespace rd {
class FieldReader;
}

namespace game {

class MeteorShower final : public rd::Behaviour {
 public:
  static constexpr float kDropHeight = 40;
  rd::PrefabRef spawnPrefab;
  int pooledAmount = 3;
  float fireTime = 10;
  float MinPosition = -10, MaxPosition = 10;
  bool Enable = false;
  float xpos = 0;
  float lifeTime = 8;  // seconds a meteor stays out before it returns to the pool

  static void Fields(MeteorShower& m, rd::FieldReader& f);

  void Start() override;
  void FixedUpdate() override;
  void SpawnNext();
  std::vector<rd::GameObject*> spawnCopies() const { return pool_.copies(); }

 private:
  SpawnPool pool_;
};

}  // namespace game
