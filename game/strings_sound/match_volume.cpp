#include "game/strings_sound/match_volume.h"

#include "engine/core/world.h"

namespace game {

void Sound::Start() {
  rd::GameObject* manager = world().Find("GameManager");
  Manager = manager;
  if (manager && MatchVolume::find) gManag = MatchVolume::find(*manager);
}

void Sound::Update() {
  rd::AudioSource* s = source.live();
  rd::Behaviour* match = gManag.live();
  if (s && match && MatchVolume::read) s->SetVolume(VolumeFrom(MatchVolume::read(*match)));
}

}  // namespace game
