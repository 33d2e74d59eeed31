#pragma once
// The settings of the coming match, carried from the menus into the fight scene, and the short
// timers that change scene into a fight or back home. One lives from the boot scene to the end
// of the process; a copy in a later scene removes itself.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/arenas/arena_table.h"
#include "game/core/match_configuration.h"

namespace rd {
class FieldReader;
}

namespace game {

class GameManager final : public rd::Singleton<GameManager>, public MatchConfiguration {
 public:
  static void Fields(GameManager& g, rd::FieldReader& f);

  // The device language ("fr", "de_DE"...); the start-up sets it from the command line or the
  // environment before the boot scene is built.
  static inline std::string deviceLanguage;

  // Steps between asking for a scene and loading it.
  static constexpr int kTransitionSteps = 40;

  bool OnePlayer = true;
  bool Survival = false;
  bool TwoPlayerSurvival = false;
  bool HealthBar = true;
  int map = kRandomArenaCode;  // the stored form: 21 asks for a random arena
  int AiLevel = 3;
  bool LeftUser = false;
  bool RandomSameWeapon = false;
  int weaponB = 0;
  int weaponR = 0;
  bool Outline1 = true;
  bool Outline2 = true;
  rd::Color skinColor{0.1f, 0.2f, 0.5f, 1};
  rd::Color skinColor2{0.4f, 0, 0, 1};
  int player1Skin = 2;
  int player2Skin = 3;
  int AccessoryB = 0;
  int AccessoryR = 0;
  int LeftVictory = 0;
  int RightVictory = 0;
  int roundsPlayed = 0;
  float Volume = 1;
  float VolumeMax = 1;
  int TransitionTimerHome = 0;
  int TransitionTimerFight = 0;
  bool CharCustomize = false;
  bool ResetMenuScreen = true;
  bool ChangeWeapon = false;
  std::string player2Label;
  bool IsEuropean = false;

  rd::Handle<rd::GameObject> home;
  rd::Handle<rd::GameObject> PrivacyButton;
  std::vector<rd::Handle<rd::GameObject>> transitionCurtains;

  // --- mode entry
  void OnSinglePlayClick();
  void OnMultiplayClick();
  void OnSurvivalClick();
  void OnGoClick();
  void OnHomeClick();
  void OnChangeWeapon(int weaponID, bool isLeft);
  // --- arena choice (stepping wraps within 0..31; later arenas come by the random draw or a direct pick)
  void OnSelectMap(int index) { map = index; }
  void OnMapNext();
  void OnMapBack();
  void OnDifficultyClick();
  void OnSoundClick();

  // The in-scene menu's reaction to a touched object, by its name or tag.
  void OnMenuObjectTouched(std::string_view name, std::string_view tag);

  bool TimerRunning() const { return TransitionTimerHome > 0 || TransitionTimerFight > 0; }
  // Shows every object named "Gdp" (the privacy notice).
  void ShowPrivacyNotice();

  void Awake() override;
  void OnDestroy() override;

  // What the arena menus and the end-of-match report read through the world's context.
  int MatchArena() const override { return map; }
  void SelectMatchArena(int index) override { OnSelectMap(index); }
  int MatchWeaponNumber() const override { return weaponB; }
  int MatchAiLevel() const override { return AiLevel; }
  void StartSinglePlayMatch() override { OnSinglePlayClick(); }
  void FixedUpdate() override;

 private:
  void EnterMode(bool onePlayer, bool survival, const char* label);
  void RunTimers();
};

}  // namespace game
