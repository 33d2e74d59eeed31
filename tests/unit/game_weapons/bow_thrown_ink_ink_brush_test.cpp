// The ink brush in the fighter's hands with its side's bar pool: what a thrown blob becomes when
// it meets a fighter, a wall or nothing, step by step; the contacts it ignores; a new throw
// cutting the old link; the crate squaring itself; a pool with no free bar.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/distance_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/layer.h"
#include "game/duel/collision_weapon.h"
#include "game/weapons/attach_weapon.h"
#include "game/weapons/bow_thrown_ink/ink_bar.h"
#include "game/weapons/bow_thrown_ink/ink_blob.h"
#include "game/weapons/bow_thrown_ink/ink_brush.h"
#include "tests/unit/game_weapons/bow_thrown_ink_fixture.h"

namespace game {
namespace {

// A throw sends out the brush's blob, which flies until a contact or its flight time decides what
// it becomes: a link that tethers a fighter's part, a fixed steel bar, or a falling crate. Bars
// and crates are the same pooled objects, set up differently when taken. The tests check the
// decision alone through InkOutcomeOf, then whole throws in small scenes, and then single rules by
// calling Touched on the blob directly. A touch has no effect until the blob's first blind steps
// have passed.
constexpr int kInkBrush = 30;
const int kRedFighter = LayerNumber(Layer::RedFighter), kRedWeapon = LayerNumber(Layer::RedWeapon);
const int kGround = LayerNumber(Layer::Ground), kTerrain = LayerNumber(Layer::Terrain);

TEST(InkOutcome, ByWhatTheBlobMeets) {
  struct Row {
    const char* tag;
    int layer;
    bool ink;
    InkOutcome outcome;
  };
  // Tag and layer decide together. On the terrain layer a wall, floor or bounce tag gives steel
  // while an untagged object gives a link, yet an untagged object on the ground layer is ignored.
  // The last row shows that a wall tag is enough by itself, whatever the layer.
  for (Row row : {Row{"membre", kRedFighter, false, InkOutcome::kLink}, Row{"arme", kRedWeapon, false, InkOutcome::kLink},
                  Row{"Untagged", kRedWeapon, true, InkOutcome::kIgnore},  // ink never links to ink
                  Row{"mur", kTerrain, false, InkOutcome::kSteelBar}, Row{"sol", kTerrain, false, InkOutcome::kSteelBar},
                  Row{"rebond", kTerrain, false, InkOutcome::kSteelBar},
                  Row{"Untagged", kTerrain, false, InkOutcome::kLink},  // a platform is held, not covered
                  Row{"sol", kGround, false, InkOutcome::kSteelBar}, Row{"Untagged", kGround, false, InkOutcome::kIgnore},
                  Row{"mur", 0, false, InkOutcome::kSteelBar}})
    EXPECT_EQ(InkOutcomeOf(row.tag, row.layer, row.ink), row.outcome) << row.tag << " on layer " << row.layer;
}

// Holds the brush with its blob and a pool of bars. The red fighter stands at x = 12 unless a test
// asks for another place, which keeps it clear of throws that are not meant for it.
class InkBrushInHand : public testing::ArmedBlueFighter<InkBrush> {
 protected:
  explicit InkBrushInHand(float redAt = 12) : ArmedBlueFighter(kInkBrush, redAt), brush(weapon) {
    pool = Spawn("weapons/pools/encre_bleu.json", {0, -60});
    AimHitsAtOpponent(world, *pool, true);
    // Each brush has a blob of its own, so both need the pool, and the second brush may be absent.
    // The blob must know the pool before a throw resolves, since bars and crates are taken from
    // it.
    for (rd::GameObject* copy : {held.first, held.second})
      if (InkBrush* b = copy ? copy->GetComponent<InkBrush>() : nullptr) b->Blob()->barPool.Reset(pool);
    blob = brush ? brush->Blob() : nullptr;
  }
  void Throw(rd::Vec2 aim) {
    brush->Power = aim;
    brush->DoAttack();
  }
  rd::GameObject* Wall(float x) {
    rd::GameObject* wall = world.CreateObject("Mur");
    wall->tag = "mur";
    wall->SetLayer(kTerrain);
    wall->transform.SetPosition({x, 4});
    // One unit wide and ten high around y = 4, so it covers heights from -1 to 9 and a level throw
    // cannot pass over it.
    wall->AddComponent<rd::BoxCollider>()->SetSize({1, 10});
    return wall;
  }
  // The bars of the pool that are out.
  std::vector<rd::GameObject*> BarsOut() const {
    std::vector<rd::GameObject*> out;
    for (rd::GameObject* bar : pool->children())
      if (bar->activeSelf()) out.push_back(bar);
    return out;
  }
  // Whether the blob's own sprite is drawn. This is separate from being active: a linked blob is
  // active but not drawn.
  bool BlobLooks() const { return blob->gameObject().GetComponent<rd::SpriteRenderer>()->enabled(); }
  rd::DistanceJoint* Tether() const { return brush->tether.get(); }

