#pragma once
// The audio system: the clip bank and the voices that play clips. Every voice is tracked on the
// world's unscaled clock whether or not a sound card is open, so a silent run (headless, tests, no
// device) answers "is it playing?" exactly like a real one.
//
// Three voices are shared by channel: music (looping; a new piece crossfades from the old one),
// click (one voice: a new click cuts the old one) and coin. Effects get a voice each.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/system.h"

namespace rd {

class MixerDevice;
class World;

enum class AudioChannel { kEffect, kMusic, kClick, kCoin };

using VoiceId = int;

class Audio : public System {
 public:
  static constexpr float kMusicCrossfade = 0.6f;  // seconds
  static constexpr int kMaxOneShots = 24;         // beyond this the oldest one-shot is cut

  // A null device runs silent.
  Audio(World& world, std::unique_ptr<MixerDevice> device);
  ~Audio() override;

  bool silent() const { return !device_; }

  // --- clips by name
  void AddClip(AudioClip clip);  // replaces a clip of the same name (voices playing it stop)
  void AddClip(std::shared_ptr<const AudioClip> clip);  // one several worlds share
  const AudioClip* FindClip(std::string_view name) const;
  std::vector<std::string> ClipNames() const;

  // --- fire and forget (unknown clip names are ignored)
  void PlayOneShot(std::string_view clip, float volume = 1.f);
  void PlayMusic(std::string_view clip, float volume = 1.f, float crossfade = kMusicCrossfade);
  void StopMusic(float fadeOut = kMusicCrossfade);
  void PlayClick(std::string_view clip, float volume = 1.f);
  // The clip on the music voice while it plays, else "".
  std::string currentMusic() const;

  // A level over every sound of a shared channel (a mute setting), on top of each sound's volume.
  void SetChannelVolume(AudioChannel channel, float volume);
  float ChannelVolume(AudioChannel channel) const;

  // --- voices, for AudioSource. `owner` tags who started the sound on a shared voice.
  VoiceId ChannelVoice(AudioChannel channel) const;  // -1 for kEffect
  VoiceId AcquireVoice();
  void ReleaseVoice(VoiceId voice);
  // Starts the clip from its beginning; on the music voice the previous piece fades out meanwhile.
  void Play(VoiceId voice, const AudioClip& clip, float volume, bool loop, uint64_t owner);
  void Stop(VoiceId voice);
  bool IsPlaying(VoiceId voice) const;
  uint64_t Owner(VoiceId voice) const;
  void SetVolume(VoiceId voice, float volume);
  float Volume(VoiceId voice) const;
  double Position(VoiceId voice) const;  // seconds into the clip (wrapped when looping)

  void EndFrame() override;  // advances fades, frees finished channels

 private:
  struct Voice {
    const AudioClip* clip = nullptr;
    int mixerChannel = -1;  // -1 while idle
    double start = 0;
    double fadeIn = 0;      // seconds the start ramps over
    float volume = 1.f;
    bool loop = false;
    bool inUse = false;
    bool oneShot = false;   // released by itself when done
    uint64_t owner = 0;
    AudioChannel channel = AudioChannel::kEffect;
  };
  struct Tail {             // a sound fading out after its voice moved on
    int mixerChannel;
    float volume;
    double start, seconds;
  };

  double Now() const;
  bool Running(const Voice& v) const;
  float Gain(const Voice& v) const;
  Voice* Get(VoiceId voice);
  const Voice* Get(VoiceId voice) const;
  int TakeChannel();
  void FreeChannel(int channel);
  void Halt(Voice& v);
  void FadeOut(Voice& v, float seconds);
  void Start(Voice& v, const AudioClip& clip, float volume, bool loop, uint64_t owner, float crossfade);
  void StealOldestOneShot();

  World& world_;
  std::unique_ptr<MixerDevice> device_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
  std::vector<Voice> voices_;
  std::vector<Tail> tails_;
  std::vector<int> freeChannels_;
  int channelCount_ = 0;
  VoiceId music_, click_, coin_;
  float channelVolume_[4] = {1, 1, 1, 1};  // by AudioChannel
};

}  // namespace rd
