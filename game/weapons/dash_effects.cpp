/*
 * Acts only on a change: an unset effect, or one already in the wanted state, returns early, so
 * repeated calls restart nothing.
 */
#include "game/weapons/dash_effects.h"

#include "engine/core/game_object.h"
#include "engine/render/particle_emitter.h"

namespace game {

void ShowEffect(const rd::Handle<rd::GameObject>& effect, bool shown) {
  rd::GameObject* o = effect.get();
  if (!o || o->activeSelf() == shown) return;
  o->SetActive(shown);
  if (shown)
    for (rd::ParticleEmitter* particles : o->GetComponentsInChildren<rd::ParticleEmitter>()) particles->Restart();
}

}  // namespace game
