#include "engine/audio/audio_source.h"
#include "engine/audio/install.h"
#include "engine/core/registry.h"

namespace rd {

void RegisterAudioTypes() {
  ComponentRegistry::Global().Register<AudioSource>("AudioSource", [](AudioSource& s, FieldReader& f) {
    std::string clip = s.clip();
    float volume = s.volume();
    f.String("clip", &clip)
        .Float("volume", &volume, 0, 1)
        .Bool("loop", &s.loop)
        .Bool("playOnAwake", &s.playOnAwake)
        .Enum("channel", &s.channel,
              {{"effect", AudioChannel::kEffect},
               {"music", AudioChannel::kMusic},
               {"click", AudioChannel::kClick},
               {"coin", AudioChannel::kCoin}});
    s.SetClip(clip);
    s.SetVolume(volume);
  });
}

}  // namespace rd
