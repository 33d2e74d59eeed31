// A returning pair in the fighter's hands: the throw, the 20 steps in which it cannot be caught,
// the flight home, the pass-through and the kick home after a hit, the speed limit, the backward
// variant and the recall of a copy wedged out of reach.
#include <gtest/gtest.h>

#include "engine/core/contact.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "game/core/layer.h"
#include "game/duel/collision_weapon.h"
#include "game/weapons/bow_thrown_ink/boomerang.h"
#include "tests/unit/game_weapons/bow_thrown_ink_fixture.h"

namespace game {
namespace {

// The tests throw one copy of a paired weapon by setting its aim and calling DoAttack, then
// advance the world in fixed steps and read the copy's counters, layer, velocity and held state.
// Both copies know each other, and a hit on one changes the layer of both, while throwing and
// catching are separate for each. Where the flight itself would blur a result, a test freezes the
// body or places it by hand.
constexpr int kSkewer = 40;

class PairInHands : public testing::ArmedBlueFighter<Boomerang> {
 protected:
  PairInHands() : ArmedBlueFighter(kSkewer, 6) {
    first = weapon;
    second = held.second ? held.second->GetComponent<Boomerang>() : nullptr;
    // This is an expectation rather than an assertion because a gtest assertion returns from its
    // function, which a constructor does not allow.
    EXPECT_NE(second, nullptr);
  }
  void Throw(rd::Vec2 aim) {
    // DoAttack takes its direction from Power, so the aim must be set first.
    first->Power = aim;
    first->DoAttack();
  }
  Boomerang *first = nullptr, *second = nullptr;
};

TEST_F(PairInHands, StartsHeldByItsHandWithItsPartner) {
  EXPECT_TRUE(first->held());
  EXPECT_EQ(first->bras->name, "bout");
  EXPECT_EQ(second->bras->name, "Main 2");
  EXPECT_EQ(first->AutreBoomerang.get(), &second->gameObject());
  EXPECT_EQ(second->AutreBoomerang.get(), &first->gameObject());
}

TEST_F(PairInHands, NotCaughtInThe20StepsAfterTheThrowEvenWithinReach) {
  first->speed = 0;  // dropped at the hand rather than thrown
  const float heldDamage = first->BoomStat->DAMAGE;
  Throw({1, 0});
  EXPECT_FALSE(first->held());
  EXPECT_GT(first->BoomStat->DAMAGE, heldDamage) << "a thrown copy hits harder";
  Steps(Boomerang::kNoCatchSteps);
  EXPECT_FALSE(first->held());
  EXPECT_LT(first->Distance, Boomerang::kCatchDistance);
  // The first 20 steps end with the copy in reach but still loose. These ten more allow the catch,
  // which also brings the damage back to its held value.
  Steps(10);
  EXPECT_TRUE(first->held()) << "within reach after 20 steps: caught";
  EXPECT_FLOAT_EQ(first->BoomStat->DAMAGE, heldDamage);
  EXPECT_TRUE(second->held()) << "each copy throws on its own";
}

TEST_F(PairInHands, AThrowFliesAlongTheAimOrBackwardsAndComesHome) {
  struct Row {
    bool backwards;
    float along;  // the sign of its flight along +x
  };
  // The aim is the same in both rows and the flag alone reverses the flight. Multiplying by the
  // sign of along lets one comparison serve both directions.
  for (Row row : {Row{false, 1}, Row{true, -1}}) {
    first->isXienNoMove = row.backwards;
    Throw({1, 0});
    Steps(1);
    EXPECT_GT(first->rb->velocity().x * row.along, 5) << row.backwards;
    EXPECT_GT(first->rb->angularVelocity() * row.along, 0) << row.backwards << ": spins with the throw";
    // Starts at 1 because one step has already been run above.
    int steps = 1;
    while (!first->held() && steps < Boomerang::kWedgedSteps) Steps(1), ++steps;
    EXPECT_LT(steps, 150) << row.backwards << ": the spring and the flight home bring it back";
    EXPECT_LT(first->Distance, Boomerang::kGripDistance + 0.5f) << row.backwards;
  }
}

TEST_F(PairInHands, AHitOnTheOpponentGhostsThePairFor18StepsAndKicksItHome78StepsLater) {
  Throw({1, 0.3f});
  Steps(2);
  // The layer is read after the throw and before the hit, since this is the one the pair must
  // return to when it stops being a ghost.
  const int own = first->InitialLayer;
  rd::Collision hit;
  hit.otherLayer = LayerNumber(Layer::RedFighter);
  hit.pointCount = 1;
  hit.points[0].point = first->gameObject().transform.position();
  first->OnCollisionEnter(hit);
  struct Row {
    int step;
    bool ghost;
  };
  int done = 0;
  for (Row row : {Row{0, true}, Row{17, true}, Row{18, false}}) {
    // Rows count steps from the hit, so just the difference is run: 0, then 17, then 1. The pair
    // is still a ghost at 17 and solid at 18.
    Steps(row.step - done);
    done = row.step;
    const int expected = row.ghost ? LayerNumber(Layer::Ghost) : own;
    EXPECT_EQ(first->gameObject().layer(), expected) << row.step;
    EXPECT_EQ(second->gameObject().layer(), expected) << row.step << ": the partner too";
  }
  EXPECT_TRUE(first->explosion->activeSelf()) << "a burst where it hit";
  first->rb->SetConstraints(rd::kFreezeAll);  // hold it where it is to see the kick alone
  // 77 - 18 = 59 further steps, which stops one step short of the kick.
  Steps(77 - done);
  EXPECT_EQ(first->timeRecoverBoomerang, 3);
  first->rb->SetConstraints(rd::kFreezeNone);
  // With the speed cleared, what the copy has after the next step was gained in that step and is
  // not left over from the throw.
  first->rb->SetVelocity({});
  Steps(1);
  const rd::Vec2 toHand = first->bras->transform.position() - first->gameObject().transform.position();
  // A positive dot product means the velocity points within 90 degrees of the direction to the
  // hand.
  EXPECT_GT(first->rb->velocity().x * toHand.x + first->rb->velocity().y * toHand.y, 0) << "kicked towards the hand";
  EXPECT_EQ(first->timeRecoverBoomerang, Boomerang::kKickRepeat) << "still out: the kick comes round again";
}

TEST_F(PairInHands, SpeedIsHeldAt50) {
  Throw({1, 0});
  // This velocity has length 100, since 80 and 60 are the sides of a right triangle, so the limit
  // has to cut it within one step.
  first->rb->SetVelocity({80, 60});
  Steps(1);
  EXPECT_LE(first->rb->velocity().Length(), Boomerang::kMaxSpeed + 1.5f);  // gravity adds a step's fall
}

TEST_F(PairInHands, ACopyWedgedOutOfReachIsBackInTheHandAfterABoundedTime) {
  Throw({1, 0});
  first->rb->SetPosition({40, 20});
  first->rb->SetConstraints(rd::kFreezePosition);  // stuck where no pull can free it
  // The copy is still out after exactly kWedgedSteps, and the recall must come within the two
  // steps that follow, although the position freeze is never lifted here.
  Steps(Boomerang::kWedgedSteps);
  EXPECT_FALSE(first->held());
  Steps(2);
  EXPECT_TRUE(first->held());
  EXPECT_LT((first->gameObject().transform.position() - first->bras->transform.position()).Length(), 0.5f);
}

}  // namespace
}  // namespace game
