/*
 * Converts float clips to 16-bit samples and plays them on SDL_mixer channels whose number grows
 * on demand. Upload stores the samples under the clip's address, so Play and Forget must be given
 * the same, unmoved object; Play ignores a clip with no stored upload. The playing_ map remembers
 * the clip last started on a channel, which lets Forget silence it before the samples go.
 */
#include "engine/audio/mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace rd {

std::unique_ptr<MixerDevice> MixerDevice::Open(int sampleRate, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  // No allowed changes: SDL converts our mono 16-bit stream to whatever the card wants.
  if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
    if (error) *error = Mix_GetError();
    // No device exists yet on this path, so no destructor would balance the init above.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  auto device = std::unique_ptr<MixerDevice>(new MixerDevice());
  device->EnsureChannels(16);
  return device;
}

MixerDevice::~MixerDevice() {
  // Channels stop before their chunks are freed, since the mixer reads the samples while they
  // play.
  Mix_HaltChannel(-1);
  for (auto& [clip, up] : uploads_) Mix_FreeChunk(up.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerDevice::EnsureChannels(int count) {
  if (count <= channels_) return;
  // Growing at least twofold keeps reallocations rare: with 16 channels, a request for 17
  // allocates 32.
  channels_ = std::max(count, channels_ * 2);
  Mix_AllocateChannels(channels_);
}

void MixerDevice::Upload(const AudioClip& clip) {
  Uploaded up;
  up.pcm.reserve(clip.samples.size());
  // Clamping first keeps loud samples from wrapping around in the cast: 1.5 becomes 32767, and 0.5
  // becomes 16384.
  for (float s : clip.samples) up.pcm.push_back(short(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f)));
  // SDL_mixer does not copy here; the chunk points into pcm. Moving the vector into the map keeps
  // its heap block, so the pointer stays valid.
  up.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(up.pcm.data()), Uint32(up.pcm.size() * sizeof(short)));
  if (up.chunk) uploads_[&clip] = std::move(up);
}

void MixerDevice::Forget(const AudioClip& clip) {
  auto it = uploads_.find(&clip);
  if (it == uploads_.end()) return;
  for (auto& [channel, c] : playing_)
    if (c == &clip) Mix_HaltChannel(channel);
  // Erased after the loop, because erasing inside it would invalidate the iterator.
  std::erase_if(playing_, [&](auto& entry) { return entry.second == &clip; });
  Mix_FreeChunk(it->second.chunk);
  uploads_.erase(it);
}

void MixerDevice::Play(int channel, const AudioClip& clip, bool loop, float gain) {
  auto it = uploads_.find(&clip);
  if (it == uploads_.end()) return;
  EnsureChannels(channel + 1);
  SetGain(channel, gain);
  Mix_PlayChannel(channel, it->second.chunk, loop ? -1 : 0);
  playing_[channel] = &clip;
}

void MixerDevice::SetGain(int channel, float gain) {
  Mix_Volume(channel, int(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void MixerDevice::Halt(int channel) {
  if (channel < channels_) Mix_HaltChannel(channel);
  playing_.erase(channel);
}

}  // namespace rd
