/*
 * Turns contacts into lost health, with a separate lock for each side. Touch sets the lock, and
 * FixedUpdate runs it down and ages a piece that has a lifetime.
 */
#include "game/arenas/hazards/hazard_damage.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/arenas/hazards/arena_links.h"
#include "game/arenas/hazards/hazard_support.h"

namespace game {

void HazardDamage::Fields(HazardDamage& h, rd::FieldReader& f) {
  f.Float("damage", &h.damage, 0, 1).Int("lockSteps", &h.lockSteps, 0, 100000).Int("lifeSteps", &h.lifeSteps, 0, 1000000);
}

// A piece shown again can hurt at once and gets its full lifetime.
void HazardDamage::OnEnable() {
  locks_ = {0, 0};
  age_ = 0;
}

void HazardDamage::FixedUpdate() {
  for (int& lock : locks_)
    if (lock > 0) --lock;
  // With lifeSteps at 3 the piece hides on its third step; at 0 the age is not even counted.
  if (lifeSteps > 0 && ++age_ >= lifeSteps) gameObject().SetActive(false);
}

bool HazardDamage::Touch(int layer) {
  if (!IsFighterLayer(layer)) return false;
  // The layer has passed the fighter check, so anything not blue is red.
  int& lock = locks_[layer == kBlueFighterLayer ? 0 : 1];
  if (lock > 0) return false;
  lock = lockSteps;
  auto& hurt = ArenaLinks::Of(world()).hurtFighter;
  if (hurt) hurt(layer, damage);
  return true;
}

}  // namespace game
