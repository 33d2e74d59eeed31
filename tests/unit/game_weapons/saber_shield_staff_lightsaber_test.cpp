// The lightsaber pair in a fighter's hands: each use switches the main saber's form (hit box,
// damage, knock-back, hinge, the second saber), and a drawn force power waits for the next use,
// leaves along the aim and ends on its own.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/hinge_joint.h"
#include "game/duel/collision_weapon.h"
#include "game/weapons/attach_weapon.h"
#include "game/weapons/saber_shield_staff/lightsaber.h"
#include "tests/support/two_fighters.h"

namespace game {
namespace {

using testing::TwoFighters;

// Arms the blue fighter with weapon 25 and keeps both sabers: the tests use the main one through
// its component and check the second one's active state. Either pointer is null if the hand-out
// fails, so each test asserts on what it needs before going on.
class LightsaberPair : public TwoFighters {
 protected:
  LightsaberPair() {
    Ground();
    blue = Spawn("fighter_blue.json", {-2, 0.6f});
    red = Spawn("fighter_red.json", {2, 0.6f});
    HeldWeapon held = ArmFighter(world, blue, 25);
    // A frame of zero length starts the new weapon without moving the bodies; the component is
    // looked up after it.
    world.Frame(0);
    main = held.first ? held.first->GetComponent<Lightsaber>() : nullptr;
    second = held.second;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.FixedStep();
  }
  // Rolls until a force power is drawn (2 in 15 a roll).
  bool DrawPower() {
    // Returns at once if a power is already waiting. At 2 in 15 a roll, 400 misses in a row have
    // odds of about 1 in 10^25, so a false result means the draw itself is broken.
    for (int roll = 0; roll < 400 && !main->powerAcitavtion; ++roll) main->PowerRandom();
    return main->powerAcitavtion;
  }
  rd::GameObject *blue = nullptr, *red = nullptr, *second = nullptr;
  Lightsaber* main = nullptr;
};

TEST_F(LightsaberPair, EachUseSwitchesTheForm) {
  ASSERT_TRUE(main && second);
  EXPECT_TRUE(main->MainSabre);
  EXPECT_FALSE(second->GetComponent<Lightsaber>()->MainSabre) << "the other hand's saber follows";
  auto* box = main->gameObject().GetComponent<rd::BoxCollider>();
  auto* stats = main->gameObject().GetComponent<CollisionWeapon>();
  auto* hinge = main->gameObject().GetComponent<rd::HingeJoint>();
  // Read before the first use, because the double form resizes this same box; the second use must
  // bring back exactly this size.
  const rd::Vec2 singleSize = box->size();
  // The prefab's two forms, each applied whole.
  EXPECT_GT(main->doubleForm.damage, main->singleForm.damage) << "the double blade hits harder";
  EXPECT_EQ(main->doubleForm.hingeLimit, 180) << "and spins free";
  struct Row {
    int uses;
    bool isDouble;
  };
  // The rows build on each other: the loop makes one use per row and never resets the saber, so
  // row 2 checks the return from the double form that row 1 left.
  for (Row row : {Row{1, true}, Row{2, false}, Row{3, true}}) {
    SCOPED_TRACE(::testing::Message() << row.uses << " uses");
    const SaberForm& form = row.isDouble ? main->doubleForm : main->singleForm;
    main->DoAttack();
    EXPECT_EQ(main->Cooldown, Lightsaber::kCooldown);
    EXPECT_EQ(main->DoubleActive, row.isDouble);
    EXPECT_EQ(box->size(), row.isDouble ? main->doubleSize : singleSize);
    EXPECT_FLOAT_EQ(stats->DAMAGE, form.damage);
    EXPECT_FLOAT_EQ(stats->limbKnockback, form.limbKnockback);
    EXPECT_FLOAT_EQ(stats->smallLimbKnockback, form.smallLimbKnockback);
    EXPECT_FLOAT_EQ(stats->weaponKnockback, form.weaponKnockback);
    EXPECT_FLOAT_EQ(hinge->upperAngle(), form.hingeLimit);
    // The limits are symmetric about zero: the double form's 180 gives -180 to 180, a full turn.
    EXPECT_FLOAT_EQ(hinge->lowerAngle(), -form.hingeLimit);
    EXPECT_EQ(second->activeSelf(), !row.isDouble) << "the second saber is put away for the double blade";
    EXPECT_EQ(main->doubleSabreApp->activeSelf(), row.isDouble);
    Steps(Lightsaber::kCooldown);
  }
}

// A drawn power waits however long, with no new draw; the next use sends it along the aim.
TEST_F(LightsaberPair, AForcePowerWaitsForTheNextUseAndEndsOnItsOwn) {
  ASSERT_TRUE(main);
  struct Row {
    int power;
    bool colliderOffAfterNine;
  };
  for (Row row : {Row{Lightsaber::kLightning, true}, Row{Lightsaber::kPush, false}}) {
    SCOPED_TRACE(::testing::Message() << "power " << row.power);
    int guard = 0;
    // Clearing the flag throws away a waiting power of the wrong kind, since DrawPower would
    // otherwise return without rolling. After 100 draws the loop gives up and the assertion below
    // reports it.
    do {
      main->powerAcitavtion = false;
      ASSERT_TRUE(DrawPower());
    } while (main->power != row.power && ++guard < 100);
    ASSERT_EQ(main->power, row.power);
    const bool lightning = row.power == Lightsaber::kLightning;
    EXPECT_TRUE((lightning ? main->forceEclair : main->forcePunch)->activeSelf()) << "the saber glows";
    // Fifty rolls would all miss less than once in a thousand, so a draw not held back by the
    // waiting power would almost surely show up here.
    for (int second = 0; second < 50; ++second) main->PowerRandom();
    EXPECT_EQ(main->power, row.power) << "no new draw while one waits";
    rd::GameObject* released = (lightning ? main->forceEclairPower : main->forcePunchPower).get();
    ASSERT_TRUE(released);
    EXPECT_FALSE(released->activeSelf());
    main->Power = {0, 1};  // aimed straight up
    main->DoAttack();
    EXPECT_FALSE(main->powerAcitavtion);
    EXPECT_FALSE((lightning ? main->forceEclair : main->forcePunch)->activeSelf());
    ASSERT_TRUE(released->activeSelf());
    // Straight up is already the direction of an unrotated object's +y, so this aim needs an angle
    // of 0.
    EXPECT_NEAR(released->transform.rotation(), 0, 1e-3) << "its own +y along the aim";
    EXPECT_TRUE(released->GetComponent<rd::BoxCollider>()->enabled());
    Steps(9);
    EXPECT_EQ(released->GetComponent<rd::BoxCollider>()->enabled(), !row.colliderOffAfterNine);
    Steps(30);
    // 9 + 30 = 39 steps after the use, the released power must have hidden itself, whichever of
    // the two it was.
    EXPECT_FALSE(released->activeSelf()) << "no lasting hit box";
    Steps(Lightsaber::kCooldown);
  }
}

}  // namespace
}  // namespace game
