#pragma once
// The sound card through SDL_mixer: numbered channels, each playing one uploaded clip at a gain.
// Open() fails (null) when there is no audio device; the caller then runs silent.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

struct Mix_Chunk;

namespace rd {

class MixerDevice {
 public:
  static std::unique_ptr<MixerDevice> Open(int sampleRate, std::string* error);
  ~MixerDevice();
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;

  void Upload(const AudioClip& clip);
  void Forget(const AudioClip& clip);  // halts the channels playing it first
  void Play(int channel, const AudioClip& clip, bool loop, float gain);
  void SetGain(int channel, float gain);
  void Halt(int channel);

 private:
  struct Uploaded {
    std::vector<short> pcm;
    Mix_Chunk* chunk = nullptr;
  };
  MixerDevice() = default;
  void EnsureChannels(int count);

  std::map<const AudioClip*, Uploaded> uploads_;
  std::map<int, const AudioClip*> playing_;  // channel → clip, to halt before a clip is freed
  int channels_ = 0;
};

}  // namespace rd
