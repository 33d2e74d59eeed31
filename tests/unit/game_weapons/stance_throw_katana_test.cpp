// The katana's stance in a fighter's hand: ten times the handling for 148 steps with its flame,
// ready again 375 steps after it started, by button or by gesture; started twice it still ends at
// the blade's own handling. The fire blade's second blade carries the same stance in the other hand.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "game/core/game_parameter.h"
#include "game/core/layer.h"
#include "game/duel/collision_weapon.h"
#include "game/duel/game_manager.h"
#include "game/duel/player_direction.h"
#include "game/weapons/attach_weapon.h"
#include "game/weapons/fire_blade.h"
#include "game/weapons/weapon_hand_out.h"
#include "game/weapons/stance_throw/katana.h"
#include "tests/support/two_fighters.h"

namespace game {
namespace {

constexpr int kKatana = 14;

struct StanceRow {
  int after;  // steps after the move
  bool stance, flame, ready;
};

class KatanaStance : public testing::TwoFighters {
 protected:
  KatanaStance() {
    Ground();
    rd::GameObject* fighter = Spawn("fighter_blue.json", {-2, 0});
    Spawn("fighter_red.json", {2, 0});
    rd::GameObject* blade = AttachWeapon(world, fighter, kKatana);
    EXPECT_NE(blade, nullptr);
    katana = blade ? blade->GetComponent<Katana>() : nullptr;
    EXPECT_NE(katana, nullptr);
    world.Frame(0.f);
    baseHandling = katana->handling;
  }
  ~KatanaStance() override { GameParameter::controlVersion = ControlVersion::TwoHand; }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.FixedStep();
  }
  // The stance's state at given steps after the move.
  void ExpectStanceTable(std::initializer_list<StanceRow> rows) {
    Katana& k = *katana;
    int done = 0;
    for (StanceRow row : rows) {
      Steps(row.after - done);
      done = row.after;
      EXPECT_EQ(k.inStance(), row.stance) << row.after;
      EXPECT_EQ(k.fire->activeSelf(), row.flame) << row.after;
      EXPECT_EQ(k.Cooldown <= 0, row.ready) << row.after;
      EXPECT_FLOAT_EQ(k.handling, baseHandling) << row.after << ": the stance never rewrites the blade's own handling";
    }
  }
  Katana* katana = nullptr;
  float baseHandling = 0;
};

TEST_F(KatanaStance, TheButtonsStanceLasts148StepsAndTheMoveIsBack375StepsAfterIt) {
  ASSERT_FALSE(katana->fire->activeSelf());
  katana->DoAttack();
  EXPECT_FLOAT_EQ(katana->handlingScale, Katana::kStanceFactor);
  ExpectStanceTable({{0, true, true, false}, {1, true, true, false}, {147, true, true, false},
                     {148, false, false, false}, {374, false, false, false}, {375, false, false, true}});
}

TEST_F(KatanaStance, TheGesturesStanceStartsCountingOnTheNextStep) {
  GameParameter::controlVersion = ControlVersion::OneHand;
  katana->gesture.timeFirstAttack = 200;
  katana->gesture.PowerHitReady = true;  // pushed, and now let go: this step fires
  Steps(1);
  ASSERT_TRUE(katana->inStance());
  EXPECT_EQ(katana->FireCooldown, Katana::kStanceSteps);
  ExpectStanceTable({{147, true, true, false}, {148, false, false, false}});
}

TEST_F(KatanaStance, AStanceStartedAgainWhileOneRunsStillEndsAtTheOwnHandling) {
  katana->DoAttack();
  Steps(50);
  katana->DoAttack();
  ExpectStanceTable({{147, true, true, false}, {148, false, false, false}});
  EXPECT_FLOAT_EQ(katana->handlingScale, 1);
}

// Weapon 34 handed out to both sides: each side's second blade leaves the leading blade for the
// other hand, under its side's second slot name, layer and aim; the attack button keeps to the
// leading blade, and the second blade's own stance lights its flame.
class FireBladePair : public testing::TwoFighters {
 protected:
  static constexpr int kFireBlade = 34;

  FireBladePair() {
    Ground();
    Spawn("fighter_blue.json", {-2, 0});
    Spawn("fighter_red.json", {2, 0});
    config = world.CreateObject("GameManager")->AddComponent<GameManager>();
    config->weaponB = config->weaponR = kFireBlade;
    handOut = world.CreateObject("weaponChoose")->AddComponent<WeaponHandOut>();
    world.Frame(0);
  }
  ~FireBladePair() override {
    GameParameter::controlVersion = ControlVersion::TwoHand;
  }

  GameManager* config = nullptr;
  WeaponHandOut* handOut = nullptr;
};

TEST_F(FireBladePair, EachSidesSecondBladeIsHeldInTheOtherHandUnderItsSlotName) {
  struct Row { const char* lead; const char* second; const char* fighter; bool blue; };
  for (Row row : {Row{"FireBlade1", "FireBlade11", "Perso", true}, Row{"FireBlade2", "FireBlade22", "Perso 2", false}}) {
    rd::GameObject* lead = world.Find(row.lead, true);
    rd::GameObject* second = world.Find(row.second, true);
    ASSERT_TRUE(lead && second) << row.second;
    EXPECT_NE(lead->GetComponent<FireBlade>(), nullptr) << row.lead;
    auto* stance = second->GetComponent<FireBladeStance>();
    ASSERT_NE(stance, nullptr) << row.second;
    EXPECT_EQ(second->parent(), world.Find(row.fighter, true)) << row.second << ": no longer carried by the leading blade";
    rd::GameObject* otherHand = second->parent()->FindDeep("Main 2");
    auto* grip = second->GetComponent<rd::HingeJoint>();
    ASSERT_TRUE(otherHand && grip) << row.second;
    EXPECT_EQ(grip->connectedBody(), otherHand->GetComponent<rd::RigidBody>()) << row.second;
    EXPECT_LT(rd::Distance(second->transform.position(), otherHand->transform.position()), 0.15f) << row.second;
    EXPECT_EQ(second->layer(), LayerNumber(row.blue ? Layer::BlueWeapon : Layer::RedWeapon)) << row.second;
    EXPECT_EQ(second->GetComponent<CollisionWeapon>()->BlueObject, row.blue) << row.second;
    EXPECT_EQ(stance->isBlue, row.blue) << row.second;
  }
  PlayerDirection* blueHand = world.Find("bout", true)->GetComponent<PlayerDirection>();
  EXPECT_EQ(blueHand->scriptWeapon.get(), world.Find("FireBlade1", true)->GetComponent<FireBlade>());
  EXPECT_EQ(blueHand->scriptWeapon2.get(), nullptr) << "only the leading blade answers the attack button";
}

TEST_F(FireBladePair, TheSecondBladesGestureLightsItsOwnFlame) {
  GameParameter::controlVersion = ControlVersion::OneHand;
  auto* stance = world.Find("FireBlade11", true)->GetComponent<FireBladeStance>();
  ASSERT_TRUE(stance && stance->fire.get());
  EXPECT_FALSE(stance->fire->activeSelf());
  stance->gesture.timeFirstAttack = 200;
  stance->gesture.PowerHitReady = true;  // pushed, and now let go: this step fires
  world.FixedStep();
  EXPECT_TRUE(stance->inStance());
  EXPECT_TRUE(stance->fire->activeSelf());
  EXPECT_TRUE(stance->fire->IsDescendantOf(&stance->gameObject())) << "the flame rides on the second blade";
}

}  // namespace
}  // namespace game
