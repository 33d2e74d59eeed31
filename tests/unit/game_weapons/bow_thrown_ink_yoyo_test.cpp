// The yo-yo on its string: the burst and the 50 steps the disc hangs with its aim held, the
// cool-down before the next, and the damping after a clash with a weapon.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "game/weapons/bow_thrown_ink/yoyo.h"
#include "tests/unit/game_weapons/bow_thrown_ink_fixture.h"

namespace game {
namespace {

constexpr int kYoyo = 6;

class YoyoInHand : public testing::ArmedBlueFighter<Yoyo> {
 protected:
  YoyoInHand() : ArmedBlueFighter(kYoyo, 6), yoyo(weapon) {}
  Yoyo* yoyo = nullptr;
};

TEST_F(YoyoInHand, TheBurstHangsTheDiscWithItsAimHeldFor50Steps) {
  ASSERT_NE(yoyo->DiscBody(), nullptr);
  Aim({1, 0});
  Steps(5);
  yoyo->DoAttack();
  EXPECT_TRUE(yoyo->ExplosionYoyoCollider->activeSelf());
  EXPECT_LT((yoyo->ExplosionYoyoCollider->transform.position() - yoyo->YOYO->transform.position()).Length(), 1e-3f)
      << "the blast goes off at the disc";
  Aim({0, -1});  // a new aim while the disc hangs
  struct Row {
    int step;
    bool hanging;
    rd::Vec2 aimMemory;
  };
  int done = 0;
  rd::Vec2 hungAt = yoyo->YOYO->transform.position();
  for (Row row : {Row{1, true, {1, 0}}, Row{49, true, {1, 0}}, Row{51, false, {0, -1}}}) {
    Steps(row.step - done);
    done = row.step;
    EXPECT_EQ(yoyo->hanging(), row.hanging) << row.step;
    EXPECT_EQ(yoyo->Power.x, row.aimMemory.x) << row.step;
    EXPECT_EQ(yoyo->Power.y, row.aimMemory.y) << row.step;
    if (row.hanging) {
      EXPECT_LT((yoyo->YOYO->transform.position() - hungAt).Length(), 1e-3f) << row.step << ": still";
    }
  }
  EXPECT_FALSE(yoyo->gesture.directionChosen);
  Steps(Yoyo::kSpecialCooldown - done - 1);
  EXPECT_GT(yoyo->Cooldown, 0);
  Steps(1);
  EXPECT_LE(yoyo->Cooldown, 0) << "ready 200 steps after the burst";
}

TEST_F(YoyoInHand, AClashWithAWeaponDampsItForThreeMoreSteps) {
  Aim({});
  rd::RigidBody* disc = yoyo->DiscBody();
  ASSERT_NE(disc, nullptr);
  disc->SetVelocity({13, 0});
  yoyo->DiscClashed();
  EXPECT_NEAR(disc->velocity().x, 10, 1e-3f);
  EXPECT_EQ(yoyo->stopCounter, 3);
  disc->SetConstraints(rd::kFreezeNone);
  Steps(3);
  EXPECT_EQ(yoyo->stopCounter, 0);
  EXPECT_LT(disc->velocity().Length(), 10 / 1.4f / 1.4f) << "slowed each of those steps";
}

}  // namespace
}  // namespace game
