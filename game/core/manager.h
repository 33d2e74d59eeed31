#pragma once
// The global manager: made in the boot scene and kept for the whole run. It owns the profile and
// is the only code that stores it, holds the state of the current match (mode, round state,
// best-of-three score, try-once picks, opponent, arena) and offers the helpers many screens share.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/core/singleton.h"
#include "game/core/avatar_atlas.h"
#include "game/core/weapon_pictures.h"
#include "game/core/database.h"
#include "game/core/game_mode.h"
#include "game/core/game_state.h"
#include "game/core/manager_hooks.h"
#include "game/core/setting.h"

namespace game {

class Manager final : public rd::Singleton<Manager> {
 public:
  static inline std::unique_ptr<Database> database;  // the profile, from this manager's start
  static inline ManagerHooks hooks;
  static constexpr const char* jsonDataStory = "data_storymode";
  static constexpr const char* jsonTracking = "data_tracking";
  // Where an unreadable stored profile is kept (a number is added when that key is taken).
  static constexpr const char* kUnreadableProfileKey = "vorkel_unreadable";

  Setting setting;
  AvatarAtlas characterAtlas, weaponAtlas, wingAtlas;
  std::vector<WeaponPicture> weaponPictures;  // by weapon list index: how a weapon sits in a tile
  GameMode gameMode = GameMode::QuickPlay;
  GameState gameState = GameState::CountDown;
  bool isRandomWeapon = false;
  int totalCurCoinReward = 0;
  std::string idCurEnemyStory;
  int curBo = 0;
  int playerBo = 0;
  int enemyBo = 0;
  bool isShowStoryPopup = false;
  int scoreSurvival = 0;
  float lastTimePlayBo3 = 0;
  float factorHealthStory = 1.f;
  int indexMapSelected = 0;
  int indexLevelSelected = 0;
  int storyOpponentWing = 0;  // the story opponent's wing number for the coming match (0: none)
  float cacheHpEnemyRevival = 0;
  bool isRevivalStoryOnce = false;
  int cacheMapRevivalStoryOnce = 0;
  bool isCacheMap = false;
  std::string idTempCharacter;
  int idTempWeapon = 0;
  bool isTryCharacter = false;
  bool isTryCharacter1 = false;
  bool isTryWeapon = false;
  bool isTryPlayer1 = false;
  int cacheWeaponOnline = 0;
  bool cacheWingOnline = false;
  double lastTimePlay = 0;       // seconds since start at the last play-time booking
  double lastTimePlayLevel = 0;  // the same for fight time; set at each match start
  float scaleScreen = 1.f;
  int idMap = 0;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // --- the profile
  void SaveData();
  void ReadData();
  // The character at that catalogue position; null outside the catalogue.
  CharacterDB* GetCharacterByIndex(int index) const;
  // Copies of the weapon entries still locked, in catalogue order.
  std::vector<CharacterDB> GetListWeaponNotUnlock() const;

  // --- match flow
  // After timeWait seconds of game time, and only if a fight is still on screen: loads the scene
  // (with the between-rounds interstitial once the tutorial is done).
  rd::Sequence LoadScene(std::string sceneName, float timeWait);
  void LoadMenu();
  void EndStoryMode(bool isPlayerWin);
  void ActionWhenEndRound(bool isPlayerWin);
  // Ends every try-once pick of both players and gives them back their own weapons.
  void ClearTryOnce();
  // A fresh best-of-three: no rounds, no coins, the story revival available again.
  void ResetStory();
  // Any catalogue character (the player's own included) becomes the next opponent.
  void RandomIdEnemy();
  int GetScoreStory() const { return playerBo - enemyBo; }
  // The character each fighter shows in the coming match.
  std::string CharacterOfPlayer1() const;
  std::string CharacterOfPlayer2() const;

  // --- helpers
  std::optional<std::string> GetAvatarSprite(const std::string& id) const;
  std::optional<std::string> GetAvatarWeapon(int index) const;
  // How weapon `index` (list index) sits in a square tile; null when it has no framed picture.
  const WeaponPicture* GetWeaponPicture(int index) const;
  std::optional<std::string> GetAvatarWing(int index) const;
  void ShowMessage(const std::string& msg);
  static std::string ConvertTimeToString(int seconds);
  void CheckInternet(const std::function<void()>& hasConnected, const std::function<void()>& noInternet = {});

 private:
  void StartNewProfile();
  void UseLoadedProfile(Database loaded);
  void KeepUnreadableProfile();
  void BookPlayTime();
  double Now() const;

  // Fractions of a second not yet booked, carried across a pause.
  double pendingPlay_ = 0;
  double pendingPlayLevel_ = 0;
  bool inBackground_ = false;
};

}  // namespace game
