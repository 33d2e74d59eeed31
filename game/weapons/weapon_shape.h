#pragma once
// What every weapon behaviour shares: it finds its fighter at start, reads the same stick as its
// fighter each physics step (aim memory keeps the last non-zero direction), pushes its body with
// the handling force, watches for the release gesture and serves it by control scheme, counts its
// cool-down and colours its ready indicator. A weapon family adds its special move (and, where it
// needs them, its own step and availability rule).
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/duel/action_weapon.h"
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

class WeaponBehaviour : public rd::Behaviour, public IActionWeapon {
 public:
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
  void PlayClip(const std::string& clip, float volume = 1);

 private:
  void ReadStick();
  void PushBody();
  void ServeGesture();
  void ColourIndicator();
};

}  // namespace game
