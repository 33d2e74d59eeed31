// The arm cannon's and the energy blade's laser: shown at the weapon, it follows it while the
// cool-down is above 60, the weapon's rotation is held for 80 steps, and only the arm cannon
// fires bullets besides.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "game/weapons/guns_beams/laser_weapons.h"
#include "tests/unit/game_weapons/guns_beams_fight.h"

namespace game {
namespace {

using LaserFight = testing::GunsBeamsFight;

TEST_F(LaserFight, TheLaserFollowsTheWeaponWhileTheRotationIsHeld) {
  struct Key {
    int afterLaunch;  // steps after the launch step
    int cooldown;
    bool shown, follows, frozen;
  };
  const Key keys[] = {{1, 149, true, true, true},    {40, 110, true, true, true},   {78, 72, true, true, false},
                      {88, 62, true, true, false},  {89, 61, true, true, false},   {91, 59, true, false, false},
                      {95, 55, false, false, false}, {150, 0, false, false, false}};
  for (int weapon : {32, 33}) {
    for (bool blue : {true, false}) {
      SCOPED_TRACE(::testing::Message() << weapon << (blue ? " blue" : " red"));
      LaserWeapon* gun = weapon == 32 ? static_cast<LaserWeapon*>(Arm<ArmCannon>(32, blue)) : Arm<EnergyBlade>(33, blue);
      ASSERT_TRUE(gun);
      rd::GameObject* laser = gun->Laser.get();
      ASSERT_TRUE(laser);
      PushAndRelease({0, 1}, blue);
      int step = 0;
      for (const Key& key : keys) {
        // The beam is knocked 2 units aside on the step before: a following beam is back at the weapon.
        Steps(key.afterLaunch - step - 1);
        laser->transform.SetPosition(laser->transform.position() + rd::Vec2{0, 2});
        Steps(1);
        step = key.afterLaunch;
        SCOPED_TRACE(key.afterLaunch);
        EXPECT_EQ(gun->Cooldown, key.cooldown);
        EXPECT_EQ(laser->activeInHierarchy(), key.shown);
        EXPECT_EQ(gun->rb->freezeRotation(), key.frozen);
        if (!key.shown) continue;
        const rd::Vec2 offset = laser->transform.position() - gun->transform().position();
        EXPECT_EQ(offset.Length() < 1, key.follows) << offset.Length();
        if (key.follows) {
          rd::Vec2 beam = laser->transform.TransformDirection({blue ? -1.f : 1.f, 0});
          EXPECT_GT(rd::Dot(beam, gun->transform().TransformDirection({0, 1})), 0.99f) << "out of the muzzle";
        }
      }
      world.Destroy(&gun->gameObject());
      Steps(1);
    }
  }
}

TEST_F(LaserFight, OnlyTheArmCannonShootsBulletsBesides) {
  for (int weapon : {32, 33}) {
    SCOPED_TRACE(weapon);
    LaserWeapon* gun = weapon == 32 ? static_cast<LaserWeapon*>(Arm<ArmCannon>(32)) : Arm<EnergyBlade>(33);
    ASSERT_TRUE(gun);
    if (auto* cannon = dynamic_cast<ArmCannon*>(gun)) cannon->timeFirstAttack2 = 200;
    Hold({1, 0});
    Steps(170);
    int out = 0;
    for (const auto& b : gun->arrow) out += b.get() && b->activeInHierarchy();
    EXPECT_EQ(out > 0, weapon == 32);
    EXPECT_EQ(gun->arrow.empty(), weapon == 33);
    Hold({});
    world.Destroy(&gun->gameObject());
    Steps(1);
  }
}

}  // namespace
}  // namespace game
