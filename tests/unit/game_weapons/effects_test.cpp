// The effects that act on the fighter they touch: the growing blast (paused by its first touch,
// started over each time it is shown, never past its largest size), the electric field (colliders
// and turning back whenever the field goes, at any step), the banana's trip and the stun.
#include <gtest/gtest.h>

#include "engine/core/contact.h"
#include "engine/core/game_object.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/layer.h"
#include "game/duel/balance.h"
#include "game/weapons/effects/electric_field.h"
#include "game/weapons/effects/growing_blast.h"
#include "game/weapons/effects/stun.h"
#include "game/weapons/effects/trip.h"
#include "tests/support/two_fighters.h"

namespace game {
namespace {

// Puts a blue and a red fighter on the ground, four units apart, and lets each test hand an effect
// a made-up touch from one of red's parts. Calling the contact handlers directly fixes the exact
// step of a touch, with no need for bodies to meet. Steps then advances the physics steps that the
// blast, field and banana count, while the stun test runs whole frames because its duration is
// checked in seconds.
class WeaponEffects : public testing::TwoFighters {
 protected:
  WeaponEffects() {
    Ground();
    blue = Spawn("fighter_blue.json", {-2, 0});
    red = Spawn("fighter_red.json", {2, 0});
    world.Frame(0.f);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.FixedStep();
  }
  // A touch from one of the red fighter's parts.
  rd::Collision TouchBy(const char* part) const {
    rd::Collision c;
    c.other = red->FindDeep(part);
    c.otherLayer = c.other->layer();
    c.otherTag = c.other->tag;
    return c;
  }
  template <class T>
  T& Effect(const char* name, int layer) {
    // The layer is set before the component is added, so the effect finds its side in place from
    // the start. The world owns the object; the reference is good until it is destroyed.
    rd::GameObject* o = world.CreateObject(name);
    o->SetLayer(layer);
    return *o->AddComponent<T>();
  }
  int CollidersOn(rd::GameObject& root) const {
    int on = 0;
    for (rd::Collider* c : root.GetComponentsInChildren<rd::Collider>(true)) on += c->enabled();
    return on;
  }
  rd::GameObject *blue = nullptr, *red = nullptr;
};

TEST_F(WeaponEffects, TheBlastGrowsPausesAtItsFirstTouchAndStartsOverEachTimeItIsShown) {
  rd::GameObject* o = world.CreateObject("Blast");
  auto* circle = o->AddComponent<rd::CircleCollider>();
  circle->SetTrigger(true);
  auto* blast = o->AddComponent<GrowingBlast>();
  blast->tailleMax = 6;
  world.Frame(0.f);
  // The second round repeats the same table on the same object, so anything left over from the
  // first, such as its size or the disabled collider, would show up at step 1.
  for (int use = 0; use < 2; ++use) {
    o->SetActive(false);
    o->SetActive(true);
    struct Row {
      int after;  // steps since shown
      float scale;
      bool collider;
    };
    int done = 0;
    // The blast grows by 1 a step. Touched after step 3, it stays at 3 through step 202, which is
    // 199 steps, then grows again from step 203 and stops at 6 on step 205. Its collider stays off
    // for the rest of that showing.
    for (Row row : {Row{1, 1, true}, Row{3, 3, true}, Row{4, 3, false}, Row{202, 3, false}, Row{203, 4, false},
                    Row{205, 6, false}, Row{210, 6, false}}) {
      if (done == 3) blast->OnTriggerEnter(TouchBy("Corps"));  // the first touch, after step 3
      Steps(row.after - done);
      done = row.after;
      EXPECT_FLOAT_EQ(o->transform.localScale().x, row.scale) << "use " << use << ", step " << row.after;
      EXPECT_EQ(circle->enabled(), row.collider) << "use " << use << ", step " << row.after;
    }
    // The flag records that a touch happened and remains set even after growth has resumed.
    EXPECT_TRUE(blast->STOP);
  }
}

TEST_F(WeaponEffects, TheBlastIgnoresWhatIsNotAFighter) {
  auto& blast = Effect<GrowingBlast>("Blast", 0);
  rd::Collision ground;
  ground.otherLayer = LayerNumber(Layer::Ground);
  blast.OnTriggerEnter(ground);
  blast.OnCollisionEnter(ground);
  EXPECT_FALSE(blast.STOP);
  // The solid contact must be tried first: the trigger touch sets STOP, after which the other
  // check could no longer show anything.
  rd::Collision ghost;
  ghost.otherLayer = LayerNumber(Layer::Ghost);
  blast.OnCollisionEnter(ghost);
  EXPECT_FALSE(blast.STOP) << "a ghost passes through solid blasts";
  blast.OnTriggerEnter(ghost);
  EXPECT_TRUE(blast.STOP) << "but is caught by a trigger one";
}

TEST_F(WeaponEffects, TheElectricFieldGivesEverythingBackWhenItGoesAtAnyStep) {
  auto& field = Effect<ElectricField>("Electric", LayerNumber(Layer::BlueWeapon));
  rd::RigidBody* pinned = red->FindDeep("Tete (3)")->GetComponent<rd::RigidBody>();
  // A constraint different from the one the field imposes, so that giving back the body's own
  // value can be told apart from leaving the field's in place.
  pinned->SetConstraints(rd::kFreezePosition);
  const int on = CollidersOn(*red);
  for (int goneAt : {0, 1, 5, 60}) {
    field.gameObject().SetActive(true);
    field.OnTriggerEnter(TouchBy("Corps"));
    // By now the colliders are off and the constraints changed. Saving that state as if it were
    // the original would make the checks after the field goes fail.
    field.OnTriggerEnter(TouchBy("Bras"));  // struck twice before it goes
    EXPECT_EQ(CollidersOn(*red), 0) << goneAt;
    EXPECT_EQ(pinned->constraints(), rd::kFreezeRotation) << goneAt;
    Steps(goneAt);
    field.gameObject().SetActive(false);
    EXPECT_EQ(CollidersOn(*red), on) << "gone after " << goneAt << " steps";
    EXPECT_EQ(pinned->constraints(), rd::kFreezePosition) << "gone after " << goneAt << " steps";
  }
  EXPECT_GT(CollidersOn(*blue), 0) << "the other fighter is never touched";
}

TEST_F(WeaponEffects, TheBananaSpinsTheWeakPointsFor39StepsThenLetsThemStand) {
  auto& banana = Effect<Trip>("Banana", 0);
  world.Frame(0.f);
  banana.OnCollisionEnter(TouchBy("Jambe G"));
  ASSERT_TRUE(banana.Etat);
  // Held in a local so that the drag can still be checked after the slip ends, whatever the
  // banana's own reference holds by then.
  rd::RigidBody* weak = banana.Corps1.get();
  ASSERT_NE(weak, nullptr);
  EXPECT_EQ(weak->gameObject().tag, "pointfaible");
  if (rd::RigidBody* last = banana.Corps2.get()) {
    EXPECT_EQ(last->gameObject().tag, "pointfaible");
  }
  EXPECT_FLOAT_EQ(weak->drag(), Trip::kSlipDrag);
  // The weak point may have no Balance, so the checks on it are conditional here and at the end.
  auto* balance = weak->gameObject().GetComponent<Balance>();
  if (balance) {
    EXPECT_FALSE(balance->enabled());
  }
  banana.OnCollisionEnter(TouchBy("Corps"));  // a second touch while slipping changes nothing
  EXPECT_EQ(banana.Corps1.get(), weak);
  // 38 steps leave the banana one short of its end; the next one hides it and restores the drag
  // and balance.
  Steps(38);
  EXPECT_TRUE(banana.gameObject().activeSelf());
  Steps(1);
  EXPECT_FALSE(banana.gameObject().activeSelf());
  EXPECT_FALSE(banana.Etat);
  EXPECT_FLOAT_EQ(weak->drag(), 0);
  if (balance) {
    EXPECT_TRUE(balance->enabled());
  }
}

TEST_F(WeaponEffects, ABananaHiddenEarlyLetsTheFighterStandAtOnce) {
  auto& banana = Effect<Trip>("Banana", 0);
  world.Frame(0.f);
  // The touch arrives through the trigger handler here and through the collision handler in the
  // previous test, so both ways in are covered.
  banana.OnTriggerEnter(TouchBy("Corps"));
  rd::RigidBody* weak = banana.Corps1.get();
  ASSERT_NE(weak, nullptr);
  Steps(5);
  // Only 5 of the 39 steps have run, so the drag must be restored by the hiding itself and not by
  // the step count.
  banana.gameObject().SetActive(false);
  EXPECT_FLOAT_EQ(weak->drag(), 0);
}

TEST_F(WeaponEffects, TheStunHoldsTheOtherSideFromTurningForASecondAndAHalf) {
  struct Row {
    int ownLayer;
    const char* touched;
    bool stuns;
  };
  for (Row row : {Row{LayerNumber(Layer::BlueWeapon), "red", true}, Row{LayerNumber(Layer::RedWeapon), "red", false},
                  Row{LayerNumber(Layer::BlueFighter), "red", false}}) {
    auto& stun = Effect<Stun>("Stun", row.ownLayer);
    world.Frame(0.f);
    stun.OnTriggerEnter(TouchBy("Corps"));
    EXPECT_EQ(stun.Eletric, row.stuns) << row.ownLayer;
    // Each row gets a fresh stun, and the empty frame after the removal lets it go before the next
    // row touches the same fighter.
    world.Destroy(&stun.gameObject());
    world.Frame(0.f);
  }
  auto& stun = Effect<Stun>("Stun", LayerNumber(Layer::BlueWeapon));
  world.Frame(0.f);
  rd::RigidBody* torso = red->FindDeep("Corps")->GetComponent<rd::RigidBody>();
  rd::RigidBody* pinned = red->FindDeep("Tete (3)")->GetComponent<rd::RigidBody>();
  pinned->SetConstraints(rd::kFreezePosition);
  stun.OnTriggerEnter(TouchBy("Corps"));
  EXPECT_TRUE(torso->freezeRotation());
  // 50 frames make 1.0 s, the next 24 reach 1.48 s with the torso still held, and the last 2 pass
  // 1.5 s at 1.52 s. Had the second touch restarted the time, the hold would last until 2.5 s.
  for (int i = 0; i < 50; ++i) world.Frame(0.02f);
  stun.OnTriggerEnter(TouchBy("Bras"));  // ignored: the first stun still runs and keeps its time
  for (int i = 0; i < 24; ++i) world.Frame(0.02f);
  EXPECT_TRUE(torso->freezeRotation()) << "held until 1.5 s";
  for (int i = 0; i < 2; ++i) world.Frame(0.02f);
  EXPECT_FALSE(torso->freezeRotation());
  EXPECT_FALSE(stun.Eletric);
  EXPECT_EQ(pinned->constraints(), rd::kFreezePosition) << "a body pinned in place stays pinned";
}

}  // namespace
}  // namespace game
