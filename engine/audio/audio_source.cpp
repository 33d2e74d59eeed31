/*
 * Lets a component play a named clip, either on a voice of its own or on the one its channel
 * shares. A source passes its id as the owner when it plays, so on a shared voice it counts as
 * playing only until another sound takes over. Stop and SetVolume check this first and leave
 * another source's sound alone.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/core/field_reader.h"
#include "engine/core/world.h"

namespace rd {

namespace {
// Starts at 1 because Audio uses owner 0 for sounds that no source started.
uint64_t gNextSourceId = 1;
}

AudioSource::AudioSource() : id_(gNextSourceId++) {}

VoiceId AudioSource::Voice() {
  if (channel != AudioChannel::kEffect) return audio_->ChannelVoice(channel);
  if (ownVoice_ < 0) ownVoice_ = audio_->AcquireVoice();
  return ownVoice_;
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  if (isPlaying()) audio_->SetVolume(Voice(), volume_);
}

void AudioSource::Play() {
  if (!audio_) audio_ = world().GetSystem<Audio>();
  const AudioClip* clip = audio_ ? audio_->FindClip(clip_) : nullptr;
  if (!clip) return;
  audio_->Play(Voice(), *clip, volume_, loop, id_);
}

void AudioSource::Stop() {
  if (isPlaying()) audio_->Stop(Voice());
}

bool AudioSource::isPlaying() const {
  if (!audio_) return false;
  // Reads ownVoice_ directly, since Voice() would acquire a voice just to answer the question.
  VoiceId voice = channel == AudioChannel::kEffect ? ownVoice_ : audio_->ChannelVoice(channel);
  return audio_->IsPlaying(voice) && audio_->Owner(voice) == id_;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  if (audio_ && ownVoice_ >= 0) audio_->ReleaseVoice(ownVoice_);
  ownVoice_ = -1;
}

void AudioSource::Fields(AudioSource& s, FieldReader& f) {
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
}

}  // namespace rd
