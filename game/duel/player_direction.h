#pragma once
// The fighter's controller, on its steering point ("bout" for player 1, "bout2" for player 2).
// Each physics step it works out the steering direction from a stick (a human) or the opponent
// routine (the computer) and drags the steering point that way; the legs, feet, weapons and skin
// read the direction. It also runs the two abilities charged by holding the stick (up: power
// jump, down: shield), the two-hand scheme's jump and attack, and the stun after a hit.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/duel/action_weapon.h"

namespace rd {
class AudioSource;
class FieldReader;
class Image;
class RigidBody;
class SpriteRenderer;
}  // namespace rd

namespace game {

class GameManager;
class IOpponentBrain;
class Joystick;
class LeftJoystick;
class RightJoystick;

class PlayerDirection final : public rd::Behaviour {
 public:
  static void Fields(PlayerDirection& p, rd::FieldReader& f);

  // Steps the stick must be held up or down before the ability fires.
  static constexpr int kAbilityHoldSteps = 45;
  static constexpr int kAttackCooldownFrames = 200;

  rd::Handle<rd::GameObject> target;
  rd::Handle<GameManager> SkinChoose;
  rd::Vec2 direction;
  float speed = 9;
  rd::Handle<rd::RigidBody> rb;
  // Typed, so a scene that keeps both sticks on one object binds each field to its own stick.
  rd::Handle<LeftJoystick> leftJoystick;
  rd::Handle<RightJoystick> rightJoystick;
  bool PlayerOneOrTwo = false;
  bool AI = false;
  float DeviationX = 0, DeviationY = 0;
  int PowerWeapon = 0;
  float stunArm = 0;
  rd::Handle<rd::RigidBody> RelativeTorsoPoint;
  int Level = 1;
  float DirectionUp = 0;
  int ColTime = 0;
  bool AiMaster = false;
  int AiFollowPlayer = 0;
  int AbilityControl = 0;
  int timeShield = 0;
  rd::Handle<rd::GameObject> Shield;
  rd::Handle<rd::SpriteRenderer> AbilityBar;
  float abilityCharge = 0;
  int ShieldIntensity = 40;
  rd::Handle<rd::AudioSource> source;
  std::string PowerJump = "power_jump";
  std::string PowerBlock = "power_block";
  bool IsHuman = true;
  float PauseSeek = 1;
  float ability = 1;
  int R_Seek = 0, R_Random = 0, R_Shield = 0, R_Jump = 0, R_Ability = 0, R_DoNothing = 0;
  // The two-hand scheme's buttons (player 1's): shown under that scheme, pressed for Attack() and
  // Jump(), not interactable while their move recharges; the sweep over the attack button shows
  // imagesAttackFill (player_direction_buttons.cpp).
  rd::Handle<rd::GameObject> buttonAttack, buttonJump;
  rd::Handle<rd::Image> attackRecharge;
  bool attackButtonInteractable = false, jumpButtonInteractable = false;
  float imagesAttackFill = 0;
  int currentTimeCooldownAttack = 0;
  bool attackIsReady = false, jumpIsReady = false;
  ActionWeaponRef scriptWeapon, scriptWeapon2;
  bool AiPause = false;
  // Keys of a desktop player (player 1 by default; player 2 gets its own set at start).
  std::string attackKey = "A", jumpKey = "Space";
  int gamepadSlot = 0;

  void Attack();
  void Jump();
  void CheckControlPlayer();
  void think();

  // The stick this fighter steers with, from the match configuration.
  Joystick* steeringStick() const;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  rd::Vec2 RawDirection();
  void RunAbilities();
  void ChargeAbility(int divisor);
  void HideAbilityBar();
  void RechargeShield();
  void ReleaseAbility();
  void RaiseShield();
  void PowerJumpRelease();
  void FreezeTorsoAfterShield();
  void TickAttackCooldown();
  void ReadKeys();
  void WireButtons();
  void ShowButtonState();
  void Play(const std::string& clip);

  IOpponentBrain* brain_ = nullptr;
};

}  // namespace game
