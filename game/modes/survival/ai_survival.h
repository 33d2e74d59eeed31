#pragma once
// A survival enemy: a red stick figure from the level pools that runs at the player. It is knocked
// out once, by a weapon striking one of its parts hard enough, by the player running into it, or
// by falling off the arena piece; a knocked-out enemy goes limp, scores for the player while the
// player lives, and vanishes 100 physics steps later. However it leaves the scene (that removal, a
// new piece, a scene change), it leaves the round's list of enemies with it, so the round ends.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class GameObject;
class RigidBody;
}  // namespace rd

namespace game {

class PlayerDirection;

enum class LevelEnemySurvival : int { HP1 = 0, HP2, HP3, HP4, HP5, HP6, HP7, HP8, HP_Boss1, HP_Boss2 };

class AISurvival final : public rd::Behaviour {
 public:
  static void Fields(AISurvival& a, rd::FieldReader& f);
  static constexpr int kVanishSteps = 100;
  static constexpr float kFallDepth = 12;  // below its spawn point, an enemy has left the piece
  // A player standing on a ledge above would be out of reach for ever: an enemy below hops up.
  static constexpr float kHopWhenAbove = 2.5f, kHopReach = 7, kHopSpeed = 11, kHopSideSpeed = 2.5f;
  static constexpr int kHopEvery = 90;
  // However its limbs flail against the player, an enemy hurts at most once in this many steps.
  static constexpr int kTouchEvery = 15;
  static constexpr float kLabelHeight = 1.9f;

  LevelEnemySurvival level = LevelEnemySurvival::HP1;
  int HP_Enemy_Survival = 1;
  float BonusScore = 0;     // extra score on top of the 1 every knock-out gives
  float ImpactPower = 10;   // weapon speed needed to knock it out
  float speed = 6;          // its controller's pull
  std::string skin;         // the roster character it wears ("" keeps the template's look)
  rd::Handle<PlayerDirection> controller;
  rd::Handle<rd::GameObject> label;  // a boss's name tag, kept over its head while it stands

  // Puts the enemy back to its rest pose at `at`, alive and chasing `chase`.
  void Spawn(rd::Vec2 at, rd::GameObject* chase);
  // The knock-out: once per life; scores when `scores` and the player is alive.
  void KnockOut(bool scores);
  void SetPaused(bool paused);
  bool knockedOut() const { return vanishIn_ > 0; }
  bool paused() const { return paused_; }
  // Whether a touch of the player may cost health now; starts the wait for the next one.
  bool TakeTouchTurn();
  rd::Vec2 torsoPosition() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  struct RestPose {
    rd::Handle<rd::RigidBody> body;
    rd::Vec2 offset;
    float rotation = 0;
  };
  void RecordRestPose();
  void SetLimbsWorking(bool on);
  void Dress();
  void HopTowardLedge();
  void FollowWithLabel();

  std::vector<RestPose> pose_;
  rd::Vec2 spawnPoint_;
  int vanishIn_ = 0;
  int hopWait_ = kHopEvery;
  int touchWait_ = 0;
  bool dressed_ = false;
  bool paused_ = false;
};

}  // namespace game
