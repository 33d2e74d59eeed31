#pragma once
// Sources in an arena scene that follow the match configuration's own volume (its legacy sound
// button), independent of the saved mute setting. Both find the object "GameManager" at start.
//
// The match configuration lives in the duel module, above this one, so it tells us how to find
// and read its volume: MatchVolume::find and MatchVolume::read are set when the duel installs.
#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"

namespace rd {
class FieldReader;
}

namespace game {

struct MatchVolume {
  // The match configuration behaviour on the "GameManager" object, or null.
  static inline std::function<rd::Behaviour*(rd::GameObject&)> find;
  // Its current volume.
  static inline std::function<float(rd::Behaviour&)> read;
};

class Sound : public rd::Behaviour {
 public:
  static void Fields(Sound& s, rd::FieldReader& f);

  rd::Handle<rd::AudioSource> source;
  rd::Handle<rd::GameObject> Manager;
  rd::Handle<rd::Behaviour> gManager;

  void Start() override;
  void Update() override;

 protected:
  virtual float VolumeFrom(float matchVolume) const { return matchVolume; }
};

class SoundMusic : public Sound {
 public:
  static void Fields(SoundMusic& s, rd::FieldReader& f);

  float VolumeScale = 1.f;

 protected:
  // A zero divisor would make the volume infinite or NaN: such a source stays silent instead.
  float VolumeFrom(float matchVolume) const override { return VolumeScale != 0 ? matchVolume / VolumeScale : 0.f; }
};

}  // namespace game
