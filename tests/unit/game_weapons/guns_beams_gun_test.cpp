// The blaster's bursts and reload, its fan of super bullets, and the arm blade that only fans.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "game/weapons/fighter_parts.h"
#include "game/weapons/guns_beams/gun.h"
#include "tests/unit/game_weapons/guns_beams_fight.h"

namespace game {
namespace {

using GunFight = testing::GunsBeamsFight;

int ShotsOut(const std::vector<rd::Handle<rd::GameObject>>& shots) {
  int out = 0;
  for (const auto& s : shots) out += s.get() && s->activeInHierarchy();
  return out;
}

// Held on target, the blaster fires at steps 0, 40, 80 and 120 of a burst and again at 230; the
// arm blade never fires a normal shot.
TEST_F(GunFight, HeldOnTargetTheBlasterFiresBurstsOfFourThenReloads) {
  struct Row {
    int weapon;
    std::vector<int> shotSteps;
  };
  for (const Row& row : {Row{4, {0, 40, 80, 120, 230, 270}}, Row{31, {}}}) {
    SCOPED_TRACE(row.weapon);
    Gun* gun = Arm<Gun>(row.weapon);
    ASSERT_TRUE(gun);
    gun->CoolDownShoot = Gun::kShotGap - 1;  // the first shot comes on the first held step
    Hold({1, 0});
    std::vector<int> fired;
    for (int step = 0; step <= 280; ++step) {
      int before = gun->CoolDownShoot;
      Steps(1);
      if (gun->CoolDownShoot < before) fired.push_back(step);
    }
    EXPECT_EQ(fired, row.shotSteps);
    if (!row.shotSteps.empty()) {
      EXPECT_GT(ShotsOut(gun->arrow), 0) << "bullets are out in the arena";
    } else {
      EXPECT_EQ(ShotsOut(gun->arrow), 0);
    }
    Hold({});
    world.Destroy(&gun->gameObject());
    Steps(1);
  }
}

TEST_F(GunFight, ABulletLeavesAlongTheGunAndIsSpentByItsFirstHit) {
  Gun* gun = Arm<Gun>(4);
  ASSERT_TRUE(gun);
  gun->CoolDownShoot = Gun::kShotGap - 1;
  Hold({1, 0});
  Steps(1);
  Hold({});
  rd::GameObject* bullet = gun->arrow[0].get();
  ASSERT_TRUE(bullet && bullet->activeInHierarchy());
  rd::Vec2 along = gun->transform().TransformDirection({0, 1});
  rd::Vec2 flight = bullet->GetComponent<rd::RigidBody>()->velocity();
  EXPECT_GT(rd::Dot(flight.Normalized(), along), 0.95f) << "fired out of the barrel";
  EXPECT_GT(flight.Length(), 5);
  const float redBefore = redBar->Hp;
  bullet->GetComponent<rd::RigidBody>()->SetVelocity({0, 0});
  rd::Vec2 head = FighterParts::Of(world, false).head->transform.position();
  bullet->GetComponent<rd::RigidBody>()->SetPosition(head + rd::Vec2{-0.5f, 0});
  bullet->GetComponent<rd::RigidBody>()->SetVelocity({15, 0});
  Steps(30);
  EXPECT_LT(redBar->Hp, redBefore) << "the bullet hurt the red fighter";
  EXPECT_FALSE(bullet->activeInHierarchy()) << "spent by the hit, back in the pool";
}

// The special move: the blaster fans three super bullets (straight, +10°, -10°), the arm blade
// five (and ±20°); both cool down 190 steps and the gun holds its rotation for that step.
TEST_F(GunFight, TheSuperShotFansItsBulletsAndCoolsDown) {
  struct Row {
    int weapon;
    bool blue;
    std::vector<float> turns;
  };
  for (const Row& row : {Row{4, true, {0, 10, -10}}, Row{31, true, {0, 10, -10, 20, -20}},
                         Row{4, false, {0, 10, -10}}}) {
    SCOPED_TRACE(::testing::Message() << row.weapon << (row.blue ? " blue" : " red"));
    Gun* gun = Arm<Gun>(row.weapon, row.blue);
    ASSERT_TRUE(gun);
    EXPECT_EQ(gun->PlayerOneOrTwo, !row.blue);
    PushAndRelease({0, 1}, row.blue);
    EXPECT_EQ(gun->Cooldown, Gun::kCooldown);
    EXPECT_TRUE(gun->rb->freezeRotation());
    const float gunAngle = gun->transform().rotation();
    const rd::Handle<rd::GameObject>* shots[] = {&gun->SuperBullet, &gun->SuperBullet1, &gun->SuperBullet2,
                                                 &gun->SuperBullet3, &gun->SuperBullet4};
    for (size_t i = 0; i < 5; ++i) {
      rd::GameObject* shot = shots[i]->get();
      ASSERT_TRUE(shot || i >= row.turns.size());
      if (!shot) continue;
      EXPECT_EQ(shot->activeInHierarchy(), i < row.turns.size()) << i;
      if (i < row.turns.size()) {
        EXPECT_NEAR(shot->transform.rotation(), gunAngle + row.turns[i], 3) << i;
      }
    }
    Steps(1);
    EXPECT_FALSE(gun->rb->freezeRotation()) << "the freeze lasts one step";
    PushAndRelease({0, 1}, row.blue);
    EXPECT_EQ(gun->Cooldown, Gun::kCooldown - 7) << "no second super shot while cooling down";
    world.Destroy(&gun->gameObject());
    Steps(1);
  }
}

}  // namespace
}  // namespace game
