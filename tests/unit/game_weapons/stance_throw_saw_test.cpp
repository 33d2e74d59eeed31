// The saw's growth: what the saw carries doubles for 85 steps (not the saw's own frame), started
// again while grown it still ends at the saw's own size, and only the steering hand's copy pushes.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/weapons/attach_weapon.h"
#include "game/weapons/stance_throw/saw.h"
#include "tests/support/two_fighters.h"

namespace game {
namespace {

class SawGrowth : public testing::TwoFighters {
 protected:
  SawGrowth() {
    Ground();
    rd::GameObject* fighter = Spawn("fighter_blue.json", {-2, 0});
    Spawn("fighter_red.json", {3, 0});
    held = ArmFighter(world, fighter, 18);
    saw = held.first ? held.first->GetComponent<Saw>() : nullptr;
    EXPECT_NE(saw, nullptr);
    world.Frame(0.f);
    teeth = saw->gameObject().Find("Dents");
    EXPECT_NE(teeth, nullptr);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.FixedStep();
  }
  HeldWeapon held;
  Saw* saw = nullptr;
  rd::GameObject* teeth = nullptr;
};

TEST_F(SawGrowth, WhatTheSawCarriesDoublesFor85StepsEvenWhenStartedTwice) {
  const rd::Vec2 own = saw->gameObject().transform.localScale();
  const rd::Vec2 base = teeth->transform.localScale();
  struct Row {
    int after;
    float factor;
    bool effect;
  };
  for (bool twice : {false, true}) {
    saw->DoAttack();
    if (twice) {
      Steps(30);
      saw->DoAttack();  // the cool-down starts over: 85 steps from here
    }
    int done = 0;
    for (Row row : {Row{0, 2, true}, Row{84, 2, true}, Row{85, 1, false}, Row{200, 1, false}}) {
      Steps(row.after - done);
      done = row.after;
      EXPECT_FLOAT_EQ(teeth->transform.localScale().x, base.x * row.factor) << twice << " " << row.after;
      EXPECT_FLOAT_EQ(teeth->transform.localScale().y, base.y * row.factor) << twice << " " << row.after;
      EXPECT_EQ(saw->skillEffect->activeSelf(), row.effect) << twice << " " << row.after;
      EXPECT_EQ(saw->gameObject().transform.localScale(), own) << "the saw's own frame keeps its size";
    }
    Steps(Saw::kCooldown);
  }
}

TEST_F(SawGrowth, OnlyTheSteeringHandsCopyPushesTheArm) {
  ASSERT_NE(held.second, nullptr);
  EXPECT_GT(saw->handling, 0);
  EXPECT_EQ(held.second->GetComponent<Saw>()->handling, 0);
}

}  // namespace
}  // namespace game
