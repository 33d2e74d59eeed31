#pragma once
// What every weapon behaviour shares: it finds its fighter at start, reads the same stick as its
// fighter each physics step (aim memory keeps the last non-zero direction), pushes its body with
// the handling force, watches for the release gesture and serves it by control scheme, counts its
// cool-down and colours its ready indicator. A weapon family adds its special move (and, where it
// needs them, its own step and availability rule).
//
// Options a family sets (in its constructor or Start, after the base's Start):
//  - handlingTarget / handlingAnchor: which body the handling force pushes (the weapon, the arm,
//    the other arm, or an anchor body of the family's own); handlingFromLastStep: push along last
//    step's direction instead of this step's; handlingScale: an absolute factor (set it, never
//    multiply it, so a move started twice restores it once).
//  - freezeAbove: while FreezeCounter() (the cool-down unless overridden) is above it, the aim
//    memory holds still and the release gesture is not watched.
//  - OnCooldownReady(): called once, on the step the cool-down reaches exactly 0; a family's own
//    counter uses CounterEdge (counter_edge.h) for its "exactly N" rules.
//  - parts: the own fighter's parts, found at start (fighter_parts.h).
// Every special move fired, by gesture or button, is counted for the round (move_tally.h);
// none fires while the countdown holds the fighters (SpecialMovesAllowed).
#include <climits>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/duel/action_weapon.h"
#include "game/weapons/fighter_parts.h"
#include "game/weapons/release_gesture.h"

namespace rd {
class AudioSource;
class RigidBody;
class SpriteRenderer;
}  // namespace rd

namespace game {

class GameManager;
class PlayerDirection;

// Ready indicator colours: available on the blue side, available on the red side (some red
// weapons use plain red), used.
constexpr rd::Color kReadyBlue{0, 1, 1, 1};
constexpr rd::Color kReadyRed{1, 1, 0, 1};
constexpr rd::Color kReadyRedAlt{1, 0, 0, 1};
constexpr rd::Color kUsedWhite{1, 1, 1, 1};
constexpr rd::Color kUsedBlack{0, 0, 0, 1};

// Whether a weapon may fire its special move now: not before the countdown has released the
// fighters, nor after the round is decided (a world without the global manager always may).
bool SpecialMovesAllowed();

// The body the handling force pushes.
enum class HandlingTarget { kWeapon, kArm, kOtherArm, kAnchor };

class WeaponBehaviour : public rd::Behaviour, public IActionWeapon {
 public:
  static constexpr int kNeverFreeze = INT_MAX;

  bool PlayerOneOrTwo = false;  // false on player 1's copy
  bool isBlue = true;
  rd::Handle<GameManager> gManager;
  rd::Handle<PlayerDirection> DirPlayer;
  rd::Vec2 direction;  // this step's stick, normalised (length 0 or 1)
  rd::Vec2 Power;      // aim memory: the last non-zero direction
  ReleaseGesture gesture;
  bool JoystickOnZero = false;  // a finger is on the steering stick
  int Cooldown = 0;             // steps until the special move is available
  rd::Handle<rd::RigidBody> rb;
  float handling = 0;           // handling force
  float handlingScale = 1;      // absolute factor on it, set by moves that change the handling
  HandlingTarget handlingTarget = HandlingTarget::kWeapon;
  rd::Handle<rd::RigidBody> handlingAnchor;  // pushed when handlingTarget is kAnchor
  bool handlingFromLastStep = false;
  rd::Vec2 lastDirection;       // last step's direction
  int freezeAbove = kNeverFreeze;
  FighterParts parts;
  rd::Handle<rd::AudioSource> source;
  rd::Handle<rd::GameObject> positionCenter, positionDirection;
  rd::Handle<rd::SpriteRenderer> ImageIsReady;
  rd::Color readyBlue = kReadyBlue, readyRed = kReadyRed;
  rd::Color usedColour = kUsedWhite;

  // The attack button: the same move as the gesture, aimed along the weapon when it has never
  // been aimed; it clears a gesture waiting for the button.
  void DoAttack() override;

  void Start() override;
  void FixedUpdate() override;

  // The unit vector from positionCenter to positionDirection (zero when either is missing).
  rd::Vec2 DefaultAim() const;

 protected:
  virtual void SpecialMove() = 0;
  virtual bool MoveAvailable() const { return Cooldown <= 0; }
  // The family's own per-step logic, after the shared part.
  virtual void WeaponStep() {}
  // The counter that freezes aim and gesture while above freezeAbove.
  virtual int FreezeCounter() const { return Cooldown; }
  virtual void OnCooldownReady() {}
  // Fires the special move and counts it for the round.
  void FireSpecialMove();
  rd::RigidBody* HandlingBody() const;
  void PlayClip(const std::string& clip, float volume = 1);

 private:
  void ReadStick();
  void PushBody();
  void ServeGesture();
  void ColourIndicator();
};

// A weapon in a fighter's hand sits on its side's weapon layer: sets PlayerOneOrTwo and isBlue from
// it (the red weapon layers: player 2), so a family weapon knows its side before the shared start
// looks up that side's parts.
void TakeSideFromLayer(WeaponBehaviour& w);

}  // namespace game
