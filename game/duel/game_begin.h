#pragma once
// The set-up of one round, at the start of each game-play scene: the countdown state, both
// fighters frozen, the survival variants, the arena chosen and spawned with its scenery, health
// bars and score labels, the outline option, and the arena recorded. The fighters are released
// when the countdown runs out.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/arenas/arena_table.h"

namespace rd {
class FieldReader;
class GameObject;
class LineRenderer;
class RigidBody;
class TextRenderer;
}

namespace game {

class BackgroundSwitch;
class GameManager;

class GameBegin final : public rd::Behaviour {
 public:
  static void Fields(GameBegin& g, rd::FieldReader& f);

  rd::Handle<rd::RigidBody> rbPlayer1, rbPlayer2;
  int count = 60;          // steps of countdown; the fighters stand still for count - 1 of them
  int MapSelection = kRandomArenaCode;
  int RandomMap = 0;
  int minMap = 0;
  rd::Handle<rd::GameObject> Clouds, Sun;
  rd::Handle<rd::LineRenderer> SwordCharge;
  std::vector<rd::Handle<rd::GameObject>> ArenaLimits;
  rd::Handle<rd::GameObject> BarLeft, BarRight;
  rd::Handle<rd::TextRenderer> ScoreLeft, ScoreRight;
  rd::Handle<rd::GameObject> Player1, Player2;
  rd::Handle<rd::GameObject> TwoPLayer;
  rd::Handle<rd::GameObject> background;  // carries the camera's background switch

  bool released() const { return released_; }
  // The spawned arena (null before the set-up or when its template failed to load).
  rd::GameObject* arena() const { return arena_.get(); }

  void Start() override;
  void FixedUpdate() override;
  // The rating prompt's buttons, passed on to the round-end zones.
  void OnClickRate(bool isYes);

 private:
  void ApplySurvivalVariants(const GameManager* config);
  void FreezeFighters();
  void ShowBarsAndScores(const GameManager* config);
  void ApplyOutlines(const GameManager* config);
  int ChooseArenaNumber(const GameManager* config);
  void Spawn(int number);
  BackgroundSwitch* FindBackgroundSwitch() const;

  rd::Handle<rd::GameObject> arena_;
  bool released_ = false;
};

// Moves every object of the scene (inactive ones too) from the red side's layers to the blue
// side's, for two players fighting together against the survival waves; force fields follow.
void ChangeLayersForCooperation(rd::World& world);

}  // namespace game
