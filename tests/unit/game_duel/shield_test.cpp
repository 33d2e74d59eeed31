// The fighter's shield: the bubble's swelling and its blows, its timer, and the real fighter
// raising it by holding the stick down — the controller's shortened life and size reaching the
// bubble, on the side's weapon layer.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/duel/shield_bubble.h"
#include "game/duel/shield_lifetime.h"
#include "tests/support/fighter_arena.h"

namespace game {
namespace {

// The bubble starts at scale 0.5 and gains 0.5 a fixed step up to 3; its timer on the same object
// gives it 20 steps. The fields are written before the first frame, and that frame passes no time,
// so every count in the tests below starts from zero steps.
class BubbleTest : public ::testing::Test {
 protected:
  BubbleTest() {
    rd::GameObject* o = world.CreateObject("Bouclier");
    o->transform.SetLocalScale({0.5f, 0.5f});
    bubble = o->AddComponent<ShieldAbility>();
    bubble->sizeMax = 3;
    bubble->growFactor = 0.5f;
    timer = o->AddComponent<DestroyInTime>();
    timer->timeToDeactivate = 20;
    world.Frame(0);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.FixedStep();
  }
  float Scale() const { return bubble->transform().localScale().x; }

  rd::World world;
  ShieldAbility* bubble = nullptr;
  DestroyInTime* timer = nullptr;
};

TEST_F(BubbleTest, SwellsFromItsDesignedSizeToItsMaximumEachTimeItIsShown) {
  Steps(1);  // started: from its designed 0.5
  EXPECT_FLOAT_EQ(Scale(), 1);
  // The sizes run 1, 1.5, 2, 2.5, 3, so four of these steps reach the maximum and the other six
  // show that it holds.
  Steps(10);
  EXPECT_FLOAT_EQ(Scale(), 3) << "stops at the maximum";
  EXPECT_TRUE(bubble->reachMaxSize);
  // Switching off and on makes a new showing. The size has to be back at once, before a fixed step
  // runs, or the old full-grown bubble would be seen first.
  bubble->gameObject().SetActive(false);
  bubble->gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(Scale(), 0.5f);
  EXPECT_FALSE(bubble->reachMaxSize);
}

TEST_F(BubbleTest, ABlowBeforeNearlyFullGrownIsShrugged) {
  Steps(2);  // 1.5: not yet past 3 / 1.2
  bubble->Struck("arme");
  // From 1.5 this step leads to 2. A blow that counted would have taken a unit and frozen the
  // size.
  Steps(1);
  EXPECT_FLOAT_EQ(Scale(), 2) << "keeps growing";
  EXPECT_FALSE(bubble->attackedShield);
}

TEST_F(BubbleTest, EachBlowOnAGrownBubbleTakesAUnitAndStopsTheGrowthForGood) {
  // Full size comes on the fifth step (0.5 + 5 x 0.5 = 3), well past the 2.5 from which blows
  // count.
  Steps(6);
  bubble->Struck("sol");  // not a weapon
  EXPECT_FLOAT_EQ(Scale(), 3);
  bubble->Struck("arme");
  Steps(3);
  EXPECT_FLOAT_EQ(Scale(), 2);
  // From 2 these blows leave 1, 0 and 0: the last one finds nothing to take.
  for (int i = 0; i < 3; ++i) bubble->Struck("arme");
  EXPECT_FLOAT_EQ(Scale(), 0) << "never below nothing";
}

TEST_F(BubbleTest, TheTimerHidesItAndAnEarlierWrittenNegativeTimeLengthensTheLife) {
  Steps(19);
  EXPECT_TRUE(bubble->gameObject().activeSelf());
  Steps(1);
  EXPECT_FALSE(bubble->gameObject().activeSelf());
  bubble->gameObject().SetActive(true);
  EXPECT_EQ(timer->time, 0) << "a new showing starts a new life";
  // The timer counts up to 20 from the value it finds, so -10 gives 30 steps. It must be written
  // after the showing, which resets time to 0.
  timer->time = -10;
  Steps(29);
  EXPECT_TRUE(bubble->gameObject().activeSelf());
  Steps(1);
  EXPECT_FALSE(bubble->gameObject().activeSelf());
}

TEST(FighterShield, HoldingDownRaisesTheFightersOwnBubbleWithTheControllersLifeAndSize) {
  for (const char* prefab : {"fighter_blue.json", "fighter_red.json"}) {
    testing::FighterArena arena(prefab);
    ASSERT_TRUE(arena.controller) << prefab;
    rd::GameObject* bubble = arena.controller->Shield.get();
    ASSERT_TRUE(bubble) << prefab << ": the nested shield hands its bubble to the controller";
    EXPECT_EQ(bubble->parent()->parent(), arena.fighter);
    bool red = std::string(prefab) == "fighter_red.json";
    EXPECT_EQ(bubble->layer(), red ? 12 : 9) << "the side's weapon layer: never the own fighter";
    EXPECT_FALSE(bubble->activeSelf());

    arena.Hold({0, 0}, 40);  // land and settle
    // The bubble comes up on the last step of this hold, so its life is counted from here.
    arena.Hold({0, -1}, PlayerDirection::kAbilityHoldSteps);
    ASSERT_TRUE(bubble->activeSelf()) << prefab;
    EXPECT_LT(rd::Distance(bubble->transform.position(), arena.torso->position()), 0.3f);
    // Raised before the recharge reached full: 140 / 1.4 steps and 6 / 1.4 at most.
    EXPECT_EQ(bubble->GetComponent<DestroyInTime>()->timeToDeactivate, 100);
    EXPECT_NEAR(bubble->GetComponent<ShieldAbility>()->sizeMax, 6 / 1.4f, 1e-4f);
    arena.Hold({0, 0}, 40);
    EXPECT_NEAR(bubble->transform.localScale().x, 6 / 1.4f, 1e-4f) << "full grown";
    // With the 40 steps above this makes 99 of the 100; the single step after it is the one that
    // hides the bubble.
    arena.Hold({0, 0}, 59);
    EXPECT_TRUE(bubble->activeSelf());
    arena.Hold({0, 0}, 1);
    EXPECT_FALSE(bubble->activeSelf()) << prefab << ": hidden after its 100 steps";
  }
}

}  // namespace
}  // namespace game
