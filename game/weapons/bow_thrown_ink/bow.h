#pragma once
// The bow: while the fighter aims, the other arm is pulled into a drawing pose and the string is
// drawn to that hand; an arrow of the side's pool leaves along the aim every 50 steps (the draw
// sound 15 steps before), and the string goes slack for the 30 steps after each arrow. The
// step counter runs on while the fighter does not aim, so the first aimed step after a pause
// shoots at once. The special move is a ghost dash: the fighter turns translucent, passes
// through the opponent for 60 steps and is thrown along the aim; it is ready again 200 steps
// after it started.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/weapons/ghost_mode.h"
#include "game/weapons/weapon_shape.h"

namespace rd {
class FieldReader;
class GameObject;
class LineRenderer;
}  // namespace rd

namespace game {

class Bow final : public WeaponBehaviour {
 public:
  static void Fields(Bow& b, rd::FieldReader& f);

  static constexpr int kShotPeriod = 50, kDrawSoundStep = 35, kSlackSteps = 30;
  static constexpr int kWarmUpSteps = 100;  // no arrow in the first steps of a fight
  static constexpr int kDashCooldown = 200, kGhostSteps = 60;
  static constexpr float kAimThreshold = 0.2f, kShotFactor = 1.23f;

  rd::Handle<rd::GameObject> SuperBullet;  // the arrow pool
  float Speed = 1;        // arrow impulse along the aim, before kShotFactor
  int CoolDownShoot = 0;  // steps since the last arrow
  int drawCooldown = 0;   // steps until the string may be drawn again
  int timeFirstAttack = 0;
  float dash = 0;         // strength of the ghost dash
  rd::Handle<rd::LineRenderer> ArcFil;  // the string: 3 points in the bow's own frame
  rd::Handle<rd::GameObject> AttachFil1, AttachFil2;
  std::string PowerAbility = "bow_draw", shotClip = "bow_loose", dashClip = "bow_ghost_dash";

  bool loaded() const { return drawCooldown <= 0; }
  bool ghosted() const { return ghost_.active(); }
  bool stringDrawn() const;

  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

 protected:
  void SpecialMove() override;
  void WeaponStep() override;

 private:
  void PullDrawingPose();
  void Shoot();
  GhostMode ghost_;
};

}  // namespace game
