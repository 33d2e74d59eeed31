/*
 * Plays music, clicks and the coin through three sources and applies the saved mute setting to the
 * first two. CreateSoundManager makes the sources and names their clips; Start applies the
 * setting, and SetMuted applies it again after saving. Music, clicks and slot machine sounds go
 * through PlayOn, while the coin has its own path because it must not restart while it sounds.
 */
#include "game/strings_sound/sound_manager.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/services/services.h"

namespace game {

namespace {

constexpr float kCoinVolume = 0.7f;

// Gives the source a child object of its own under parent, which ties it to the root that is kept
// across scene loads.
rd::AudioSource* AddSource(rd::GameObject* parent, const char* name, rd::AudioChannel channel, bool loop) {
  auto* source = parent->world().CreateObject(name, parent)->AddComponent<rd::AudioSource>();
  source->channel = channel;
  source->loop = loop;
  return source;
}

}  // namespace

void SoundManager::Start() { SetupMusic(); }

bool SoundManager::IsMuted() { return rd::Services::Current().prefs().GetInt(kMuteKey, 0) != 0; }

void SoundManager::SetMuted(bool muted) {
  // Saved first, because SetupMusic reads the setting back from the preferences. When no manager
  // exists yet, the saved value waits for Start to apply it.
  rd::Services::Current().prefs().SetInt(kMuteKey, muted ? 1 : 0);
  if (SoundManager* sound = Existing()) sound->SetupMusic();
}

void SoundManager::SetupMusic() {
  // The level is either 1 or 0, so a volume set elsewhere on the music or button source is lost at
  // the next call.
  float volume = rd::Services::Of(world()).prefs().GetInt(kMuteKey, 0) == 0 ? 1.f : 0.f;
  if (auto* bg = sourceBG.live()) bg->SetVolume(volume);
  if (auto* button = sourceButton.live()) button->SetVolume(volume);
  // Widgets play their own clicks straight on the click channel: the setting must reach them too.
  if (auto* audio = world().GetSystem<rd::Audio>()) {
    audio->SetChannelVolume(rd::AudioChannel::kMusic, volume);
    audio->SetChannelVolume(rd::AudioChannel::kClick, volume);
  }
}

void SoundManager::PlayOn(const rd::Handle<rd::AudioSource>& handle, const std::string& clip) {
  rd::AudioSource* source = handle.live();
  if (!source) return;
  // An empty name keeps the clip the source already holds, and Play then starts that one again.
  if (!clip.empty()) source->SetClip(clip);
  source->Play();
}

void SoundManager::PlaySoundClickButton(TypeSoundClick type) {
  switch (type) {
    case TypeSoundClick::Button: return PlayOn(sourceButton, clipClickButton);
    case TypeSoundClick::Back: return PlayOn(sourceButton, clipClickButtonBack);
    case TypeSoundClick::ButtonWeapon: return PlayOn(sourceButton, clipClickButtonWeapon);
    case TypeSoundClick::ButtonCharacter: return PlayOn(sourceButton, clipClickButtonCharacter);
  }
  // Each case above returns, so only a value without a case gets here; the button source then
  // replays its current clip.
  PlayOn(sourceButton, "");
}

void SoundManager::PlaySoundBG(TypeSoundBG type) {
  switch (type) {
    case TypeSoundBG::Menu: return PlayOn(sourceBG, clipBGMenu);
    case TypeSoundBG::Gameplay: return PlayOn(sourceBG, clipBGGameplay);
    case TypeSoundBG::SlotMachine: return PlayOn(sourceBG, clipBGSlotMachine);
  }
  PlayOn(sourceBG, "");
}

void SoundManager::PlaySoundCoin() {
  rd::AudioSource* coin = sourceCoin.live();
  // Calls that come close together would otherwise restart the clip each time and keep it from
  // being heard to its end.
  if (coin && !coin->isPlaying()) coin->Play();
}

void SoundManager::PlayRunSlotMachine() { PlayOn(sourceButton, clipRunSlotMachine); }
void SoundManager::PlayRewardSlotMachine() { PlayOn(sourceButton, clipRewardSlotMachine); }
void SoundManager::PlayRewardFalseSlotMachine() { PlayOn(sourceButton, clipRewardFalseSlotMachine); }

SoundManager* CreateSoundManager(rd::World& world) {
  // One made earlier by the accessor (without sources) is completed rather than doubled.
  SoundManager* sound = SoundManager::Existing();
  // Reusing the existing object keeps handles to the manager valid while it gains its sources.
  rd::GameObject* root = sound ? &sound->gameObject() : world.CreateObject("SoundManager");
  world.DontDestroyOnLoad(root);
  if (!sound) sound = root->AddComponent<SoundManager>();
  // The three sources are added without looking for earlier ones. A caller must first make sure
  // the manager has none, as BuildStringsSoundObjects does by testing sourceBG, or a second set of
  // child objects would appear.
  sound->sourceBG = AddSource(root, "sourceBG", rd::AudioChannel::kMusic, true);
  sound->sourceButton = AddSource(root, "sourceButton", rd::AudioChannel::kClick, false);
  rd::AudioSource* coin = AddSource(root, "sourceCoin", rd::AudioChannel::kCoin, false);
  coin->SetClip("coin");
  coin->SetVolume(kCoinVolume);
  sound->sourceCoin = coin;
  sound->clipClickButton = "click_button";
  sound->clipClickButtonBack = "click_back";
  sound->clipClickButtonWeapon = "click_weapon";
  sound->clipClickButtonCharacter = "click_character";
  sound->clipBGMenu = "music_menu";
  sound->clipBGGameplay = "music_fight";
  sound->clipBGSlotMachine = "music_slot";
  sound->clipRunSlotMachine = "slot_run";
  sound->clipRewardSlotMachine = "slot_reward";
  sound->clipRewardFalseSlotMachine = "slot_reward_false";
  return sound;
}

void SoundManager::Fields(SoundManager& s, rd::FieldReader& f) {
  f.Ref("sourceBG", &s.sourceBG).Ref("sourceButton", &s.sourceButton).Ref("sourceCoin", &s.sourceCoin);
  // The keys are the names used in prefab data: a member can be renamed freely, but changing its
  // key means changing the data as well.
  std::pair<const char*, std::string*> clips[] = {
      {"clipClickButton", &s.clipClickButton},
      {"clipClickButtonBack", &s.clipClickButtonBack},
      {"clipClickButtonWeapon", &s.clipClickButtonWeapon},
      {"clipClickButtonCharacter", &s.clipClickButtonCharacter},
      {"clipBGMenu", &s.clipBGMenu},
      {"clipBGGameplay", &s.clipBGGameplay},
      {"clipBGSlotMachine", &s.clipBGSlotMachine},
      {"clipRunSlotMachine", &s.clipRunSlotMachine},
      {"clipRewardSlotMachine", &s.clipRewardSlotMachine},
      {"clipRewardFalseSlotMachine", &s.clipRewardFalseSlotMachine}};
  for (auto& [key, field] : clips) f.String(key, field);
}

}  // namespace game
