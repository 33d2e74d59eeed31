/*
 * Lowers the effect channel while the component is enabled and raises it again when it is
 * disabled.
 */
#include "game/menus/menu_duel_volume.h"

#include "engine/audio/audio.h"
#include "engine/core/world.h"

namespace game {

void MenuDuelVolume::Fields(MenuDuelVolume& v, rd::FieldReader& f) {
  f.Float("level", &v.level, 0, 1);
}

namespace {

void SetEffectLevel(rd::World& world, float level) {
  if (rd::Audio* audio = world.GetSystem<rd::Audio>()) audio->SetChannelVolume(rd::AudioChannel::kEffect, level);
}

}  // namespace

void MenuDuelVolume::OnEnable() { SetEffectLevel(world(), level); }

// Goes to full volume, 1, not to whatever level was set before OnEnable.
void MenuDuelVolume::OnDisable() { SetEffectLevel(world(), 1); }

}  // namespace game
