/*
 * Drops pooled meteors on a repeating timer. Start fills the pool and sets the timer, SpawnNext
 * places one copy each tick, and FixedUpdate recalls the old ones by counting physics steps.
 */
#include "game/arenas/hazards/meteor_shower.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/arenas/hazards/hazard_support.h"

namespace game {

void MeteorShower::Fields(MeteorShower& m, rd::FieldReader& f) {
  f.Require("bloc").PrefabFile("bloc", &m.spawnPrefab).Int("pooledAmount", &m.pooledAmount, 0, 50)
      .Float("fireTime", &m.fireTime, 0.1f, 1e4f).Float("MinPosition", &m.MinPosition)
      .Float("MaxPosition", &m.MaxPosition).Bool("Enable", &m.Enable).Float("lifeTime", &m.lifeTime, 0.1f, 1e4f);
  if (m.MinPosition > m.MaxPosition) f.Error("MaxPosition", "is below MinPosition");
}

void MeteorShower::Start() {
  pool_.Fill(world(), spawnPrefab, pooledAmount, gameObject().root());
  InvokeRepeating(fireTime, fireTime, [this] { SpawnNext(); });
}

void MeteorShower::FixedUpdate() {
  // Seconds become whole steps: with steps of 0.02 s, a lifeTime of 8 gives 400.
  pool_.Recall(world().time().fixedStepCount, static_cast<int64_t>(lifeTime / world().time().fixedDeltaTime));
}

void MeteorShower::SpawnNext() {
  // The timer runs on while this is off, so switching it on waits for the next tick.
  if (!Enable) return;
  xpos = HazardChance(world()).Range(MinPosition, MaxPosition);
  pool_.Place({transform().position().x + xpos, kDropHeight}, transform().rotation(), world().time().fixedStepCount);
}

}  // namespace game