  InkBrush* brush = nullptr;
  InkBlob* blob = nullptr;
  rd::GameObject* pool = nullptr;
};

// Each outcome from its own small scene, with the blob's state at the steps that tell them apart.
struct Outcome {
  const char* name;
  rd::Vec2 aim;
  // Where the red fighter stands: 1.2 puts it within the throw's path, 30 takes it out of the
  // scene.
  float redAt;
  bool wall;
  int resolvedBy;  // the step by which the blob has resolved
  InkBlob::State state;
};
// Lets gtest print a failing case by its name instead of as raw bytes.
void PrintTo(const Outcome& row, std::ostream* out) { *out << row.name; }

class InkOutcomes : public InkBrushInHand, public ::testing::WithParamInterface<Outcome> {
 protected:
  InkOutcomes() : InkBrushInHand(GetParam().redAt) {
    if (GetParam().wall) Wall(1.5f);
  }
};

TEST_P(InkOutcomes, StateAtKeySteps) {
  const Outcome& row = GetParam();
  Throw(row.aim);
  ASSERT_TRUE(blob->gameObject().activeSelf());
  // The first three steps are the blind ones, so nothing may be decided yet, even with the wall or
  // the fighter close by.
  Steps(3);
  EXPECT_EQ(blob->state, InkBlob::kFlying) << "blind for its first steps";
  EXPECT_FALSE(blob->resolved);
  int step = 3;
  // Runs one step at a time and stops as soon as the blob resolves or is hidden, so step holds the
  // moment it happened. The fighter and wall cases have a limit of 29, one short of the 30 steps
  // after which an untouched blob turns into a crate, so they can pass just by contact.
  for (; step < row.resolvedBy && !blob->resolved && blob->gameObject().activeSelf(); ++step) Steps(1);
  EXPECT_EQ(blob->state, row.state) << "after " << step << " steps";
  if (row.state == InkBlob::kCrate) {
    EXPECT_EQ(step, InkBlob::kCrateStep) << "a crate only once it has flown 30 steps";
  }
  const std::vector<rd::GameObject*> bars = BarsOut();
  switch (row.state) {
    case InkBlob::kLinked: {
      EXPECT_TRUE(bars.empty());
      EXPECT_TRUE(blob->gameObject().activeSelf()) << "it stays out to draw the line";
      EXPECT_FALSE(BlobLooks());
      ASSERT_NE(blob->grabbedBody.get(), nullptr);
      EXPECT_EQ(blob->grabbedBody->gameObject().layer(), kRedFighter);
      EXPECT_TRUE(Tether()->enabled());
      EXPECT_EQ(Tether()->connectedBody(), blob->grabbedBody.get());
      EXPECT_EQ(blob->lineEnd.get(), &blob->grabbedBody->gameObject());
      EXPECT_NEAR(blob->grabLength, (blob->EndPoint() - blob->StartPoint()).Length(), 1e-4f);
      // The owner's stick drags what it holds: against an idle stick, the held part moves back
      // (with a drag of the test's own, as the prefab's is tuning).
      blob->dragPerUnit = 80;
      // This local name hides the fixture's held weapon. Here it is the body of the red part that
      // was caught.
      rd::RigidBody* held = blob->grabbedBody.get();
      const float start = held->position().x;
      Steps(12);
      const float idle = held->position().x - start;
      Aim({-1, 0});
      Steps(12);
      // Subtracting start and idle leaves just the movement of the second twelve steps. If the
      // part drifted 0.05 forward while the stick was idle, it must now move back by more than
      // 0.05 to pass the check below.
      const float dragged = held->position().x - start - idle;
      EXPECT_LT(dragged, idle - 0.1f) << "dragged back by the stick";
      EXPECT_TRUE(Tether()->connected());
      // The tether may not stretch beyond the length it had when it caught. The 0.2 allows for the
      // give of the physics solver.
      EXPECT_LE((held->position() - brush->brushTip->transform.position()).Length(), blob->grabLength + 0.2f)
          << "and held on the tether";
      break;
    }
    case InkBlob::kSteelBar:
    case InkBlob::kCrate: {
      const bool crate = row.state == InkBlob::kCrate;
      EXPECT_FALSE(blob->gameObject().activeSelf());
      ASSERT_EQ(bars.size(), 1u);
      rd::GameObject& bar = *bars[0];
      InkBar* shape = bar.GetComponent<InkBar>();
      // The tag follows the kind of bar: a crate counts as a weapon, while steel counts as a
      // surface to bounce from.
      EXPECT_EQ(bar.tag, crate ? "arme" : "rebond");
      EXPECT_EQ(shape->crateLook->activeSelf(), crate);
      EXPECT_EQ(shape->steelLook->activeSelf(), !crate);
      EXPECT_EQ(shape->enabled(), crate) << "only a crate reshapes itself";
      EXPECT_EQ(bar.GetComponent<CollisionWeapon>()->enabled(), crate) << "only a crate hurts";
      const rd::Color ink = bar.GetComponent<rd::SpriteRenderer>()->color;
      EXPECT_EQ(ink.r, 0);
      EXPECT_EQ(ink.g, crate ? 1 : 0);
      rd::RigidBody* body = bar.GetComponent<rd::RigidBody>();
      // Steel keeps the angle at which it was laid, while a crate is free to tumble.
      EXPECT_EQ(body->freezeRotation(), !crate);
      EXPECT_GT(bar.transform.localScale().x, 1) << "as long as the line";
      const rd::Vec2 at = bar.transform.position();
      // The same 60 steps serve both kinds: long enough for a crate to fall and become square, and
      // for a steel bar to show any drift.
      Steps(60);
      if (crate) {
        EXPECT_LT(bar.transform.position().y, at.y - 0.5f) << "a crate falls";
        EXPECT_NEAR(bar.transform.localScale().x, bar.transform.localScale().y, InkBar::kSquareTolerance);
        EXPECT_LE(bar.transform.localScale().x, shape->maxSide + InkBar::kSquareTolerance);
      } else {
        EXPECT_NEAR((bar.transform.position() - at).Length(), 0, 1e-3f) << "a steel bar stays where it was laid";
      }
      break;
    }
    // Reaching this state means the table has a row with no outcome to check, so it fails rather
    // than passing without checks.
    case InkBlob::kFlying:
      FAIL() << "no outcome has the blob flying on";
  }
}

// The case names become part of the test names, where gtest accepts letters and digits but no
// spaces. The air case may run to 40 steps, but the check inside the test still demands that its
// crate appears at exactly kCrateStep.
INSTANTIATE_TEST_SUITE_P(
    FighterWallAir, InkOutcomes,
    ::testing::Values(Outcome{"fighter", rd::Vec2{1, -0.4f}.Normalized(), 1.2f, false, 29, InkBlob::kLinked},
                      Outcome{"wall", {1, 0}, 30, true, 29, InkBlob::kSteelBar},
                      Outcome{"air", {0, 1}, 30, false, 40, InkBlob::kCrate}),
    [](const ::testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });

TEST_F(InkBrushInHand, BlindForThreeStepsAndNeverLinkedToInk) {
  rd::GameObject* head = FighterParts::Of(world, false).head.get();
  rd::GameObject* otherInk = world.CreateObject("Other ink");
  // The InkBlob component makes the object count as ink, so the touch below is refused although it
  // arrives on the red weapon layer and after the blind steps.
  otherInk->AddComponent<InkBlob>();
  Throw({0, 1});
  Steps(3);
  // Touched is called directly, so the moment of contact is exact and does not depend on the
  // flight.
  blob->Touched(*head, "tete", kRedFighter);
  EXPECT_EQ(blob->state, InkBlob::kFlying) << "touched during its first 3 steps";
  Steps(1);
  blob->Touched(*otherInk, "Untagged", kRedWeapon);
  EXPECT_EQ(blob->state, InkBlob::kFlying) << "ink on ink";
  blob->Touched(*head, "tete", kRedFighter);
  EXPECT_EQ(blob->state, InkBlob::kLinked);
  EXPECT_EQ(blob->lineEnd.get(), head) << "linked to exactly the part it touched";
}

TEST_F(InkBrushInHand, AWallItStartsInCountsOnceItSees) {
  rd::GameObject* wall = Wall(0);
  // Moving the wall onto the brush tip makes the blob start inside it. The contact then begins
  // while the blob is blind, and it must still count on the first step after that.
  wall->transform.SetPosition(brush->brushTip->transform.position());
  Throw({0, 1});
  Steps(InkBlob::kBlindSteps);
  EXPECT_EQ(blob->state, InkBlob::kFlying);
  Steps(1);
  EXPECT_EQ(blob->state, InkBlob::kSteelBar) << "not flown on through it";
}

TEST_F(InkBrushInHand, AThrowCoolsDownAndCutsTheLinkOfTheLastOne) {
  rd::GameObject* head = FighterParts::Of(world, false).head.get();
  Throw({0, 1});
  EXPECT_EQ(brush->Cooldown, InkBrush::kThrowCooldown);
  Steps(5);
  blob->Touched(*head, "tete", kRedFighter);
  ASSERT_EQ(blob->state, InkBlob::kLinked);
  Aim({1, 0});
  Steps(1);
  // Power keeps the direction of the throw although the stick already points elsewhere, because
  // the cooldown has just started.
  EXPECT_EQ(brush->Power, (rd::Vec2{0, 1})) << "the aim holds for the first 75 steps after a throw";
  // Sets the cooldown to where it stands once the hold is over, so the next step takes the new aim
  // without running all the steps between.
  brush->Cooldown = InkBrush::kThrowCooldown - InkBrush::kAimHeldSteps;
  Steps(1);
  EXPECT_EQ(brush->Power, (rd::Vec2{1, 0}));
  // The blob is still linked at this point. The new throw has to release the body, switch off the
  // tether, draw the blob again and bring the line's end back to the blob, or the old link would
  // go on pulling during the new flight.
  Throw({1, 0});
  EXPECT_EQ(blob->state, InkBlob::kFlying);
  EXPECT_EQ(blob->grabbedBody.get(), nullptr);
  EXPECT_FALSE(Tether()->enabled());
  EXPECT_TRUE(BlobLooks());
  EXPECT_EQ(blob->lineEnd.get(), &blob->gameObject());
}

TEST_F(InkBrushInHand, ALinkEndsWhenWhatItHoldsIsGone) {
  rd::GameObject* head = FighterParts::Of(world, false).head.get();
  Throw({0, 1});
  Steps(5);
  blob->Touched(*head, "tete", kRedFighter);
  ASSERT_TRUE(Tether()->enabled());
  // The held part is switched off, not destroyed, so its pointer stays valid. The link has to
  // notice the inactive object on the next step and let go.
  head->SetActive(false);
  Steps(1);
  EXPECT_FALSE(blob->gameObject().activeSelf());
  EXPECT_FALSE(Tether()->enabled());
  EXPECT_EQ(blob->grabbedBody.get(), nullptr);
}

TEST_F(InkBrushInHand, WithNoFreeBarNothingIsMade) {
  for (rd::GameObject* bar : pool->children()) {
    // Taking a bar from the pool gives it a new tag, so a tag that is still this marker proves
    // that the bar was left alone.
    bar->tag = "out already";
    bar->SetActive(true);
  }
  Throw({0, 1});
  Steps(InkBlob::kCrateStep);
  // The blob still resolves and hides itself when the pool is empty. What is missing is the crate,
  // so the brush does not hang with a blob in flight.
  EXPECT_EQ(blob->state, InkBlob::kCrate);
  EXPECT_FALSE(blob->gameObject().activeSelf());
  for (rd::GameObject* bar : pool->children()) EXPECT_EQ(bar->tag, "out already") << "no bar was taken back";
}

// A crate squares up from the long bar into a block of side about (length + thickness) / 2; a
// block larger than its largest side shrinks to it.
TEST_F(InkBrushInHand, ACrateSquaresUpAndABigOneShrinks) {
  struct Row {
    float length;
    float side;
  };
  // The bar is about 0.3 thick, so a length of 3 gives (3 + 0.3) / 2 = 1.65 and a length of 7
  // gives 3.65. A length of 14 would give 7.15, which is over the largest side, so it ends at 5.
  for (Row row : {Row{3, 1.65f}, Row{7, 3.65f}, Row{14, 5}}) {
    rd::GameObject* bar = pool->children()[0];
    // The same bar is used for each row, so it is switched off before being dropped again.
    bar->SetActive(false);
    InkBar* crate = bar->GetComponent<InkBar>();
    crate->maxSide = 5;  // the prefab's is tuning
    crate->DropAsCrate({0, 30}, {row.length, 30}, 0, true);
    // Freezing the body stops the fall and the tumbling but not the reshaping, which works on the
    // scale. The crate can then square up without the ground disturbing it.
    bar->GetComponent<rd::RigidBody>()->SetConstraints(rd::kFreezeAll);  // held in the air
    Steps(60);
    const rd::Vec2 scale = bar->transform.localScale();
    EXPECT_NEAR(scale.x, scale.y, InkBar::kSquareTolerance) << row.length;
    EXPECT_NEAR(scale.y, row.side, 0.15f) << row.length;
  }
}

}  // namespace
}  // namespace game
