/*
 * Checks the audio system by what it reports, without listening to anything. A World gets an Audio
 * installed, sources and direct calls start clips on it, and stepping the world's frames moves
 * playback on until the test asks what is still playing. Most cases use a silent system holding
 * three made-up clips, while the two device cases choose an SDL driver through the environment
 * before they install. The last two cover a source in a world with no audio system and a source
 * filled from JSON fields.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/install.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace rd {
namespace {

// A clip of plain samples lasting `seconds`.
AudioClip Tone(std::string name, double seconds, bool loop = false) {
  AudioClip clip;
  clip.name = std::move(name);
  // At 1000 samples a second a clip's length can be read off its sample count: 0.1 s is 100
  // samples.
  clip.sampleRate = 1000;
  clip.samples.assign(size_t(seconds * 1000), 0.25f);
  clip.loop = loop;
  return clip;
}

// Runs with no device, and `soundDir` names a folder that should not exist, so the tests rely only
// on the clips added here: one of 0.1 s, one of 1 s and a looping one of 0.5 s.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioOptions options;
    options.silent = true;
    options.soundDir = "/nonexistent";
    audio = &InstallAudio(world, options);
    audio->AddClip(Tone("short", 0.1));
    audio->AddClip(Tone("long", 1.0));
    audio->AddClip(Tone("loop", 0.5, true));
  }
  AudioSource* Source(AudioChannel channel, const std::string& clip) {
    auto* s = world.CreateObject("src")->AddComponent<AudioSource>();
    s->channel = channel;
    s->SetClip(clip);
    return s;
  }
  // Steps whole frames of 0.02 s, so 0.1 s is about five of them. Rounding in the repeated
  // subtraction can add one more, which is why the tests keep well away from the exact end of a
  // clip.
  void Advance(float seconds) {
    for (; seconds > 0; seconds -= 0.02f) world.Frame(0.02f);
  }
  World world;
  Audio* audio = nullptr;
};

TEST(AudioDevice, NoUsableDriverRunsSilentAndEveryCallSucceeds) {
  ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  World world;
  // The unusable driver name has to be in the environment while the system installs. Straight
  // afterwards it is replaced by the dummy driver, so it does not carry over to later tests in the
  // process.
  Audio& audio = InstallAudio(world, AudioOptions{});
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_TRUE(audio.silent());
  EXPECT_FALSE(audio.ClipNames().empty()) << "clips are measured even with no device";
  const AudioClip* explosion = audio.FindClip("explosion");
  ASSERT_NE(explosion, nullptr);
  EXPECT_TRUE(explosion->samples.empty()) << "nobody hears them: no samples are made";
  EXPECT_GT(explosion->seconds(), 0.1);
  audio.PlayMusic("music_menu");
  audio.PlayClick("click_button");
  audio.PlayOneShot("explosion", 0.5f);
  audio.PlayOneShot("no such clip");
  // The requested piece is remembered although no device plays it.
  EXPECT_EQ(audio.currentMusic(), "music_menu");
  world.Frame(0.02f);
}

TEST(AudioDevice, DummyDriverOpensAndPlays) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  World world;
  AudioOptions options;
  options.soundDir = "/nonexistent";
  Audio& audio = InstallAudio(world, options);
  EXPECT_FALSE(audio.silent());
  audio.AddClip(Tone("beep", 0.2));
  auto* s = world.CreateObject("s")->AddComponent<AudioSource>();
  s->SetClip("beep");
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  // Fifteen frames make 0.3 s of world time, past the 0.2 s clip. The loop never waits on a real
  // clock.
  for (int i = 0; i < 15; ++i) world.Frame(0.02f);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, ANewClickCutsTheOldOneWhicheverSourcePlaysIt) {
  AudioSource* a = Source(AudioChannel::kClick, "long");
  // Both sources are on the click channel, which has a single voice, so starting this one ends the
  // other with 0.9 s still to run.
  AudioSource* b = Source(AudioChannel::kClick, "short");
  a->Play();
  Advance(0.1f);
  b->Play();
  EXPECT_FALSE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());
  audio->PlayClick("long");
  EXPECT_FALSE(b->isPlaying()) << "a direct click takes the same voice";
  a->Stop();
  EXPECT_TRUE(audio->IsPlaying(audio->ChannelVoice(AudioChannel::kClick))) << "a cut source cannot stop the new click";
}

TEST_F(AudioTest, ReplayRestartsFromTheBeginning) {
  AudioSource* s = Source(AudioChannel::kEffect, "long");
  s->Play();
  Advance(0.6f);
  s->Play();
  Advance(0.6f);
  EXPECT_TRUE(s->isPlaying()) << "1.2 s after the first start, 0.6 s after the second";
  // Now 1.1 s after the second start, just past the clip's 1 s.
  Advance(0.5f);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, EffectSourcesHaveTheirOwnVoices) {
  AudioSource* a = Source(AudioChannel::kEffect, "long");
  AudioSource* b = Source(AudioChannel::kEffect, "long");
  a->Play();
  b->Play();
  EXPECT_TRUE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());
  world.Destroy(&a->gameObject());
  // The frame runs after the destruction so that whatever it does to the first source's voice
  // would show on the second.
  world.Frame(0.02f);
  EXPECT_TRUE(b->isPlaying());
}

TEST_F(AudioTest, MusicLoopsAndCrossfadesToTheNextPiece) {
  audio->AddClip(Tone("other", 0.5, true));
  audio->PlayMusic("loop");
  // Two seconds are four passes of the 0.5 s clip.
  Advance(2.0f);
  EXPECT_EQ(audio->currentMusic(), "loop") << "looping past its length";
  audio->PlayMusic("other", 1.f, 0.4f);
  // As soon as the crossfade is asked for, the channel's voice is the new piece: at position 0 and
  // reporting its full volume of 1, not a level partway through the 0.4 s fade.
  VoiceId music = audio->ChannelVoice(AudioChannel::kMusic);
  EXPECT_EQ(audio->currentMusic(), "other");
  EXPECT_NEAR(audio->Position(music), 0.0, 1e-6);
  EXPECT_NEAR(audio->Volume(music), 1.f, 1e-6);
  audio->StopMusic(0.f);
  EXPECT_EQ(audio->currentMusic(), "");
}

TEST_F(AudioTest, VolumeReachesAPlayingSoundAndIsClamped) {
  AudioSource* s = Source(AudioChannel::kCoin, "long");
  s->Play();
  s->SetVolume(0.25f);
  // Read from the voice rather than the source, to show that a change made after Play() reaches
  // the sound already running.
  EXPECT_FLOAT_EQ(audio->Volume(audio->ChannelVoice(AudioChannel::kCoin)), 0.25f);
  s->SetVolume(3.f);
  EXPECT_FLOAT_EQ(s->volume(), 1.f);
  s->SetVolume(-1.f);
  EXPECT_FLOAT_EQ(s->volume(), 0.f);
}

TEST_F(AudioTest, DisablingSilencesAndEnablingReplaysAPlayOnAwakeSource) {
  AudioSource* s = Source(AudioChannel::kEffect, "loop");
  s->loop = true;
  s->Play();
  s->gameObject().SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  // With `playOnAwake` still false, enabling the object does not resume what disabling stopped.
  // Only the second off-and-on, after the flag is set, starts the clip again.
  s->gameObject().SetActive(true);
  EXPECT_FALSE(s->isPlaying());
  s->playOnAwake = true;
  s->gameObject().SetActive(false);
  s->gameObject().SetActive(true);
  EXPECT_TRUE(s->isPlaying());
}

TEST(AudioSourceAlone, WithoutAnAudioSystemCallsAreHarmless) {
  World world;
  auto* s = world.CreateObject("s")->AddComponent<AudioSource>();
  s->SetClip("anything");
  s->Play();
  s->SetVolume(0.5f);
  EXPECT_FALSE(s->isPlaying());
  s->Stop();
}

TEST(AudioSourcePrefab, FieldsAreReadFromData) {
  ComponentRegistry types;
  RegisterAudioTypes(types);
  const auto* type = types.Find("AudioSource");
  ASSERT_NE(type, nullptr);
  // The component is made on its own, outside any world, so reading its fields must not need an
  // audio system.
  auto loose = type->make();
  auto fields = nlohmann::json::parse(R"({"clip":"coin","volume":0.4,"loop":true,"channel":"coin"})");
  FieldSink sink;
  FieldReader reader(fields, "test.json", "", sink);
  type->read(*loose, reader);
  reader.Finish();
  EXPECT_TRUE(sink.errors.empty());
  auto& s = static_cast<AudioSource&>(*loose);
  EXPECT_EQ(s.clip(), "coin");
  EXPECT_FLOAT_EQ(s.volume(), 0.4f);
  EXPECT_TRUE(s.loop);
  EXPECT_EQ(s.channel, AudioChannel::kCoin);

  // The sink is shared with the good read, which left it empty, so an error found now comes from
  // the unknown channel name. It is reported by the read itself, as Finish() is not called here.
  auto bad = nlohmann::json::parse(R"({"channel":"radio"})");
  FieldReader badReader(bad, "test.json", "", sink);
  type->read(*loose, badReader);
  EXPECT_FALSE(sink.errors.empty());
}

}  // namespace
}  // namespace rd
