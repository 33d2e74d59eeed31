#pragma once
// The survival run: rounds of enemy waves on arena pieces, one piece at a time. Each round places
// a random piece under the player, spawns the round table's wave from per-level pools, and is won
// when its last enemy has left; the interface then offers a heal before the next round. The heal
// and shield items lie on every piece and come back 30 s after being taken. The player's bar keeps
// the score and handles the death (the revival offer); a watched revival resumes the same round.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "game/core/survival_run.h"
#include "game/modes/survival/round_table.h"

namespace rd {
class FieldReader;
class GameObject;
class Label;
class Prefab;
}  // namespace rd

namespace game {

class AISurvival;
class FighterHealthBar;
class ItemSurvival;
class SurvivalPanels;

struct ListAISurvival {
  int level = 1;
  std::vector<rd::Handle<rd::GameObject>> listAI;
};

class MapSurvivalManager final : public rd::Singleton<MapSurvivalManager>, public SurvivalRun {
 public:
  static void Fields(MapSurvivalManager& m, rd::FieldReader& f);
  static constexpr float kShieldSeconds = 10;
  static constexpr float kHealAmount = 0.15f;
  static constexpr float kItemReloadSeconds = 30;
  static constexpr float kPlayerFallDepth = 16;  // below the piece's start point the player is lost

  // The arena pieces, by their object names in the survival arena (which the match set-up spawns
  // beside this run); found when the run starts.
  std::vector<std::string> pieceNames;
  std::vector<rd::Handle<rd::GameObject>> listMapSurvival;
  std::vector<std::string> listPrefabAI;  // template L-1 is the enemy of level L
  std::string textCustomMap;              // the round table's text asset
  std::vector<CustomMap> customMap;
  std::vector<ListAISurvival> listAISurvival;
  std::vector<rd::Handle<AISurvival>> listAiCurrentRound;
  rd::Handle<rd::Label> textCurrentEnemy, textSumEnemy;
  rd::Handle<FighterHealthBar> hpPlayer;
  rd::Handle<rd::GameObject> itemHeal, itemShield, enemies;
  rd::Handle<SurvivalPanels> panels;
  rd::Vec2 posStartPlayer{-7.74f, 4.8f};
  rd::Vec2 posCreateMap;
  int currentMap = 0;
  int currentRound = 1;

  // Why the run could not start (a missing or bad round table, a template that does not load).
  const std::string& loadError() const { return loadError_; }

  void CreateMap(int index);
  void CreateAI();
  rd::GameObject* GetAI(int level);
  // An enemy leaves the round; the last one to leave wins it. A second call for the same enemy
  // does nothing.
  void RemoveAIListCurrentRound(AISurvival& enemy);
  void RemoveAllListCurrentAI();
  void ResetRound() override;
  int CurrentRound() const override { return currentRound; }
  void NextRound();
  void ItemHealing();
  void ReloadItem(ItemSurvival& item);
  // An item taken by the player: its effect, then its 30 s away, then an interstitial.
  void TakeItem(ItemSurvival& item);
  // The interstitial "end_game", with the game clock held while it covers the fight.
  void ShowInterstitial();
  int enemiesLeft() const { return static_cast<int>(listAiCurrentRound.size()); }
  bool roundWon() const { return roundWon_; }

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void StartRun();
  void FindPieces();
  bool LoadRun();
  bool Running() const;
  rd::GameObject* Piece(int index) const;
  rd::Vec2 SpawnPoint();
  rd::GameObject* PlayerTorso() const;
  void ShowCounts(int total);
  void AimAutoplayAtNearest();
  bool PlayerFell() const;
  void CheckPlayerFall();
  void ReturnFallenPlayer();

  std::vector<std::shared_ptr<const rd::Prefab>> templates_;
  std::string loadError_;
  bool roundWon_ = false;
  bool holdingClock_ = false;
  bool started_ = false;
  int holdFrames_ = 0;
};

}  // namespace game
