// The saw's growth: what the saw carries doubles for 85 steps (not the saw's own frame), started
// again while grown it still ends at the saw's own size; the steering hand's copy alone pushes and
// fires, growing both copies, so one use counts one move.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/game_parameter.h"
#include "game/weapons/attach_weapon.h"
#include "game/weapons/move_tally.h"
#include "game/weapons/stance_throw/saw.h"
#include "game/weapons/weapon_hand_out.h"
#include "tests/support/two_fighters.h"

namespace game {
namespace {

class SawGrowth : public testing::TwoFighters {
 protected:
  SawGrowth() {
    Ground();
    rd::GameObject* fighter = Spawn("fighter_blue.json", {-2, 0});
    Spawn("fighter_red.json", {3, 0});
    world.CreateObject("weaponChoose")->AddComponent<WeaponHandOut>();  // keeps the round's move count
    held = ArmFighter(world, fighter, 18);
    saw = held.first ? held.first->GetComponent<Saw>() : nullptr;
    other = held.second ? held.second->GetComponent<Saw>() : nullptr;
    EXPECT_TRUE(saw && other);
    world.Frame(0.f);
    teeth = saw->gameObject().Find("Dents");
    EXPECT_NE(teeth, nullptr);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.FixedStep();
  }
  ~SawGrowth() override { GameParameter::controlVersion = ControlVersion::TwoHand; }
  HeldWeapon held;
  Saw* saw = nullptr;
  Saw* other = nullptr;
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
  EXPECT_GT(saw->handling, 0);
  EXPECT_EQ(other->handling, 0);
}

// Each way of firing, with both copies asked at once: the pair grows together and the round
// counts one move; the other hand's copy on its own fires nothing.
TEST_F(SawGrowth, OneUseGrowsBothCopiesAndCountsOneMove) {
  GameParameter::controlVersion = ControlVersion::OneHand;
  enum class Ask { kButtons, kGestures, kOtherButtonOnly };
  struct Row { Ask ask; bool grows; };
  int counted = 0;
  for (Row row : {Row{Ask::kButtons, true}, Row{Ask::kGestures, true}, Row{Ask::kOtherButtonOnly, false}}) {
    if (row.ask == Ask::kGestures) {
      for (Saw* copy : {saw, other}) {
        copy->gesture.timeFirstAttack = 200;
        copy->gesture.PowerHitReady = true;  // pushed, and now let go
      }
      Steps(1);
    } else {
      if (row.ask == Ask::kButtons) saw->DoAttack();
      other->DoAttack();
      Steps(1);
    }
    counted += row.grows ? 1 : 0;
    EXPECT_EQ(SpecialMovesThisRound(world).blue, counted) << static_cast<int>(row.ask);
    for (Saw* copy : {saw, other}) {
      EXPECT_EQ(copy->grown(), row.grows) << static_cast<int>(row.ask);
      EXPECT_EQ(copy->Cooldown > 0, row.grows) << static_cast<int>(row.ask);
    }
    while (saw->Cooldown > Saw::kShrinkAt + 1) Steps(1);
    EXPECT_TRUE(other->grown() == row.grows && saw->grown() == row.grows) << static_cast<int>(row.ask);
    Steps(1);
    EXPECT_FALSE(saw->grown() || other->grown()) << static_cast<int>(row.ask) << ": the pair shrinks on one step";
    Steps(Saw::kCooldown);
  }
}

}  // namespace
}  // namespace game
