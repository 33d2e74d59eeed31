// The katana's stance in a fighter's hand: ten times the handling for 148 steps with its flame,
// ready again 375 steps after it started, by button or by gesture; started twice it still ends at
// the blade's own handling. The fire blade's other objects carry the same stance.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "game/core/game_parameter.h"
#include "game/weapons/attach_weapon.h"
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

TEST(FireBladeStance, TheFireBladesOtherObjectsReadTheStanceWithTheirOwnEffect) {
  const rd::ComponentRegistry::Type* type = rd::ComponentRegistry::Global().Find("FireBlade2");
  ASSERT_NE(type, nullptr);
  EXPECT_NE(dynamic_cast<Katana*>(type->make().get()), nullptr);
}

}  // namespace
}  // namespace game
