// The weapons that throw or drop a copy of themselves: the ice cream's rock dropped from the
// weapon, the spear's copy thrown along the aim by the steering hand's copy only, and the ready
// indicators of both.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/attach_weapon.h"
#include "game/weapons/stance_throw/copy_throw.h"
#include "game/weapons/weapon_shape.h"
#include "tests/support/two_fighters.h"

namespace game {
namespace {

class CopyThrow : public testing::TwoFighters {
 protected:
  CopyThrow() {
    Ground();
    blue = Spawn("fighter_blue.json", {-2, 0});
    red = Spawn("fighter_red.json", {3, 0});
  }
  // Arms the fighter, runs a zero-length frame so the weapon is started, and returns the first
  // hand's component, or null if nothing was held. A caller that also needs the other hand's copy
  // passes held, which is filled in even when the result is null.
  template <class T>
  T* Arm(rd::GameObject* fighter, int number, HeldWeapon* held = nullptr) {
    HeldWeapon h = ArmFighter(world, fighter, number);
    if (held) *held = h;
    world.Frame(0.f);
    return h.first ? h.first->GetComponent<T>() : nullptr;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.FixedStep();
  }
  rd::GameObject *blue = nullptr, *red = nullptr;
};

TEST_F(CopyThrow, TheIceCreamDropsItsRockAndColoursItsSignBySide) {
  struct Row {
    bool blueSide;
    rd::Color ready;
  };
  for (Row row : {Row{true, kReadyBlue}, Row{false, kReadyRedAlt}}) {
    auto* cone = Arm<IceCream>(row.blueSide ? blue : red, 10);
    ASSERT_NE(cone, nullptr);
    // The sign gets its colour during a fixed step, so one must pass before it is read, here and
    // again after the use.
    Steps(1);
    EXPECT_EQ(cone->ImageIsReady->color, row.ready) << row.blueSide;
    cone->DoAttack();
    rd::GameObject* rock = cone->Montagne.get();
    ASSERT_TRUE(rock->activeSelf());
    // Checked before any step runs, while the rock is still where it was dropped.
    EXPECT_LT((rock->transform.position() - cone->gameObject().transform.position()).Length(), 0.01f);
    EXPECT_EQ(cone->Cooldown, IceCream::kCooldown);
    Steps(1);
    EXPECT_EQ(cone->ImageIsReady->color, kUsedWhite) << row.blueSide;
    // With the step above this makes exactly kCooldown steps since the use: 1 + (kCooldown - 1).
    Steps(IceCream::kCooldown - 1);
    EXPECT_EQ(cone->ImageIsReady->color, row.ready) << row.blueSide << ": ready again";
  }
}

TEST_F(CopyThrow, OnlyTheSteeringHandsSpearThrowsAlongTheAim) {
  HeldWeapon held;
  auto* spear = Arm<Spear>(blue, 24, &held);
  ASSERT_NE(spear, nullptr);
  ASSERT_NE(held.second, nullptr);
  auto* otherCopy = held.second->GetComponent<Spear>();
  // Disabling a component does not stop a direct call to its methods, so DoAttack is still tried
  // on this copy below.
  EXPECT_FALSE(otherCopy->enabled());
  EXPECT_FALSE(blue->FindDeep("Bras 2")->GetComponent<rd::HingeJoint>()->useLimits()) << "the pulling arm swings free";
  spear->Power = {1, 0};
  // The other copy is asked first, while the spear's throw is still hidden; after the real throw
  // the check could not tell the two apart.
  otherCopy->DoAttack();
  EXPECT_FALSE(spear->Montagne->activeSelf()) << "the other hand's copy throws nothing";
  spear->DoAttack();
  ASSERT_TRUE(spear->Montagne->activeSelf());
  EXPECT_EQ(spear->Cooldown, Spear::kCooldown);
  Steps(1);
  // The aim is {1, 0}, so the throw's speed shows up as positive x, read after one physics step.
  EXPECT_GT(spear->Montagne->GetComponent<rd::RigidBody>()->velocity().x, 5);
  EXPECT_EQ(spear->ImageIsReady->color, kUsedBlack);
}

}  // namespace
}  // namespace game
