/*
 * Plays named clips through a pool of voices, where a voice holds a numbered mixer channel while
 * it sounds. Whether a sound is still going is worked out from its start time and clip length on
 * the world's clock, so the device is told what to do but not asked. A sound that is faded out
 * leaves its mixer channel behind as a tail, and EndFrame has to run regularly to move the fades
 * and return finished channels to the free list.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer_device.h"
#include "engine/core/world.h"

namespace rd {

// The shared voices are the first three taken from an empty pool, so they get ids 0, 1 and 2. They
// stay in use for good, which keeps AcquireVoice from handing them out again.
Audio::Audio(World& world, std::unique_ptr<MixerDevice> device) : world_(world), device_(std::move(device)) {
  music_ = AcquireVoice();
  click_ = AcquireVoice();
  coin_ = AcquireVoice();
  voices_[music_].channel = AudioChannel::kMusic;
  voices_[click_].channel = AudioChannel::kClick;
  voices_[coin_].channel = AudioChannel::kCoin;
}

Audio::~Audio() = default;

double Audio::Now() const { return world_.time().unscaledTime; }

// --- clips

void Audio::AddClip(AudioClip clip) { AddClip(std::make_shared<const AudioClip>(std::move(clip))); }

void Audio::AddClip(std::shared_ptr<const AudioClip> clip) {
  // Voices keep raw pointers to clips, and replacing the map entry may free the old one, so they
  // must let go of it first. Idle voices count too, because Halt leaves their clip pointer set.
  if (auto it = clips_.find(clip->name); it != clips_.end()) {
    for (auto& v : voices_) {
      if (v.clip != it->second.get()) continue;
      Halt(v);
      v.clip = nullptr;
    }
    if (device_) device_->Forget(*it->second);
  }
  // The slot is found in a statement of its own because the key is read from the clip, which the
  // next line moves away.
  auto& slot = clips_[clip->name];
  slot = std::move(clip);
  if (device_) device_->Upload(*slot);
}

const AudioClip* Audio::FindClip(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second.get();
}

std::vector<std::string> Audio::ClipNames() const {
  std::vector<std::string> names;
  for (auto& [name, clip] : clips_) names.push_back(name);
  return names;
}

// --- fire and forget

void Audio::PlayOneShot(std::string_view name, float volume) {
  const AudioClip* clip = FindClip(name);
  if (!clip) return;
  // One-shots that have ended still count until EndFrame clears them. With 24 counted, one is cut
  // before the new one is taken, so the total stays at 24.
  int active = int(std::count_if(voices_.begin(), voices_.end(), [](auto& v) { return v.inUse && v.oneShot; }));
  if (active >= kMaxOneShots) StealOldestOneShot();
  VoiceId id = AcquireVoice();
  voices_[id].oneShot = true;
  Start(voices_[id], *clip, volume, false, 0, 0);
}

void Audio::PlayMusic(std::string_view name, float volume, float crossfade) {
  if (const AudioClip* clip = FindClip(name)) Start(voices_[music_], *clip, volume, true, 0, crossfade);
}

void Audio::StopMusic(float fadeOut) { FadeOut(voices_[music_], fadeOut); }

void Audio::PlayClick(std::string_view name, float volume) {
  if (const AudioClip* clip = FindClip(name)) Start(voices_[click_], *clip, volume, false, 0, 0);
}

std::string Audio::currentMusic() const {
  const Voice& v = voices_[music_];
  return Running(v) ? v.clip->name : std::string();
}

void Audio::SetChannelVolume(AudioChannel channel, float volume) {
  channelVolume_[int(channel)] = std::clamp(volume, 0.f, 1.f);
  for (auto& v : voices_)
    if (v.channel == channel && device_ && v.mixerChannel >= 0) device_->SetGain(v.mixerChannel, Gain(v));
}

float Audio::ChannelVolume(AudioChannel channel) const { return channelVolume_[int(channel)]; }

// --- voices

VoiceId Audio::ChannelVoice(AudioChannel channel) const {
  switch (channel) {
    case AudioChannel::kMusic: return music_;
    case AudioChannel::kClick: return click_;
    case AudioChannel::kCoin: return coin_;
    case AudioChannel::kEffect: return -1;
  }
  return -1;
}

VoiceId Audio::AcquireVoice() {
  for (size_t i = 0; i < voices_.size(); ++i)
    if (!voices_[i].inUse) {
      voices_[i] = Voice{};
      voices_[i].inUse = true;
      return VoiceId(i);
    }
  // Growing the vector may move the voices, so a Voice pointer must not be kept across this call;
  // ids stay good.
  voices_.push_back(Voice{});
  voices_.back().inUse = true;
  return VoiceId(voices_.size() - 1);
}

void Audio::ReleaseVoice(VoiceId voice) {
  if (voice == music_ || voice == click_ || voice == coin_) return;  // shared, never released
  if (Voice* v = Get(voice)) {
    Halt(*v);
    *v = Voice{};
  }
}

// The voice keeps the address of the clip, so the clip has to outlive its use here.
void Audio::Play(VoiceId voice, const AudioClip& clip, float volume, bool loop, uint64_t owner) {
  if (Voice* v = Get(voice)) Start(*v, clip, volume, loop, owner, voice == music_ ? kMusicCrossfade : 0.f);
}

void Audio::Stop(VoiceId voice) {
  if (Voice* v = Get(voice)) Halt(*v);
}

bool Audio::IsPlaying(VoiceId voice) const {
  const Voice* v = Get(voice);
  return v && Running(*v);
}

uint64_t Audio::Owner(VoiceId voice) const {
  const Voice* v = Get(voice);
  return v ? v->owner : 0;
}

void Audio::SetVolume(VoiceId voice, float volume) {
  Voice* v = Get(voice);
  if (!v) return;
  v->volume = std::clamp(volume, 0.f, 1.f);
  if (device_ && v->mixerChannel >= 0) device_->SetGain(v->mixerChannel, Gain(*v));
}

float Audio::Volume(VoiceId voice) const {
  const Voice* v = Get(voice);
  return v ? v->volume : 0.f;
}

double Audio::Position(VoiceId voice) const {
  const Voice* v = Get(voice);
  if (!v || !Running(*v)) return 0;
  double t = Now() - v->start;
  // A looping 8-second clip started 19 seconds ago reports 3.
  return v->loop ? std::fmod(t, v->clip->seconds()) : t;
}

void Audio::EndFrame() {
  for (auto& v : voices_) {
    if (v.mixerChannel < 0) continue;
    if (!Running(v)) {
      Halt(v);
      if (v.oneShot) v = Voice{};
    } else if (device_ && v.fadeIn > 0) {
      // fadeIn is not cleared when the ramp ends; Gain then holds the ramp at 1.
      device_->SetGain(v.mixerChannel, Gain(v));
    }
  }
  const double now = Now();
  std::erase_if(tails_, [&](Tail& t) {
    // A tail of volume 0.5 fading over 0.6 s has a share of 0.25 after 0.15 s, and so a gain of
    // 0.375.
    double share = t.seconds > 0 ? (now - t.start) / t.seconds : 1.0;
    if (share < 1.0) {
      if (device_) device_->SetGain(t.mixerChannel, float(t.volume * (1.0 - share)));
      return false;
    }
    FreeChannel(t.mixerChannel);
    return true;
  });
}

// --- inside

Audio::Voice* Audio::Get(VoiceId voice) {
  // Ids are plain indexes that get reused, so a caller must forget an id once it has released it.
  return voice >= 0 && voice < VoiceId(voices_.size()) && voices_[voice].inUse ? &voices_[voice] : nullptr;
}

const Audio::Voice* Audio::Get(VoiceId voice) const {
  return voice >= 0 && voice < VoiceId(voices_.size()) && voices_[voice].inUse ? &voices_[voice] : nullptr;
}

bool Audio::Running(const Voice& v) const {
  if (!v.clip || v.mixerChannel < 0) return false;
  return v.loop || Now() - v.start < v.clip->seconds();
}

// Volume 0.8 on a channel set to 0.5, halfway through its fade-in, gives 0.2.
float Audio::Gain(const Voice& v) const {
  double ramp = v.fadeIn > 0 ? std::min(1.0, (Now() - v.start) / v.fadeIn) : 1.0;
  return float(v.volume * channelVolume_[int(v.channel)] * ramp);
}

int Audio::TakeChannel() {
  // A new number is made only when no freed one is left, so numbers go no higher than the most
  // channels held at once.
  if (freeChannels_.empty()) return channelCount_++;
  int channel = freeChannels_.back();
  freeChannels_.pop_back();
  return channel;
}

void Audio::FreeChannel(int channel) {
  if (device_) device_->Halt(channel);
  freeChannels_.push_back(channel);
}

// Clip and owner stay set, so Owner still answers for a stopped voice. The -1 makes a second call
// harmless.
void Audio::Halt(Voice& v) {
  if (v.mixerChannel >= 0) FreeChannel(v.mixerChannel);
  v.mixerChannel = -1;
}

// The channel passes to a tail that starts from the current gain, so a sound cut during its own
// fade-in does not jump in loudness. Clearing the voice's channel keeps it from being freed twice.
void Audio::FadeOut(Voice& v, float seconds) {
  if (!Running(v) || seconds <= 0) return Halt(v);
  tails_.push_back(Tail{v.mixerChannel, Gain(v), Now(), seconds});
  v.mixerChannel = -1;
}

// The old sound must be dealt with before the fields are overwritten, since Running and Gain read
// them. The new sound ramps up only if it replaces one still running; otherwise it starts at full
// volume.
void Audio::Start(Voice& v, const AudioClip& clip, float volume, bool loop, uint64_t owner, float crossfade) {
  const bool fading = crossfade > 0 && Running(v);
  FadeOut(v, fading ? crossfade : 0.f);
  v.clip = &clip;
  v.volume = std::clamp(volume, 0.f, 1.f);
  v.loop = loop;
  v.owner = owner;
  v.start = Now();
  v.fadeIn = fading ? crossfade : 0.0;
  v.mixerChannel = TakeChannel();
  if (device_) device_->Play(v.mixerChannel, clip, loop, Gain(v));
}

void Audio::StealOldestOneShot() {
  Voice* oldest = nullptr;
  for (auto& v : voices_)
    if (v.inUse && v.oneShot && (!oldest || v.start < oldest->start)) oldest = &v;
  if (oldest) {
    Halt(*oldest);
    *oldest = Voice{};
  }
}

}  // namespace rd
