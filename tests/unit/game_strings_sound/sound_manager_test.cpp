/*
 * Exercises the game's sound front against a silent audio engine, driven frame by frame in a small
 * world. SoundManager plays through three sources for music, button clicks and coins, and the
 * tests compare those sources with the volume, position and clip of the engine's channels. The
 * mute setting lives in the preferences and is applied when a manager starts, so tests that depend
 * on a stored value write it before they create one. The later tests cover the match volume copied
 * by arena sounds and the sound toggle. Both use static state that has to be put back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/audio/install.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/services/sqlite_pref_store.h"
#include "engine/ui/image.h"
#include "game/strings_sound/audio_control.h"
#include "game/strings_sound/boot_objects.h"
#include "game/strings_sound/match_volume.h"
#include "game/strings_sound/sound_manager.h"

namespace game {
namespace {

// At 1000 samples a second a clip holds one sample per millisecond, so 0.3 seconds needs only
// about 300 samples while positions and lengths still behave like real ones.
rd::AudioClip Clip(const std::string& name, double seconds, bool loop = false) {
  rd::AudioClip clip;
  clip.name = name;
  clip.sampleRate = 1000;
  clip.samples.assign(size_t(seconds * 1000), 0.1f);
  clip.loop = loop;
  return clip;
}

class SoundManagerTest : public ::testing::Test {
 protected:
  // The sound directory does not exist, so the only clips are the ones added here. Their lengths
  // matter to the tests: clicks last 0.3 seconds, the coin 0.4, and each music clip loops after 4.
  void SetUp() override {
    rd::AudioOptions options;
    options.silent = true;
    options.soundDir = "/nonexistent";
    audio = &rd::InstallAudio(world, options);
    for (const char* name : {"click_button", "click_back", "click_weapon", "click_character", "slot_reward",
                             "slot_reward_false"})
      audio->AddClip(Clip(name, 0.3));
    audio->AddClip(Clip("slot_run", 2.0));
    audio->AddClip(Clip("coin", 0.4));
    for (const char* name : {"music_menu", "music_fight", "music_slot"}) audio->AddClip(Clip(name, 4.0, true));
  }
  SoundManager* Make() {
    SoundManager* s = CreateSoundManager(world);
    world.Frame(0.02f);  // its start applies the saved setting
    return s;
  }
  // Steps in frames of 0.02 seconds. The small threshold absorbs the rounding left by repeated
  // subtraction, which could otherwise add a frame: 0.1 seconds is meant to be five frames.
  void Advance(float seconds) {
    for (; seconds > 0.001f; seconds -= 0.02f) world.Frame(0.02f);
  }
  rd::PrefStore& prefs() { return rd::Services::Of(world).prefs(); }

  rd::World world;
  rd::Audio* audio = nullptr;
};

// A missing setting counts as sound on, just like a stored 0. Muting brings the music and click
// volumes to 0, while the coin source stays at 0.7 and its channel at 1.
TEST_F(SoundManagerTest, MuteSettingGovernsMusicAndClicksButNotTheCoin) {
  struct Case {
    bool stored;
    int value;
    float expected;
  } cases[] = {{false, 0, 1.f}, {true, 0, 1.f}, {true, 1, 0.f}};
  for (auto& c : cases) {
    if (c.stored) prefs().SetInt("MusicMute", c.value);
    else prefs().DeleteKey("MusicMute");
    SoundManager* s = Make();
    EXPECT_FLOAT_EQ(s->sourceBG->volume(), c.expected);
    EXPECT_FLOAT_EQ(s->sourceButton->volume(), c.expected);
    EXPECT_FLOAT_EQ(s->sourceCoin->volume(), 0.7f) << "the coin keeps its own volume";
    EXPECT_FLOAT_EQ(audio->ChannelVolume(rd::AudioChannel::kClick), c.expected) << "widget clicks follow";
    EXPECT_FLOAT_EQ(audio->ChannelVolume(rd::AudioChannel::kCoin), 1.f);
    // The manager has to go before the next case, because CreateSoundManager takes over one that
    // already exists and the setting would not be applied by a fresh start.
    world.Destroy(&s->gameObject());
    world.Frame(0.02f);
  }
}

// Muting must reach a voice that is already playing, not just the next clip, and it is written to
// the preferences at once.
TEST_F(SoundManagerTest, SwitchingOffSilencesThePlayingMusicAndTheCoinStillSounds) {
  SoundManager* s = Make();
  s->PlaySoundBG(TypeSoundBG::Menu);
  SoundManager::SetMuted(true);
  EXPECT_EQ(prefs().GetInt("MusicMute"), 1);
  EXPECT_FLOAT_EQ(audio->Volume(audio->ChannelVoice(rd::AudioChannel::kMusic)), 0.f);
  s->PlaySoundCoin();
  EXPECT_TRUE(s->sourceCoin->isPlaying());
  EXPECT_GT(audio->Volume(audio->ChannelVoice(rd::AudioChannel::kCoin)), 0.f);
  SoundManager::SetMuted(false);
  EXPECT_EQ(prefs().GetInt("MusicMute"), 0);
  EXPECT_FLOAT_EQ(audio->Volume(audio->ChannelVoice(rd::AudioChannel::kMusic)), 1.f);
}

TEST_F(SoundManagerTest, MuteIsSavedAndReappliedByTheNextManager) {
  std::string path = (std::filesystem::path(::testing::TempDir()) / "sound_mute_prefs.sqlite3").string();
  // A file left by an earlier run would bring its own mute value, so the test starts without one.
  std::filesystem::remove(path);
  std::string error;
  rd::Services::Of(world).SetPrefs(rd::SqlitePrefStore::Open(path, &error));
  ASSERT_TRUE(error.empty()) << error;
  SoundManager* first = Make();
  SoundManager::SetMuted(true);
  world.Destroy(&first->gameObject());
  world.Frame(0.02f);
  // Opening the same path again makes the second manager read what was really written to the file.
  // The new store must be in place before that manager starts.
  rd::Services::Of(world).SetPrefs(rd::SqlitePrefStore::Open(path, &error));  // as a new session would
  SoundManager* second = Make();
  EXPECT_TRUE(SoundManager::IsMuted());
  EXPECT_FLOAT_EQ(second->sourceBG->volume(), 0.f);
}

// Clicks and slot machine sounds share one voice, so each step cuts off the one before it. The
// two-second slot_run is replaced by click_back after 0.1 seconds. A click type outside the named
// ones, 7 here, plays the weapon click.
TEST_F(SoundManagerTest, EachClickRestartsTheButtonVoiceCuttingWhatPlayed) {
  SoundManager* s = Make();
  rd::VoiceId click = audio->ChannelVoice(rd::AudioChannel::kClick);
  struct Step {
    void (*play)(SoundManager&);
    const char* clip;
  } steps[] = {
      {[](SoundManager& m) { m.PlaySoundClickButton(TypeSoundClick::Button); }, "click_button"},
      {[](SoundManager& m) { m.PlayRunSlotMachine(); }, "slot_run"},
      {[](SoundManager& m) { m.PlaySoundClickButton(TypeSoundClick::Back); }, "click_back"},
      {[](SoundManager& m) { m.PlaySoundClickButton(TypeSoundClick::ButtonWeapon); }, "click_weapon"},
      {[](SoundManager& m) { m.PlaySoundClickButton(TypeSoundClick(7)); }, "click_weapon"},
      {[](SoundManager& m) { m.PlaySoundClickButton(TypeSoundClick::ButtonCharacter); }, "click_character"},
      {[](SoundManager& m) { m.PlayRewardSlotMachine(); }, "slot_reward"},
      {[](SoundManager& m) { m.PlayRewardFalseSlotMachine(); }, "slot_reward_false"},
  };
  for (auto& step : steps) {
    step.play(*s);
    EXPECT_EQ(s->sourceButton->clip(), step.clip);
    EXPECT_TRUE(s->sourceButton->isPlaying()) << step.clip;
    EXPECT_NEAR(audio->Position(click), 0.0, 1e-9) << step.clip << " starts from the beginning";
    // Moves the voice off its start while the clip is still running. Without this the next step
    // would find the position at 0 whether or not it restarted anything.
    Advance(0.1f);
  }
}

// The first coin is 0.2 seconds into its 0.4 when three more land, and the position must stay
// there instead of jumping back to 0. Another 0.3 seconds takes it past the end, after which a
// coin may start again.
TEST_F(SoundManagerTest, CoinNeverRestartsWhilePlaying) {
  SoundManager* s = Make();
  rd::VoiceId coin = audio->ChannelVoice(rd::AudioChannel::kCoin);
  s->PlaySoundCoin();
  Advance(0.2f);
  for (int landed = 0; landed < 3; ++landed) s->PlaySoundCoin();
  EXPECT_NEAR(audio->Position(coin), 0.2, 0.03) << "the first coin plays on";
  Advance(0.3f);
  EXPECT_FALSE(s->sourceCoin->isPlaying());
  s->PlaySoundCoin();
  EXPECT_TRUE(s->sourceCoin->isPlaying()) << "a coin after the clip ended sounds again";
}

// An unnamed type falls back to the fight music. It follows Gameplay, which plays the same clip,
// so the position of 0 also shows that asking for the current music starts it over.
TEST_F(SoundManagerTest, MusicFollowsTheScreens) {
  SoundManager* s = Make();
  struct Case {
    TypeSoundBG type;
    const char* clip;
  } cases[] = {{TypeSoundBG::Menu, "music_menu"},
               {TypeSoundBG::SlotMachine, "music_slot"},
               {TypeSoundBG::Gameplay, "music_fight"},
               {TypeSoundBG(9), "music_fight"}};
  for (auto& c : cases) {
    Advance(1.f);
    s->PlaySoundBG(c.type);
    EXPECT_EQ(audio->currentMusic(), c.clip);
    EXPECT_NEAR(audio->Position(audio->ChannelVoice(rd::AudioChannel::kMusic)), 0.0, 1e-9);
  }
  // Ten seconds is two and a half passes of the four-second clip, so it would have ended long ago
  // without looping.
  Advance(10.f);
  EXPECT_EQ(audio->currentMusic(), "music_fight") << "music loops";
}

// Asking for the instance when there is none creates a manager without sources. Its calls must
// then do nothing, and CreateSoundManager later fills in the sources on that same object.
TEST_F(SoundManagerTest, ASourcelessManagerTakesEveryCall) {
  SoundManager* s = SoundManager::Instance();
  ASSERT_NE(s, nullptr);
  world.Frame(0.02f);
  s->PlaySoundBG(TypeSoundBG::Menu);
  s->PlaySoundClickButton(TypeSoundClick::Back);
  s->PlaySoundCoin();
  s->PlayRunSlotMachine();
  SoundManager::SetMuted(true);
  EXPECT_EQ(audio->currentMusic(), "");
  EXPECT_EQ(CreateSoundManager(world), s) << "the boot scene completes it instead of adding a second";
  EXPECT_NE(s->sourceBG.live(), nullptr);
}

// Building the boot objects twice must not leave two managers, and the one that remains must still
// be able to play.
TEST_F(SoundManagerTest, EveryBootKeepsOneSoundFront) {
  BuildStringsSoundObjects(world);
  world.Frame(0.02f);
  BuildStringsSoundObjects(world);
  world.Frame(0.02f);
  EXPECT_EQ(world.FindObjectsOfType<SoundManager>(true).size(), 1u);
  SoundManager::Instance()->PlaySoundBG(TypeSoundBG::Menu);
  EXPECT_EQ(audio->currentMusic(), "music_menu");
}

struct FakeMatch : rd::Behaviour {
  float Volume = 0.8f;
};

TEST_F(SoundManagerTest, ArenaSourcesCopyTheMatchVolume) {
  // The volume code reaches the match through these two hooks: one finds the match component on an
  // object, the other reads its volume. The fake match can therefore stand in without the real
  // game code.
  MatchVolume::find = [](rd::GameObject& o) -> rd::Behaviour* { return o.GetComponent<FakeMatch>(); };
  MatchVolume::read = [](rd::Behaviour& b) { return static_cast<FakeMatch&>(b).Volume; };
  auto* match = world.CreateObject("GameManager")->AddComponent<FakeMatch>();
  struct Case {
    bool music;
    float divisor;
    float expected;
  } cases[] = {{false, 1, 0.8f}, {true, 2, 0.4f}, {true, 0, 0.f}};
  for (auto& c : cases) {
    rd::GameObject* o = world.CreateObject("arena sound");
    auto* source = o->AddComponent<rd::AudioSource>();
    Sound* copy = c.music ? o->AddComponent<SoundMusic>() : o->AddComponent<Sound>();
    if (c.music) static_cast<SoundMusic*>(copy)->VolumeScale = c.divisor;
    copy->source = source;
    world.Frame(0.02f);
    EXPECT_FLOAT_EQ(source->volume(), c.expected) << c.divisor;
  }
  // The copy is repeated while the match runs, so one more frame has to carry the change to all
  // three sources made above.
  match->Volume = 0;
  world.Frame(0.02f);
  for (auto* source : world.FindObjectsOfType<rd::AudioSource>()) EXPECT_FLOAT_EQ(source->volume(), 0.f);
  // The hooks are static and would otherwise go on serving later tests with functions written for
  // this fake.
  MatchVolume::find = nullptr;
  MatchVolume::read = nullptr;
}

TEST_F(SoundManagerTest, SoundToggleFlipsTheSessionFlagAndItsSprite) {
  world.CreateObject("audio")->AddComponent<AudioControl>();
  rd::GameObject* button = world.CreateObject("toggle");
  auto* image = button->AddComponent<rd::Image>();
  auto* toggle = button->AddComponent<ButtonSoundControl>();
  toggle->sprOn = "sound_on";
  toggle->sprOff = "sound_off";
  // Switching the button off and on makes it pick its sprite again, now that both sprite names are
  // set.
  button->SetActive(false);
  button->SetActive(true);
  EXPECT_EQ(image->sprite, "sound_on");
  toggle->OnClick();
  EXPECT_FALSE(AudioControl::enableSound);
  EXPECT_EQ(image->sprite, "sound_off");
  // The second click also puts the static flag back to on, so the test leaves it as it found it.
  toggle->OnClick();
  EXPECT_TRUE(AudioControl::enableSound);
  EXPECT_EQ(image->sprite, "sound_on");
}

}  // namespace
}  // namespace game
