/*
 * Holds the match settings while menus change them and scenes come and go. Clicks and touched menu
 * objects edit the fields directly; entering a mode sets its flags and goes through OnGoClick,
 * which starts a step timer instead of loading at once. The physics step runs that timer down,
 * loads the scene and clears the match score. Other code reaches the settings through Existing or
 * through the MatchConfiguration bound in the world's context.
 */
#include "game/duel/game_manager.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/arenas/arena_table.h"
#include "game/arenas/map_selection.h"
#include "game/core/scene_names.h"
#include "game/core/weapon_catalogue.h"
#include "game/duel/european_language.h"
#include "game/duel/skin_colors.h"

namespace game {

namespace {

// Jumps to the opposite end instead of taking a remainder: within 0..31, 32 gives 0 and -1 gives
// 31. A map of 40 picked directly therefore becomes 0 whether it is stepped up or down.
int Wrap(int value, int lo, int hi) {
  if (value > hi) return lo;
  if (value < lo) return hi;
  return value;
}

void SetShown(const rd::Handle<rd::GameObject>& object, bool shown) {
  if (rd::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void GameManager::Awake() {
  // The copy must leave before the lines below, or it would bind itself as the match configuration
  // in place of the first.
  if (GameManager* first = Existing(); first && first != this) {
    world().Destroy(&gameObject());
    return;
  }
  world().DontDestroyOnLoad(&gameObject());
  world().context().Bind<MatchConfiguration>(*this, *this);
  // deviceLanguage has to be set before this runs, as it is read only here.
  IsEuropean = IsEuropeanLanguage(deviceLanguage);
  if (IsEuropean && rd::Services::Of(world()).prefs().GetInt("Eu") == 0) ShowPrivacyNotice();
  SetShown(home, false);
}

void GameManager::OnMapNext() {
  map = NextArena(map);
  ResetMenuScreen = true;
}

void GameManager::OnMapBack() {
  map = PreviousArena(map);
  ResetMenuScreen = true;
}

void GameManager::OnDestroy() { world().context().Unbind<MatchConfiguration>(*this); }

void GameManager::ShowPrivacyNotice() {
  for (auto& o : world().objects())
    if (o->name == "Gdp" && !o->destroying()) o->SetActive(true);
}

void GameManager::EnterMode(bool onePlayer, bool survival, const char* label) {
  ResetMenuScreen = true;
  SetShown(PrivacyButton, false);
  SetShown(home, true);
  OnePlayer = onePlayer;
  Survival = survival;
  CharCustomize = true;
  // A null label keeps the previous one, as survival does.
  if (label) player2Label = label;
  // Comes last because it clears CharCustomize again when it starts the timer. If a timer is
  // already running it returns at once and CharCustomize stays true.
  OnGoClick();
}

void GameManager::OnSinglePlayClick() { EnterMode(true, false, "Enemy"); }

void GameManager::OnMultiplayClick() { EnterMode(false, false, "Player 2"); }

void GameManager::OnSurvivalClick() {
  HealthBar = true;
  RandomSameWeapon = false;
  EnterMode(true, true, nullptr);
}

void GameManager::OnGoClick() {
  // A second click during a transition must not restart the 40 steps.
  if (TimerRunning()) return;
  TransitionTimerFight = kTransitionSteps;
  CharCustomize = false;
  if (map == kCalmArena) HealthBar = true;
  for (auto& curtain : transitionCurtains) SetShown(curtain, true);
}

void GameManager::OnHomeClick() {
  // During a transition the mode flags are kept; the two-player survival flag is dropped in either
  // case. The menu loads directly, without a timer.
  if (!TimerRunning()) {
    SetShown(home, false);
    Survival = false;
    CharCustomize = false;
  }
  TwoPlayerSurvival = false;
  if (world().activeScene() != kMenuScene) world().LoadScene(kMenuScene);
}

void GameManager::OnChangeWeapon(int weaponID, bool isLeft) {
  int& weapon = isLeft ? weaponB : weaponR;
  // Choosing the weapon already held clears it: with 5 held, 5 gives 0, and 5 again gives 5.
  weapon = weapon == weaponID ? 0 : weaponID;
}

void GameManager::OnDifficultyClick() {
  AiLevel = AiLevel >= 9 ? 1 : AiLevel + 1;
  player2Label = "AI Lv" + std::to_string(AiLevel);
}

// Any volume other than the maximum goes up to the maximum first; only the maximum switches to
// silence.
void GameManager::OnSoundClick() { Volume = Volume == VolumeMax ? 0.f : VolumeMax; }

void GameManager::OnMenuObjectTouched(std::string_view name, std::string_view tag) {
  // Gives 1, -1 or 0, and 0 makes the calling line do nothing, so one line serves both buttons of
  // a pair.
  auto step = [&](std::string_view up, std::string_view down) { return name == up ? 1 : name == down ? -1 : 0; };
  if ((name == "Coeur1" || name == "Coeur2") && !Survival) HealthBar = !HealthBar;
  if (name == "Outline Bleu") Outline1 = !Outline1;
  if (name == "Outline Rouge") Outline2 = !Outline2;
  if (name == "randomSame Button") RandomSameWeapon = !RandomSameWeapon;
  if (name == "Left Handed Option") LeftUser = !LeftUser;
  if (int d = step("map+", "map-"); d && !Survival) map = Wrap(map + d, 0, 31);
  if (int d = step("accessB+", "accessB-")) AccessoryB = Wrap(AccessoryB + d, 0, 29);
  if (int d = step("accessR+", "accessR-")) AccessoryR = Wrap(AccessoryR + d, 0, 29);
  // The wrapped index is stored first and the colour is looked up from it, which keeps the two in
  // step: 14 plus 1 wraps to 0 and takes colour 0.
  if (int d = step("skinB+", "skinB-")) skinColor = SkinColor(player1Skin = Wrap(player1Skin + d, 0, 14));
  if (int d = step("skinY+", "skinY-")) skinColor2 = SkinColor(player2Skin = Wrap(player2Skin + d, 0, 14));
  if (int d = step("WeaponBlue+", "WeaponBlue-")) weaponB = Wrap(weaponB + d, 0, 30);
  if (int d = step("WeaponRed+", "WeaponRed-")) weaponR = Wrap(weaponR + d, 0, 30);
  if (name == "AddPlayer") {
    player2Label = "Player 2";
    // Locked during a transition so the player count cannot change under a match about to load.
    if (!TimerRunning()) {
      TwoPlayerSurvival = !TwoPlayerSurvival;
      OnePlayer = !TwoPlayerSurvival;
      if (rd::GameObject* panel = world().Find("Player Droite", true)) panel->SetActive(TwoPlayerSurvival);
    }
  }
  if (name == "Fight" && !TimerRunning() && !CharCustomize) OnSurvivalClick();
  if (name == "Go") OnGoClick();
  if (name == "Weaponize") {
    TransitionTimerHome = kTransitionSteps;
    CharCustomize = true;
  }
  if (name == "PrivacyButton") ShowPrivacyNotice();
  if (tag == "home") OnHomeClick();
  if (tag == "Player1" && !TimerRunning()) OnSinglePlayClick();
  if (tag == "Player2" && !TimerRunning()) OnMultiplayClick();
}

void GameManager::RunTimers() {
  if (TransitionTimerHome > 0) {
    // The test sees the value before the decrement, so a timer set to 40 loads on its 39th step.
    // It then stands at 1, and TimerRunning stays true for one more step.
    if (TransitionTimerHome-- == 2) world().LoadScene(kMenuScene);
  }
  if (TransitionTimerFight > 0) {
    if (TransitionTimerFight-- == 2) {
      world().LoadScene(kGamePlayScene);
      // This object outlives the scenes, so the last match's score would carry over without the
      // reset.
      roundsPlayed = LeftVictory = RightVictory = 0;
    }
  }
}

void GameManager::FixedUpdate() {
  RunTimers();
  if (world().activeScene().find("Menu") != std::string::npos) {
    // Outside customising the flag is held up; once customising begins it lasts until the next
    // step here and then drops.
    if (!CharCustomize) ResetMenuScreen = true;
    else if (ResetMenuScreen) ResetMenuScreen = false;
  }
  ChangeWeapon = false;
}

void GameManager::Fields(GameManager& g, rd::FieldReader& f) {
  // Two-player survival, the score and the timers are not read here and start from their defaults.
  f.Bool("OnePlayer", &g.OnePlayer)
      .Bool("Survival", &g.Survival)
      .Bool("HealthBar", &g.HealthBar)
      .Int("map", &g.map, kSurvivalArena, kUnboundedArenaNumber)
      .Int("AiLevel", &g.AiLevel, 1, 9)
      .Bool("LeftUser", &g.LeftUser)
      .Bool("RandomSameWeapon", &g.RandomSameWeapon)
      .Int("weaponB", &g.weaponB, 0, kUnboundedWeaponNumber)
      .Int("weaponR", &g.weaponR, 0, kUnboundedWeaponNumber)
      .Bool("Outline1", &g.Outline1)
      .Bool("Outline2", &g.Outline2)
      .Color("skinColor", &g.skinColor)
      .Color("skinColor2", &g.skinColor2)
      .Int("player1Skin", &g.player1Skin, 0, 14)
      .Int("player2Skin", &g.player2Skin, 0, 14)
      .Int("AccesorieB", &g.AccessoryB, 0, 29)
      .Int("AccesorieR", &g.AccessoryR, 0, 29)
      .Float("Volume", &g.Volume, 0, 1)
      .Float("VolumeMax", &g.VolumeMax, 0, 1)
      .Ref("home", &g.home)
      .Ref("PrivacyButton", &g.PrivacyButton)
      .RefList("transitionCurtains", &g.transitionCurtains);
}

}  // namespace game
