// The sniper and the bazooka fire one shot per gap while the stick is held and never reload; the
// unicorn only has the sniper's turned super bullet; the bazooka's special move kicks the
// launcher along the aim or, aimed steeply down, jumps the fighter up.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/duel/collision_weapon.h"
#include "game/weapons/fighter_parts.h"
#include "game/weapons/guns_beams/bazooka.h"
#include "game/weapons/guns_beams/sniper.h"
#include "tests/unit/game_weapons/guns_beams_fight.h"

namespace game {
namespace {

class LongGunFight : public testing::GunsBeamsFight {
 protected:
  // Steps (from the first held step) on which a shot went out, over `steps` steps held.
  std::vector<int> ShotSteps(Shooter& gun, int steps) {
    std::vector<int> fired;
    for (int step = 0; step < steps; ++step) {
      int before = gun.CoolDownShoot;
      Steps(1);
      if (gun.CoolDownShoot < before) fired.push_back(step);
    }
    return fired;
  }
};

TEST_F(LongGunFight, OneShotPerGapWhileHeldAndNoReload) {
  struct Row {
    int weapon;
    int gap;
    float damage;
  };
  for (Row row : {Row{21, Sniper::kShotGap, Sniper::kShotDamage}, Row{26, Bazooka::kShotGap, Bazooka::kRocketDamage}}) {
    SCOPED_TRACE(row.weapon);
    Shooter* gun = row.weapon == 21 ? static_cast<Shooter*>(Arm<Sniper>(21)) : Arm<Bazooka>(26);
    ASSERT_TRUE(gun);
    gun->CoolDownShoot = row.gap - 1;
    Hold({1, 0});
    std::vector<int> expected;
    for (int s = 0; s < 8 * row.gap; s += row.gap) expected.push_back(s);
    EXPECT_EQ(ShotSteps(*gun, 8 * row.gap), expected) << "eight in a row, never a pause";
    rd::GameObject* shot = gun->arrow[0].get();
    ASSERT_TRUE(shot);
    EXPECT_FLOAT_EQ(shot->GetComponent<CollisionWeapon>()->DAMAGE, row.damage);
    Hold({});
    world.Destroy(&gun->gameObject());
    Steps(1);
  }
}

TEST_F(LongGunFight, TheUnicornOnlyFiresItsSuperBulletTurnedAbout) {
  struct Row {
    int weapon;
    bool blue;
    bool normalShots;
  };
  for (Row row : {Row{21, true, true}, Row{21, false, true}, Row{39, true, false}}) {
    SCOPED_TRACE(::testing::Message() << row.weapon << (row.blue ? " blue" : " red"));
    Sniper* gun = row.weapon == 21 ? Arm<Sniper>(21, row.blue) : Arm<Unicorn>(39, row.blue);
    ASSERT_TRUE(gun);
    gun->CoolDownShoot = Sniper::kShotGap - 1;
    Hold({0, 1}, row.blue);
    Steps(3);
    EXPECT_EQ(gun->CoolDownShoot < 3, row.normalShots);
    rd::SpriteRenderer* sight = gun->ImageIsReady.get();
    EXPECT_EQ(sight != nullptr, row.weapon == 21) << "the unicorn has no sight";
    if (sight) {
      EXPECT_EQ(sight->color, row.blue ? kReadyBlue : kReadyRedAlt);
    }
    Hold({}, row.blue);
    Steps(1);
    EXPECT_EQ(gun->Cooldown, Sniper::kCooldown);
    rd::GameObject* super = gun->SuperBullet.get();
    ASSERT_TRUE(super && super->activeInHierarchy());
    float turn = super->transform.rotation() - gun->transform().rotation();
    while (turn < 0) turn += 360;
    EXPECT_NEAR(std::fmod(turn, 360.f), 180, 5) << "turned about";
    rd::Vec2 forward = gun->transform().TransformDirection({0, 1});
    EXPECT_GT(rd::Dot(super->GetComponent<rd::RigidBody>()->velocity(), forward), 0) << "yet it flies out of the muzzle";
    if (sight) {
      EXPECT_EQ(sight->color, kUsedBlack);
    }
    world.Destroy(&gun->gameObject());
    Steps(1);
  }
}

// Aimed along the ground the launcher is kicked back for the launch step and four more; aimed
// steeply down the fighter rides the recoil upwards for ten steps. The freeze ends at 170.
TEST_F(LongGunFight, TheSuperRocketKicksBackOrJumpsTheFighterUp) {
  struct Row {
    rd::Vec2 aim;
    int recoil;
  };
  for (Row row : {Row{{1, 0}, Bazooka::kKickBack}, Row{{0.2f, -1}, Bazooka::kRocketJump}}) {
    SCOPED_TRACE(row.recoil);
    Bazooka* gun = Arm<Bazooka>(26);
    ASSERT_TRUE(gun);
    rd::HingeJoint* grip = gun->gameObject().GetComponent<rd::HingeJoint>();
    ASSERT_TRUE(grip);
    EXPECT_FALSE(grip->useLimits()) << "the launcher swings freely";
    gun->CoolDownShoot = -10000;  // no normal rockets in the way
    rd::RigidBody* torso = FighterParts::Body(FighterParts::Of(world, true).torso);
    const float startY = torso->position().y;
    PushAndRelease(row.aim.Normalized());
    EXPECT_EQ(gun->PowerRecul, row.recoil);
    EXPECT_TRUE(gun->rb->freezeRotation());
    rd::GameObject* super = gun->SuperBullet.get();
    ASSERT_TRUE(super && super->activeInHierarchy());
    EXPECT_NEAR(super->transform.rotation(), 0, 1e-3f) << "the super rocket flies world-aligned";
    Steps(12);
    if (row.recoil == Bazooka::kRocketJump) {
      EXPECT_GT(torso->position().y, startY + 0.5f) << "a rocket jump";
    }
    Steps(Bazooka::kCooldown - 170 - 13);
    EXPECT_TRUE(gun->rb->freezeRotation()) << gun->Cooldown;
    Steps(1);
    EXPECT_FALSE(gun->rb->freezeRotation()) << gun->Cooldown;
    world.Destroy(&gun->gameObject());
    Steps(1);
  }
}

}  // namespace
}  // namespace game
