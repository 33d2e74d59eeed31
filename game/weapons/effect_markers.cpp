/*
 * Holds the marker test and the show-with behaviours. The two subclasses differ only in the data
 * key that fills the shared handle, and the target is switched on here, not off again.
 */
#include "game/weapons/effect_markers.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "game/arenas/hazards/teleportable.h"

namespace game {

bool IsTeleportable(const rd::GameObject& o) { return o.GetComponent<teleportable>() != nullptr; }

void ShowWithMe::OnEnable() {
  if (rd::GameObject* o = shown.get()) o->SetActive(true);
}

void BombEffector::Fields(BombEffector& b, rd::FieldReader& f) { f.Ref("Effet", &b.shown); }

void KnockBackOnShow::Fields(KnockBackOnShow& k, rd::FieldReader& f) { f.Ref("KnockBack", &k.shown); }

}  // namespace game
