// The fighter's abilities: power jump and shield charged by holding the stick, and the jump and
// attack of the two-hand scheme.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_parameter.h"
#include "game/duel/player_direction.h"
#include "game/duel/shield_parts.h"

namespace game {

namespace {

constexpr float kJumpImpulse = 160;
constexpr float kPowerJumpImpulse = 175;
constexpr int kFullShieldSteps = 140;
constexpr float kFullShieldSize = 6.0f;
// Each raise divides the shield's life and size by this. After a full recharge, 140 steps become
// 100, then 71, and size 6 becomes about 4.3, then 3.1.
constexpr float kShieldWeakening = 1.4f;

bool TwoHand() { return GameParameter::controlVersion == ControlVersion::TwoHand; }

void SetShown(const rd::Handle<rd::GameObject>& object, bool shown) {
  if (rd::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void PlayerDirection::RunAbilities() {
  float y = direction.y;
  bool upCharges = !TwoHand() || AI;  // a two-hand human jumps with the button instead
  // A contact sets ColTime to 100 and it drops by one per step, so charging stays possible for 70
  // steps after the last contact.
  if (ColTime > 30) {
    if (!PlayerOneOrTwo && TwoHand() && jumpIsReady) jumpButtonInteractable = true;
    if (y > 0.7f && upCharges) {
      ChargeAbility(41);
    } else if (y < -0.8f) {
      ChargeAbility(61);
    } else {
      HideAbilityBar();
      // Letting the stick leave the zone loses the whole charge; the hold has to be unbroken.
      AbilityControl = 0;
    }
  } else {
    AbilityControl = 0;
    HideAbilityBar();
  }
  RechargeShield();
  if (AbilityControl == kAbilityHoldSteps) ReleaseAbility();
  // Runs after the release, so a shield raised in this step stops the torso at once.
  FreezeTorsoAfterShield();
}

void PlayerDirection::ChargeAbility(int divisor) {
  if (rd::SpriteRenderer* bar = AbilityBar.get()) {
    // The divisor sets how fast the bar fills. With 41 it reads 1 on the 41st step; with 61 it
    // stands at 45/61, about 0.74, when the ability fires.
    float v = static_cast<float>(AbilityControl + 1) / static_cast<float>(divisor);
    abilityCharge = v;
    bar->color = {v, v, v, v};
    bar->transform().SetLocalScale({3 * v, 0.27f});
  }
  AbilityControl += 1;
}

void PlayerDirection::HideAbilityBar() {
  if (rd::SpriteRenderer* bar = AbilityBar.get()) {
    bar->color = {0, 0, 0, 0};
    bar->transform().SetLocalScale({0, 0});
  }
}

void PlayerDirection::RechargeShield() {
  rd::GameObject* shield = Shield.get();
  // The shield recharges only while it is down.
  if (!shield || shield->activeSelf()) return;
  // The exact comparison makes the refill happen once, as the count runs on past 100. A raise
  // resets it to 0, so a refill takes 100 steps; from the starting 40 it takes 60.
  if (++ShieldIntensity != 100) return;
  if (auto* life = shield->GetComponent<IShieldLifetime>()) life->SetShieldLifeSteps(kFullShieldSteps);
  if (auto* growth = shield->GetComponent<IShieldGrowth>()) growth->SetShieldMaxSize(kFullShieldSize);
}

void PlayerDirection::ReleaseAbility() {
  AbilityControl = 0;
  HideAbilityBar();
  if (direction.y > 0.7f && (!TwoHand() || AI)) PowerJumpRelease();
  // RaiseShield uses the shield without checking it, so this test has to stay in front of the
  // call.
  if (direction.y < -0.8f && Shield) RaiseShield();
}

void PlayerDirection::PowerJumpRelease() {
  if (rd::RigidBody* torso = RelativeTorsoPoint.get()) torso->AddImpulse(direction * kPowerJumpImpulse);
  Play(PowerJump);
}

void PlayerDirection::RaiseShield() {
  rd::GameObject* shield = Shield.get();
  if (rd::RigidBody* torso = RelativeTorsoPoint.get()) shield->transform.SetPosition(torso->position());
  float size = kFullShieldSize;
  if (auto* life = shield->GetComponent<IShieldLifetime>())
    life->SetShieldLifeSteps(static_cast<int>(life->shieldLifeSteps() / kShieldWeakening));
  if (auto* growth = shield->GetComponent<IShieldGrowth>()) {
    size = growth->shieldMaxSize() / kShieldWeakening;
    growth->SetShieldMaxSize(size);
  }
  // Switching off first makes a shield that is still up go through activation again with its new
  // size and life.
  shield->SetActive(false);
  shield->SetActive(true);
  timeShield = 10;
  ShieldIntensity = 0;
  // The sound needs a size above 1.2. Starting from 6, the fifth raise in a row without a refill
  // comes to about 1.1 and is silent.
  if (size / kFullShieldSize > 0.2f) Play(PowerBlock);
}

void PlayerDirection::FreezeTorsoAfterShield() {
  if (timeShield <= 0) return;
  timeShield -= 1;
  if (timeShield == 1) return;
  if (rd::RigidBody* torso = RelativeTorsoPoint.get()) torso->SetVelocity({0, 0});
}

void PlayerDirection::Attack() {
  if (!attackIsReady) return;
  attackIsReady = false;
  currentTimeCooldownAttack = 0;
  imagesAttackFill = 0;
  attackButtonInteractable = false;
  if (IActionWeapon* w = scriptWeapon.get()) w->DoAttack();
  if (IActionWeapon* w = scriptWeapon2.get()) w->DoAttack();
}

void PlayerDirection::Jump() {
  if (ColTime <= 30 || !jumpIsReady) return;
  // With the stick at rest, readers of the direction see an upward one until the next physics step
  // works it out again. The impulse below is straight up either way.
  if (direction == rd::Vec2{}) direction = {0, 1};
  if (rd::RigidBody* torso = RelativeTorsoPoint.get()) torso->AddImpulse({0, kJumpImpulse});
  Play(PowerJump);
  jumpIsReady = false;
  jumpButtonInteractable = false;
  // Only the flag returns after two seconds. The button itself is enabled again by RunAbilities,
  // once the fighter also has recent ground contact.
  Invoke(2.0f, [this] { jumpIsReady = true; });
}

void PlayerDirection::CheckControlPlayer() {
  // Leaves the ready flags of a computer fighter at their false defaults, so Attack and Jump
  // return early for it.
  if (AI) return;
  attackIsReady = true;
  currentTimeCooldownAttack = 0;
  attackButtonInteractable = true;
  imagesAttackFill = 1;
  jumpIsReady = true;
  if (PlayerOneOrTwo) return;  // the on-screen buttons belong to player 1
  SetShown(buttonAttack, TwoHand());
  SetShown(buttonJump, TwoHand());
}

void PlayerDirection::TickAttackCooldown() {
  if (AI || attackIsReady) return;
  currentTimeCooldownAttack += 1;
  // Counted in frames, not physics steps: after 50 of the 200 frames the sweep shows 0.25.
  imagesAttackFill = static_cast<float>(currentTimeCooldownAttack) / kAttackCooldownFrames;
  if (currentTimeCooldownAttack >= kAttackCooldownFrames) {
    attackIsReady = true;
    attackButtonInteractable = true;
  }
}

void PlayerDirection::ReadKeys() {
  auto* input = rd::Input::Of(world());
  if (!input) return;
  if (input->GetKeyDown(attackKey) || input->GetButtonDown(gamepadSlot, "x")) Attack();
  if (input->GetKeyDown(jumpKey) || input->GetButtonDown(gamepadSlot, "a")) Jump();
}

}  // namespace game
