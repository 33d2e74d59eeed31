// The shuriken in a fighter's hand: three throws of the star, then the ghost dash that makes the
// fighter invisible and intangible for 118 steps; the indicators change only on the step the
// cool-down runs out.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/layer.h"
#include "game/weapons/attach_weapon.h"
#include "game/weapons/stance_throw/shuriken.h"
#include "tests/support/two_fighters.h"

namespace game {
namespace {

constexpr int kShuriken = 28;

// The dash test and the throw test both judge the fighter through its head and the weapon through
// its public fields, so a failure here can come from either object.
class ShurikenUses : public testing::TwoFighters {
 protected:
  ShurikenUses() {
    Ground();
    fighter = Spawn("fighter_blue.json", {-2, 0});
    Spawn("fighter_red.json", {4, 0});
    rd::GameObject* weapon = AttachWeapon(world, fighter, kShuriken);
    EXPECT_NE(weapon, nullptr);
    shuriken = weapon ? weapon->GetComponent<Shuriken>() : nullptr;
    EXPECT_NE(shuriken, nullptr);
    world.Frame(0.f);
    head = fighter->FindDeep("Tete");
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.FixedStep();
  }
  // The whole fighter is judged by its head: it must be on the ghost layer and drawn with alpha 0,
  // so being only intangible or only invisible does not count.
  bool Ghosted() const {
    return head->layer() == LayerNumber(Layer::Ghost) && head->GetComponentInChildren<rd::SpriteRenderer>(true)->alpha == 0;
  }
  rd::GameObject* fighter = nullptr;
  rd::GameObject* head = nullptr;
  Shuriken* shuriken = nullptr;
};

// The uses run in sequence on one weapon, so each row depends on the one before: the count goes 1,
// 2, 3 and the fourth use dashes and sets it back to 0.
TEST_F(ShurikenUses, ThreeThrowsThenAGhostDash) {
  struct Use {
    int thrownAfter, cooldown;
    bool dash;
  };
  rd::Collider* own = shuriken->gameObject().GetComponent<rd::Collider>();
  for (Use use : {Use{1, 50, false}, Use{2, 50, false}, Use{3, 50, false}, Use{0, 125, true}}) {
    // Hidden by hand before each use, so finding it active afterwards proves that this use showed
    // it, not an earlier throw.
    shuriken->Montagne->SetActive(false);
    shuriken->DoAttack();
    EXPECT_EQ(shuriken->NumberShuriken, use.thrownAfter);
    EXPECT_EQ(shuriken->Cooldown, use.cooldown);
    EXPECT_EQ(shuriken->Montagne->activeSelf(), !use.dash) << "a throw shows the star";
    EXPECT_EQ(shuriken->dashing(), use.dash);
    EXPECT_EQ(Ghosted(), use.dash);
    EXPECT_EQ(own->enabled(), !use.dash);
    EXPECT_FLOAT_EQ(shuriken->handlingScale, use.dash ? Shuriken::kDashFactor : 1);
    // Waits out the full cool-down, 50 steps or 125, so the next use starts with none left.
    Steps(use.cooldown);
  }
}

TEST_F(ShurikenUses, TheDashEndsAfter118StepsWithEverythingBack) {
  // Starting at the limit makes the very first use the dash, without three throws and their
  // cool-downs.
  shuriken->NumberShuriken = Shuriken::kThrowsBeforeDash;
  const int headLayer = head->layer();
  shuriken->DoAttack();
  // Checking on both sides of the limit pins the length: still a ghost after step 117, back to
  // normal after step 118.
  Steps(117);
  EXPECT_TRUE(Ghosted());
  Steps(1);
  EXPECT_FALSE(Ghosted());
  EXPECT_EQ(head->layer(), headLayer);
  EXPECT_TRUE(shuriken->gameObject().GetComponent<rd::Collider>()->enabled());
  EXPECT_FALSE(shuriken->fire->activeSelf());
  EXPECT_FLOAT_EQ(shuriken->handlingScale, 1);
}

TEST_F(ShurikenUses, IndicatorsChangeOnlyOnTheStepTheCooldownRunsOut) {
  struct Row {
    int throwsBefore;
    bool throwSign, dashSign;  // on the step the cool-down reaches 0
  };
  for (Row row : {Row{0, true, false}, Row{2, true, false}, Row{3, false, true}}) {
    shuriken->NumberShuriken = row.throwsBefore;
    // With 2 left, the first step brings it to 1 and must show nothing; the second brings it to 0
    // and must show the sign.
    shuriken->Cooldown = 2;
    shuriken->symboleUlt->SetEnabled(false);
    shuriken->FireCooldownIndic->SetActive(false);
    Steps(1);
    EXPECT_FALSE(shuriken->symboleUlt->enabled()) << row.throwsBefore << ": not before";
    Steps(1);
    EXPECT_EQ(shuriken->symboleUlt->enabled(), row.throwSign) << row.throwsBefore;
    EXPECT_EQ(shuriken->FireCooldownIndic->activeSelf(), row.dashSign) << row.throwsBefore;
    // Switched off by hand so that the five further steps would expose code that shows the sign
    // again whenever the cool-down is at 0.
    shuriken->symboleUlt->SetEnabled(false);
    Steps(5);
    EXPECT_FALSE(shuriken->symboleUlt->enabled()) << row.throwsBefore << ": only on that step";
  }
}

}  // namespace
}  // namespace game
