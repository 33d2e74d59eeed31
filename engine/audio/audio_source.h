#pragma once
// A part that plays one named clip at a time: Play() starts it from the beginning (cutting what the
// source played), Stop() silences it. A source on the music, click or coin channel shares that
// channel's single voice with every other source of the channel; an effect source has its own.
// Without an audio system in the world every call is a harmless no-op.
#include <cstdint>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/component.h"

namespace rd {

class FieldReader;

class AudioSource : public Component {
 public:
  static void Fields(AudioSource& s, FieldReader& f);

  AudioSource();

  AudioChannel channel = AudioChannel::kEffect;
  bool loop = false;
  bool playOnAwake = false;  // starts whenever the source becomes active

  const std::string& clip() const { return clip_; }
  void SetClip(std::string name) { clip_ = std::move(name); }  // heard at the next Play()
  float volume() const { return volume_; }
  void SetVolume(float volume);  // 0..1, applies at once to a playing sound

  void Play();
  void Stop();
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  VoiceId Voice();  // this source's voice, taken on first use

  Audio* audio_ = nullptr;  // found at the first Play(); until then nothing can be playing

  std::string clip_;
  float volume_ = 1.f;
  uint64_t id_;
  VoiceId ownVoice_ = -1;
};

}  // namespace rd
