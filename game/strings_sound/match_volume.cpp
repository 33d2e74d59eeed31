/*
 * Looks up the match configuration once at start, then copies its volume to the source on each
 * Update.
 */
#include "game/strings_sound/match_volume.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"

namespace game {

void Sound::Start() {
  rd::GameObject* manager = world().Find("GameManager");
  Manager = manager;
  // If the hook is not set by now, gManager stays empty and Update leaves the source's volume
  // alone.
  if (manager && MatchVolume::find) gManager = MatchVolume::find(*manager);
}

void Sound::Update() {
  rd::AudioSource* s = source.live();
  rd::Behaviour* match = gManager.live();
  if (s && match && MatchVolume::read) s->SetVolume(VolumeFrom(MatchVolume::read(*match)));
}

void Sound::Fields(Sound& s, rd::FieldReader& f) {
  f.Ref("source", &s.source);
}

void SoundMusic::Fields(SoundMusic& s, rd::FieldReader& f) {
  Sound::Fields(s, f);
  f.Float("VolumexD", &s.VolumeScale);
}

}  // namespace game
