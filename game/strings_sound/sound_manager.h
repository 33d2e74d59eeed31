#pragma once
// The one sound front of the game: background music on sourceBG, clicks and the slot machine's
// sounds on sourceButton (one voice: each new sound cuts the previous one), the coin of the coin
// and gem fly-ins on sourceCoin. The saved mute setting governs the music and the clicks (those of
// the widgets too, through the audio system's channel levels); the coin keeps the volume it was
// given. Every call is safe without sources or clips.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/singleton.h"
#include "game/strings_sound/type_sound.h"

namespace rd {
class FieldReader;
}

namespace game {

class SoundManager : public rd::Singleton<SoundManager> {
 public:
  static void Fields(SoundManager& s, rd::FieldReader& f);

  static constexpr const char* kMuteKey = "MusicMute";  // int: 0 (or absent) sound on, 1 muted

  rd::Handle<rd::AudioSource> sourceBG;
  rd::Handle<rd::AudioSource> sourceButton;
  rd::Handle<rd::AudioSource> sourceCoin;

  std::string clipClickButton;
  std::string clipClickButtonBack;
  std::string clipClickButtonWeapon;
  std::string clipClickButtonCharacter;
  std::string clipBGMenu;
  std::string clipBGGameplay;
  std::string clipBGSlotMachine;
  std::string clipRunSlotMachine;
  std::string clipRewardSlotMachine;
  std::string clipRewardFalseSlotMachine;

  void Start() override;

  // Applies the saved mute setting; call it right after writing kMuteKey.
  void SetupMusic();
  void PlaySoundClickButton(TypeSoundClick type);
  void PlaySoundBG(TypeSoundBG type);
  void PlaySoundCoin();  // does nothing while the coin still sounds
  void PlayRunSlotMachine();
  void PlayRewardSlotMachine();
  void PlayRewardFalseSlotMachine();

  // Reads and writes the saved setting (writing also applies it).
  static bool IsMuted();
  static void SetMuted(bool muted);

 private:
  static void PlayOn(const rd::Handle<rd::AudioSource>& source, const std::string& clip);
};

// An object "SoundManager" that survives scene loads, with its three sources and the synthesised
// clips, as the boot scene places it.
SoundManager* CreateSoundManager(rd::World& world);

}  // namespace game
