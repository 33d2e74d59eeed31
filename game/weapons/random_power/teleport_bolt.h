#pragma once
// The wand's teleport bolt (`teleport` in the data): 33 steps after it is cast the caster's
// colliders go off, on the next step the bolt measures how far the caster is from it, and on the
// step after the whole caster is moved there in one piece, the colliders come back, the caster
// leaves at the bolt's set speed and the bolt hides. Moving only then means a bolt hidden before
// step 35 teleports no one. The colliders are switched off through a token on the bolt, so a bolt hidden in between
// gives them back at once and teleports no one.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class GameObject;
}  // namespace rd

namespace game {

struct FighterParts;

class TeleportBolt final : public rd::Behaviour {
 public:
  static void Fields(TeleportBolt& t, rd::FieldReader& f);
  static constexpr int kSwitchOff = 33, kMove = 34, kArrive = 35;

  rd::Handle<rd::GameObject> Corps;          // the caster's torso
  rd::Handle<rd::GameObject> PointToChange;  // the caster's root
  rd::Vec2 DistanceToTeleport;
  float xVeloce = 0, yVeloce = 0;
  int time = 0;

  void SetCaster(const FighterParts& caster);
  void OnEnable() override { time = 0; }
  void FixedUpdate() override;
};

}  // namespace game
