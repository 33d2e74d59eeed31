// The bow in a fighter's hand with its side's arrow pool: the shooting rhythm while aiming, the
// string drawn and slack, the ghost dash and its end, and arrows that stick, vanish and always
// come back to the pool.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/layer.h"
#include "game/duel/player_direction.h"
#include "game/weapons/attach_weapon.h"
#include "game/weapons/bow_thrown_ink/arrow.h"
#include "game/weapons/bow_thrown_ink/bow.h"
#include "tests/unit/game_weapons/bow_thrown_ink_fixture.h"

namespace game {
namespace {

// The bow is driven by the aim the test sets on the controller: each fixed step advances its shot
// counter, and an aimed step with the counter full takes an arrow from the pool and sets the
// counter to zero. The tests set that counter directly to reach a given moment without waiting for
// it. An arrow is out while its object is active, and it returns to the pool by being switched
// off.
constexpr int kBow = 7;

class BowInHand : public testing::ArmedBlueFighter<Bow> {
 protected:
  BowInHand() : ArmedBlueFighter(kBow, 4) {
    // The pool is placed far below the ground, out of the fighters' way.
    pool = Spawn("weapons/pools/fleche_bleu.json", {0, -60});
    AimHitsAtOpponent(world, *pool, true);
    bow = weapon;
    // The bow draws its arrows from this pool, so it must be set before the first aimed step.
    bow->SuperBullet.Reset(pool);
    // One step past the warm-up, so a test can shoot at once instead of waiting through it.
    bow->timeFirstAttack = Bow::kWarmUpSteps + 1;
  }
  int ArrowsOut() const {
    int out = 0;
    // The pool's children are its arrows, and each active one adds 1.
    for (rd::GameObject* arrow : pool->children()) out += arrow->activeSelf();
    return out;
  }
  rd::GameObject* pool = nullptr;
  Bow* bow = nullptr;
};

TEST_F(BowInHand, AfterAPauseTheFirstAimedStepShootsThenEvery50Steps) {
  bow->CoolDownShoot = 200;  // a long pause without aiming
  Aim({1, 0});
  struct Row {
    int stepsAfterFirst;  // aimed steps since the first arrow's step
    int sinceShot;
    bool loaded;
  };
  Steps(1);
  ASSERT_EQ(ArrowsOut(), 1) << "the first aimed step shoots";
  int done = 0;
  // The first arrow's step is step 0. The rows run 0, 29, 1, 19 and 1 further steps, so the
  // changes are caught exactly: loaded at 30 but not at 29, and the counter back at 0 at 50
  // because a new shot was made.
  for (Row row : {Row{0, 0, false}, Row{29, 29, false}, Row{30, 30, true}, Row{49, 49, true}, Row{50, 0, false}}) {
    Steps(row.stepsAfterFirst - done);
    done = row.stepsAfterFirst;
    EXPECT_EQ(bow->CoolDownShoot, row.sinceShot) << row.stepsAfterFirst;
    EXPECT_EQ(bow->loaded(), row.loaded) << row.stepsAfterFirst;
    EXPECT_EQ(bow->stringDrawn(), row.loaded) << row.stepsAfterFirst << ": drawn only while loaded and aimed";
  }
}

TEST_F(BowInHand, TheDrawSoundPlaysOnlyOnThe35thAimedStep) {
  rd::AudioSource* source = bow->source.get();
  ASSERT_NE(source, nullptr);
  for (bool aimedOn35 : {true, false}) {
    // From 33, the two steps below bring the counter to 34 and 35. In the second case the aim is
    // dropped between them, so the sound must depend on aiming at step 35 itself, not on having
    // aimed before.
    bow->CoolDownShoot = 33;
    source->SetClip("");
    Aim({1, 0});
    Steps(1);  // 34
    if (!aimedOn35) Aim({});
    Steps(1);  // 35
    EXPECT_EQ(source->clip() == bow->PowerAbility, aimedOn35) << aimedOn35;
  }
}

TEST_F(BowInHand, TheStringRunsThroughTheHandOnlyWhileDrawn) {
  rd::LineRenderer* string = bow->ArcFil.get();
  ASSERT_NE(string, nullptr);
  const rd::Transform& frame = string->gameObject().transform;
  // The string's points are stored in its own local space, so the top end is converted into that
  // space here, and the middle point is converted back to world space to be compared with the
  // hand.
  const rd::Vec2 top = frame.InverseTransformPoint(bow->AttachFil1->transform.position());
  for (rd::Vec2 aim : {rd::Vec2{1, 0}, rd::Vec2{}}) {
    bow->drawCooldown = 0;
    // Both counters are reset for each aim, so the two cases differ in the aim alone.
    bow->CoolDownShoot = 0;
    Aim(aim);
    world.Frame(1 / 50.f);
    ASSERT_EQ(string->points.size(), 3u);
    const rd::Vec2 middle = string->points[1];
    const bool atHand = (frame.TransformPoint(middle) - bow->parts.otherHand->transform.position()).Length() < 1e-3f;
    EXPECT_EQ(atHand, aim.x != 0) << aim.x;
    EXPECT_EQ((middle - top).Length() < 1e-3f, aim.x == 0) << "slack: the middle point sits on the top end";
  }
}

TEST_F(BowInHand, ThirtySecondsOfFiringNeverRunsOutOfArrows) {
  Aim({1, 0.2f});
  int shots = 0, dryShots = 0;
  // At 50 steps a second this is 1500 steps, and one shot every 50 steps gives the 30 shots
  // expected below.
  for (int step = 0; step < 30 * 50; ++step) {
    world.FixedStep();
    if (bow->CoolDownShoot != 0) continue;  // no shot this step
    ++shots;
    // A shot with an empty pool would still reset the shot counter, so counting shots alone would
    // not reveal it. The string's slack time shows whether an arrow really left.
    if (bow->drawCooldown != Bow::kSlackSteps) ++dryShots;  // the slack string marks an arrow taken
  }
  EXPECT_EQ(shots, 30);
  EXPECT_EQ(dryShots, 0);
}

TEST_F(BowInHand, TheGhostDashLasts60StepsAndIsReadyAgain200StepsAfter) {
  rd::GameObject* head = fighter->FindDeep("Tete");
  ASSERT_NE(head, nullptr);
  const int headLayer = head->layer();
  Aim({});
  bow->Power = {1, 0};
  bow->DoAttack();
  struct Row {
    int step;
    bool ghost, ready;
  };
  int done = 0;
  // Steps are counted from the attack, not from the end of the dash. The ghost state ends at 60,
  // so the bow is ready 140 steps after the dash is over.
  for (Row row : {Row{0, true, false}, Row{59, true, false}, Row{60, false, false}, Row{199, false, false}, Row{200, false, true}}) {
    Steps(row.step - done);
    done = row.step;
    EXPECT_EQ(bow->ghosted(), row.ghost) << row.step;
    EXPECT_EQ(head->layer(), row.ghost ? LayerNumber(Layer::Ghost) : headLayer) << row.step;
    EXPECT_FLOAT_EQ(head->GetComponentInChildren<rd::SpriteRenderer>(true)->alpha, row.ghost ? 0.35f : 1) << row.step;
    EXPECT_EQ(bow->Cooldown <= 0, row.ready) << row.step;
  }
}

// Fire fills the shot counter so that a single aimed step shoots, then drops the aim so that no
// second arrow follows. It returns the first active arrow in the pool, which is the new one as
// long as no other is out, or null if none left.
class ArrowFlight : public BowInHand {
 protected:
  Arrow* Fire(rd::Vec2 aim) {
    bow->CoolDownShoot = Bow::kShotPeriod;
    Aim(aim);
    Steps(1);
    Aim({});
    for (rd::GameObject* a : pool->children())
      if (a->activeSelf()) return a->GetComponent<Arrow>();
    return nullptr;
  }
};

TEST_F(ArrowFlight, PointsAlongItsFlightThenSticksAndVanishes7StepsAfterTheHit) {
  Arrow* arrow = Fire({0.6f, 0.8f});
  ASSERT_NE(arrow, nullptr);
  Steps(5);
  EXPECT_FALSE(arrow->HasTouch) << "clear of its own bow";
  const rd::Vec2 v = arrow->rb->velocity();
  // The launch angle is about 53 degrees, and gravity bends the flight after that, so the rotation
  // is compared with the present velocity and not with the aim.
  EXPECT_NEAR(arrow->rb->rotation(), std::atan2(v.y, v.x) * 180 / M_PI, 5.0) << "turned along its flight";
  rd::Collision hit;
  arrow->OnCollisionEnter(hit);
  EXPECT_TRUE(arrow->rb->freezeRotation()) << "stuck with the angle it had";
  Steps(3);
  // The steps add up as 3 + 3 + 1 = 7 from the first hit. If this second hit restarted the
  // countdown, the arrow would stay until step 10.
  arrow->OnCollisionEnter(hit);  // a second hit while stuck keeps the countdown
  Steps(3);
  EXPECT_TRUE(arrow->gameObject().activeSelf());
  Steps(1);
  EXPECT_FALSE(arrow->gameObject().activeSelf()) << "gone 7 steps after the first hit";
  EXPECT_FALSE(arrow->rb->freezeRotation());
}

TEST_F(ArrowFlight, AnArrowThatTouchesNothingComesBackCleanToThePool) {
  Arrow* arrow = Fire({0, 1});  // straight up, into the open sky
  ASSERT_NE(arrow, nullptr);
  rd::Collision hit;
  arrow->OnCollisionEnter(hit);
  // With the countdown cleared, the hit no longer hides the arrow, so the loop below measures its
  // lifetime.
  arrow->TimeDestroy = 0;  // a stale flag and freeze, as if its last flight ended oddly
  int steps = 0;
  while (arrow->gameObject().activeSelf() && steps < 400) Steps(1), ++steps;
  EXPECT_LT(steps, 400) << "its lifetime hides it";
  // The state is checked after switching the arrow on again, so it does not matter whether the
  // cleaning is done on hiding or on showing.
  arrow->gameObject().SetActive(true);
  EXPECT_FALSE(arrow->HasTouch);
  EXPECT_EQ(arrow->TimeDestroy, 0);
  EXPECT_FALSE(arrow->rb->freezeRotation());
}

}  // namespace
}  // namespace game
