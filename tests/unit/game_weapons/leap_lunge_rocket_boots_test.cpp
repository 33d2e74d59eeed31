// The rocket boots on both feet: the legs' fast swing (and the legs' own speed back once the boots
// go), the kick that arms a boot, the explosion on its next contact (once, never restarted while
// it runs), disarming at the end of the cool-down, a kick started twice, and the countdown.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "game/core/game_parameter.h"
#include "game/core/layer.h"
#include "game/duel/leg.h"
#include "game/weapons/leap_lunge_rocket/rocket_boot.h"
#include "tests/unit/game_weapons/leap_lunge_rocket_fixture.h"

namespace game {
namespace {

constexpr int kBoots = 8;

class BootsOnFeet : public testing::ArmedPair {
 protected:
  bool ArmBoots(bool isBlue) {
    if (!Arm(isBlue, kBoots) || !held.first || !held.second) return false;
    first = held.first->GetComponent<RocketBoot>();
    second = held.second->GetComponent<RocketBoot>();
    return first && second;
  }
  // The attack button: both boots.
  void Kick() {
    first->DoAttack();
    second->DoAttack();
  }
  RocketBoot *first = nullptr, *second = nullptr;
};

TEST_F(BootsOnFeet, TheLegsSwingFastWhileWornAndGetTheirOwnSpeedBack) {
  ASSERT_TRUE(ArmBoots(true));
  ASSERT_TRUE(first->vite && first->vite2);
  const float own = red->FindDeep("Jambe G")->GetComponent<Leg>()->revSpeed;  // bare feet
  ASSERT_NE(own, RocketBoot::kLegSwing);
  EXPECT_EQ(first->vite->revSpeed, RocketBoot::kLegSwing);
  EXPECT_EQ(first->vite2->revSpeed, RocketBoot::kLegSwing);
  Leg* legs[] = {first->vite.get(), first->vite2.get()};
  world.Destroy(held.first);
  world.Destroy(held.second);
  world.Frame(0);
  for (Leg* leg : legs) EXPECT_EQ(leg->revSpeed, own) << "neither boot kept the other's speed as the legs' own";
}

// Kicked up and armed, jet burning; the first contact after sets the explosion off where the
// boot is and disarms it; the cool-down ends 200 steps after the kick.
class BootsOnEachSide : public BootsOnFeet, public ::testing::WithParamInterface<bool> {};

TEST_P(BootsOnEachSide, KickArmsExplodesOnTheNextContactAndIsReadyAgain) {
  const bool isBlue = GetParam();
  ASSERT_TRUE(ArmBoots(isBlue));
  Steps(120);
  rd::GameObject* blast = first->ExplosionYoyo.get();
  ASSERT_TRUE(blast && first->Propulse);
  Kick();
  EXPECT_TRUE(first->GoOn && second->GoOn);
  EXPECT_EQ(first->Cooldown, RocketBoot::kCooldown);
  EXPECT_GT(first->rb->velocity().y, 20) << "kicked up";
  world.FixedStep();
  EXPECT_TRUE(first->Propulse->activeSelf()) << "the armed boot's jet burns";
  int step = 1;
  rd::Vec2 at;
  for (; step < RocketBoot::kCooldown && !blast->activeSelf(); ++step) {
    at = first->gameObject().transform.position();
    world.FixedStep();
  }
  ASSERT_TRUE(blast->activeSelf()) << "the boot came down and touched something";
  EXPECT_FALSE(first->GoOn);
  EXPECT_LT((blast->transform.position() - at).Length(), 1) << "where the boot met it";
  EXPECT_EQ(blast->layer(), LayerNumber(isBlue ? Layer::BlueWeapon : Layer::RedWeapon));
  world.FixedStep();
  EXPECT_FALSE(first->Propulse->activeSelf());
  Steps(RocketBoot::kCooldown - step - 2);
  EXPECT_GT(first->Cooldown, 0);
  world.FixedStep();
  EXPECT_EQ(first->Cooldown, 0);
  EXPECT_FALSE(blast->activeSelf()) << "a blast runs out";
}

INSTANTIATE_TEST_SUITE_P(BlueAndRed, BootsOnEachSide, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& side) { return side.param ? "blue" : "red"; });

// A contact explodes an armed boot once; a blast still going is not restarted; an unarmed boot
// and one whose cool-down ran out set nothing off.
TEST_F(BootsOnFeet, OnlyAnArmedBootExplodesAndARunningBlastIsLeftAlone) {
  ASSERT_TRUE(ArmBoots(true));
  Steps(120);
  rd::GameObject* blast = first->ExplosionYoyo.get();
  ASSERT_TRUE(blast);
  rd::Collision touch;
  touch.other = world.CreateObject("Box");
  const rd::Vec2 away{30, 30};
  struct Row {
    const char* what;
    bool armed, blastRunning, cooldownOver;
    bool restarts;
  };
  for (Row row : {Row{"armed", true, false, false, true}, Row{"armed, blast running", true, true, false, false},
                  Row{"not armed", false, false, false, false}, Row{"armed, cool-down over", true, false, true, false}}) {
    SCOPED_TRACE(row.what);
    blast->SetActive(false);
    blast->transform.SetPosition(away);
    if (row.blastRunning) blast->SetActive(true);
    first->GoOn = row.armed;
    first->Cooldown = row.cooldownOver ? 1 : 100;
    if (row.cooldownOver) world.FixedStep();
    first->OnCollisionEnter(touch);
    EXPECT_FALSE(first->GoOn);
    const bool moved = (blast->transform.position() - away).Length() > 0.5f;
    EXPECT_EQ(moved, row.restarts);
    EXPECT_EQ(blast->activeSelf(), row.restarts || row.blastRunning);
  }
}

// Gesture then attack key: the boots end disarmed, jets out, on their layer at their size.
TEST_F(BootsOnFeet, AKickStartedTwiceEndsAtRest) {
  const ControlVersion saved = GameParameter::controlVersion;
  GameParameter::controlVersion = ControlVersion::OneHand;
  ASSERT_TRUE(ArmBoots(true));
  Steps(120);
  const rd::Vec2 scale = first->gameObject().transform.localScale();
  first->gesture.directionChosen = second->gesture.directionChosen = true;
  world.FixedStep();
  ASSERT_EQ(first->Cooldown, RocketBoot::kCooldown) << "the gesture kicked";
  Steps(5);
  Kick();
  Steps(RocketBoot::kCooldown + 20);
  for (RocketBoot* boot : {first, second}) {
    EXPECT_FALSE(boot->GoOn);
    EXPECT_FALSE(boot->Propulse->activeSelf());
    EXPECT_EQ(boot->gameObject().layer(), LayerNumber(Layer::BlueWeapon));
    EXPECT_EQ(boot->gameObject().transform.localScale(), scale);
  }
  EXPECT_EQ(first->vite->revSpeed, RocketBoot::kLegSwing);
  GameParameter::controlVersion = saved;
}

// During the countdown neither the button nor the gesture kicks: the held torso stays still.
TEST_F(BootsOnFeet, TheCountdownFreezeHolds) {
  ASSERT_TRUE(ArmBoots(false));
  Steps(120);
  manager->gameState = GameState::CountDown;
  Torso(false)->SetConstraints(rd::kFreezeAll);
  const rd::Vec2 torso = Torso(false)->position();
  Aim({-1, 0});
  Steps(5);
  Kick();
  Aim({0, 0});  // the release gesture
  Steps(100);
  EXPECT_FALSE(first->GoOn || second->GoOn);
  EXPECT_LE(first->Cooldown, 0);
  EXPECT_FALSE(first->ExplosionYoyo->activeSelf());
  EXPECT_EQ(Torso(false)->constraints(), rd::kFreezeAll);
  EXPECT_EQ(Torso(false)->position(), torso);
}

}  // namespace
}  // namespace game
