// The shield, the great sword and the staff in a fighter's hand: the state of the weapon and of
// the fighter at the key steps after a use, the countdown freeze that no move lifts, a move
// started twice ending at the base, and the upright hold lifting only its own freeze.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "game/core/game_parameter.h"
#include "game/core/layer.h"
#include "game/weapons/attach_weapon.h"
#include "game/weapons/saber_shield_staff/lightsaber.h"
#include "game/weapons/saber_shield_staff/shock_wave_weapon.h"
#include "game/weapons/saber_shield_staff/staff.h"
#include "tests/support/two_fighters.h"

namespace game {
namespace {

using testing::TwoFighters;

constexpr int kLightsaber = 25, kShield = 22, kStaff = 36, kGreatSword = 37;

class ShieldStaff : public TwoFighters {
 protected:
  ShieldStaff() {
    Ground();
    blue = Spawn("fighter_blue.json", {-2, 0.6f});
    red = Spawn("fighter_red.json", {2, 0.6f});
  }
  // The weapon in the side's hand, started.
  template <typename T>
  T* Arm(int number, bool isBlue = true) {
    rd::GameObject* weapon = AttachWeapon(world, isBlue ? blue : red, number);
    if (!weapon) return nullptr;
    world.Frame(0);
    return weapon->GetComponent<T>();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.FixedStep();
  }
  rd::RigidBody* Torso(bool isBlue = true) { return (isBlue ? blue : red)->FindDeep("Corps")->GetComponent<rd::RigidBody>(); }
  rd::RigidBody* Arm(bool isBlue = true) { return (isBlue ? blue : red)->FindDeep("Bras")->GetComponent<rd::RigidBody>(); }
  rd::GameObject *blue = nullptr, *red = nullptr;
};

// What a player sees at each step after the use: held upright for 50 steps, large for 80.
struct KeyStep {
  int step;
  bool upright;
  float scale;
};

TEST_F(ShieldStaff, TheShieldBashGrowsChargesAndComesBack) {
  for (bool isBlue : {true, false}) {
    SCOPED_TRACE(isBlue ? "blue" : "red");
    Shield* shield = Arm<Shield>(kShield, isBlue);
    ASSERT_TRUE(shield);
    rd::RigidBody* body = shield->rb.get();
    const float restingDrag = body->drag();
    shield->loadedMove = 0;
    shield->Power = {isBlue ? 1.f : -1.f, 0};
    const float startX = body->position().x;
    shield->DoAttack();
    EXPECT_EQ(shield->Cooldown, Shield::kCooldown);
    int done = 0;
    for (KeyStep key : {KeyStep{1, true, 1.7f}, KeyStep{49, true, 1.7f}, KeyStep{50, false, 1.7f}, KeyStep{79, false, 1.7f},
                        KeyStep{80, false, 1}, KeyStep{199, false, 1}}) {
      Steps(key.step - done);
      done = key.step;
      SCOPED_TRACE(::testing::Message() << "step " << key.step);
      EXPECT_EQ(Torso(isBlue)->freezeRotation(), key.upright);
      EXPECT_EQ(body->freezeRotation(), key.upright);
      EXPECT_FLOAT_EQ(shield->gameObject().transform.localScale().y, key.scale);
      EXPECT_FLOAT_EQ(body->drag(), key.scale > 1 ? Shield::kBashDrag : restingDrag);
      if (key.step == 49) {
        float forward = body->position().x - startX;
        EXPECT_GT(isBlue ? forward : -forward, 1) << "the bash drives the shield along the aim";
      }
    }
    world.Destroy(&shield->gameObject());
    world.Frame(0);
  }
}

TEST_F(ShieldStaff, TheStaffGrowsForEightyStepsHoldingItsFighterForFifty) {
  Staff* staff = Arm<Staff>(kStaff);
  ASSERT_TRUE(staff);
  staff->DoAttack();
  int done = 0;
  for (KeyStep key : {KeyStep{1, true, 1.7f}, KeyStep{49, true, 1.7f}, KeyStep{50, false, 1.7f}, KeyStep{79, false, 1.7f},
                      KeyStep{80, false, 1}}) {
    Steps(key.step - done);
    done = key.step;
    SCOPED_TRACE(::testing::Message() << "step " << key.step);
    EXPECT_EQ(Torso()->freezeRotation(), key.upright);
    EXPECT_EQ(Arm()->freezeRotation(), key.upright);
    EXPECT_FLOAT_EQ(staff->gameObject().transform.localScale().x, key.scale);
  }
}

// The wave leaves the weapon along its path, hurts, and hides itself; the great sword charges
// behind it only with the charge loaded, and the shield's wave never grows the shield.
TEST_F(ShieldStaff, AWaveFliesOffAndTheGreatSwordChargesOnlyWhenLoaded) {
  struct Row {
    int weapon;
    int loaded;
    bool charges;
  };
  for (Row row : {Row{kShield, 1, false}, Row{kGreatSword, 1, false}, Row{kGreatSword, 0, true}}) {
    SCOPED_TRACE(::testing::Message() << "weapon " << row.weapon << " loaded " << row.loaded);
    ShockWaveWeapon* weapon = Arm<ShockWaveWeapon>(row.weapon);
    ASSERT_TRUE(weapon);
    rd::GameObject* wave = weapon->Shockwave.get();
    ASSERT_TRUE(wave);
    EXPECT_FALSE(wave->activeSelf());
    weapon->loadedMove = row.loaded;
    weapon->DoAttack();
    ASSERT_TRUE(wave->activeSelf());
    const rd::Vec2 from = wave->transform.position();
    Steps(10);
    EXPECT_GT((wave->transform.position() - from).Length(), 1) << "the wave travels";
    EXPECT_EQ(weapon->charging(), row.charges);
    EXPECT_EQ(Torso()->freezeRotation(), row.charges);
    EXPECT_FLOAT_EQ(weapon->gameObject().transform.localScale().x, 1);
    Steps(60);
    EXPECT_FALSE(wave->activeSelf()) << "the wave hides itself";
    EXPECT_FALSE(Torso()->freezeRotation());
    world.Destroy(&weapon->gameObject());
    world.Frame(0);
  }
}

// The countdown holds every fighter still: no gesture and no button of these weapons moves it.
TEST_F(ShieldStaff, TheCountdownFreezeHoldsForEveryWeapon) {
  for (int number : {kLightsaber, kShield, kStaff, kGreatSword}) {
    SCOPED_TRACE(::testing::Message() << "weapon " << number);
    WeaponBehaviour* weapon = Arm<WeaponBehaviour>(number);
    ASSERT_TRUE(weapon);
    manager->gameState = GameState::CountDown;
    Torso()->SetConstraints(rd::kFreezeAll);
    const rd::Vec2 torso = Torso()->position();
    for (int i = 0; i < 160; ++i) {
      if (i % 20 == 0) weapon->DoAttack();
      world.FixedStep();
    }
    EXPECT_EQ(Torso()->constraints(), rd::kFreezeAll);
    EXPECT_EQ(Torso()->position(), torso);
    EXPECT_FLOAT_EQ(weapon->gameObject().transform.localScale().x, 1);
    Torso()->SetConstraints(rd::kFreezeNone);
    manager->gameState = GameState::Playing;
    for (Lightsaber* saber : blue->GetComponentsInChildren<Lightsaber>(true)) {
      EXPECT_FALSE(saber->DoubleActive);
      world.Destroy(&saber->gameObject());
    }
    world.Destroy(&weapon->gameObject());
    world.Frame(0);
  }
}

// The gesture and then the attack button inside one move: the weapon ends at its base scale and
// its own side's layer, and a freeze set by someone else (a stun on the torso) outlives the hold.
TEST_F(ShieldStaff, AMoveStartedTwiceEndsAtTheBase) {
  const ControlVersion saved = GameParameter::controlVersion;
  for (int number : {kShield, kStaff, kGreatSword}) {
    SCOPED_TRACE(::testing::Message() << "weapon " << number);
    WeaponBehaviour* weapon = Arm<WeaponBehaviour>(number);
    ASSERT_TRUE(weapon);
    if (auto* wave = dynamic_cast<ShockWaveWeapon*>(weapon)) wave->loadedMove = 0;
    GameParameter::controlVersion = ControlVersion::OneHand;  // the game's settings are read at start
    weapon->gesture.directionChosen = true;  // the gesture, served on the next step with one hand
    world.FixedStep();
    EXPECT_EQ(weapon->Cooldown, Shield::kCooldown) << "served in the step";
    Steps(5);
    weapon->DoAttack();
    Steps(Shield::kCooldown - Shield::kShrinkAt);
    EXPECT_FLOAT_EQ(weapon->gameObject().transform.localScale().x, 1);
    EXPECT_FLOAT_EQ(weapon->gameObject().transform.localScale().y, 1);
    EXPECT_EQ(weapon->gameObject().layer(), LayerNumber(Layer::BlueWeapon));
    EXPECT_FALSE(Torso()->freezeRotation());
    world.Destroy(&weapon->gameObject());
    world.Frame(0);
  }
  GameParameter::controlVersion = saved;
}

TEST_F(ShieldStaff, TheHoldLiftsOnlyItsOwnFreezeOnce) {
  Staff* staff = Arm<Staff>(kStaff);
  ASSERT_TRUE(staff);
  Torso()->SetConstraints(rd::kFreezeRotation);  // a stun holds the torso already
  staff->DoAttack();
  Steps(1);
  EXPECT_TRUE(Arm()->freezeRotation());
  Steps(60);
  EXPECT_FALSE(Arm()->freezeRotation()) << "the hold's own freeze is lifted";
  EXPECT_TRUE(Torso()->freezeRotation()) << "the stun's freeze is not the staff's to lift";
  Torso()->SetConstraints(rd::kFreezeRotation | rd::kFreezePositionX);  // set again later, by another
  Steps(30);
  EXPECT_EQ(Torso()->constraints(), rd::kFreezeRotation | rd::kFreezePositionX) << "lifted once, not every step";
}

}  // namespace
}  // namespace game
