/*
 * Finds the scene-wide audio source that effects share and plays a named clip on it. The lookup
 * gives an empty handle when the object or its source is missing, which playing then ignores.
 */
#include "game/weapons/effects/effect_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

rd::Handle<rd::AudioSource> EffectSource(rd::World& world) {
  rd::GameObject* effects = world.Find("SoundEffect", true);
  return rd::Handle<rd::AudioSource>(effects ? effects->GetComponent<rd::AudioSource>() : nullptr);
}

void PlayEffectSound(rd::AudioSource* source, const std::string& clip, float volume) {
  if (!source || clip.empty()) return;
  source->SetClip(clip);
  source->SetVolume(volume);
  source->Play();
}

}  // namespace game
