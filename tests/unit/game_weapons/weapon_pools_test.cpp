// The hand-out's clean-up of the fight scene: each side keeps only its own weapon's pool, marked
// scene objects go by their weapon and side, and a pool fires its first hidden shot.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "game/duel/collision_weapon.h"
#include "game/core/layer.h"
#include "game/core/weapon_catalogue.h"
#include "game/duel/game_manager.h"
#include "game/weapons/erasable.h"
#include "game/weapons/projectile_pool.h"
#include "game/weapons/weapon_hand_out.h"
#include "tests/support/case_names.h"
#include "tests/support/two_fighters.h"

namespace game {
namespace {

using testing::TwoFighters;

// A fight scene before the hand-out has run: both fighters and all four pools exist, so each test
// sees what Start removes, keeps or builds.
class HandOut : public TwoFighters {
 protected:
  HandOut() {
    Spawn("fighter_blue.json", {-2, 0});
    Spawn("fighter_red.json", {2, 0});
    config = world.CreateObject("GameManager")->AddComponent<GameManager>();
    for (const char* name : {"FlecheBLeu", "FlecheRouge", "BombBleu", "BombRouge"}) {
      rd::GameObject* pool = world.CreateObject(name);
      // Two shots a pool are enough to tell the first free one from the next and to run the pool
      // dry. They start hidden because a hidden shot is what counts as ready to fire.
      for (int i = 0; i < 2; ++i) {
        rd::GameObject* shot = world.CreateObject(std::string(name) + " shot", pool);
        shot->tag = "arme";
        shot->AddComponent<rd::RigidBody>()->SetGravityScale(0);
        shot->AddComponent<CollisionWeapon>();
        shot->SetActive(false);
      }
    }
  }

  // The numbers must be in the configuration before the hand-out is created and the frame runs,
  // since the hand-out picks its weapons from them. Everything a test checks afterwards is the
  // result of that one frame.
  void Start(int blue, int red) {
    config->weaponB = blue;
    config->weaponR = red;
    world.CreateObject("weaponChoose")->AddComponent<WeaponHandOut>();
    world.Frame(0);
  }
  // The search includes hidden objects, so false means the object is gone and not merely switched
  // off.
  bool Exists(const char* name) { return world.Find(name, true) != nullptr; }

  GameManager* config = nullptr;
};

// The two weapon numbers handed out, then which of the four pools must survive. A pool has to
// match both the weapon and the side.
struct PoolRow {
  const char* name;
  int blue, red;
  bool blueArrows, redArrows, blueBombs, redBombs;
};

class PoolsBySide : public HandOut, public ::testing::WithParamInterface<PoolRow> {};

TEST_P(PoolsBySide, EachSideKeepsOnlyItsOwnPool) {
  const PoolRow& row = GetParam();
  Start(row.blue, row.red);
  EXPECT_EQ(Exists("FlecheBLeu"), row.blueArrows);
  EXPECT_EQ(Exists("FlecheRouge"), row.redArrows);
  EXPECT_EQ(Exists("BombBleu"), row.blueBombs);
  EXPECT_EQ(Exists("BombRouge"), row.redBombs);
}

// Weapon 7 uses the arrows, 15 the bombs and 1 neither. With blue 15 and red 7, blue's bombs and
// red's arrows stay while the other two pools go, though both weapons are in play.
INSTANTIATE_TEST_SUITE_P(Weapons, PoolsBySide,
                         ::testing::Values(PoolRow{"BothBows", 7, 7, true, true, false, false},
                                           PoolRow{"OnlyBlueHasABow", 7, 1, true, false, false, false},
                                           PoolRow{"BlueBombsRedBow", 15, 7, false, true, true, false},
                                           PoolRow{"OnlyRedHasBombs", 1, 15, false, false, false, true},
                                           PoolRow{"NeitherHasAPool", 1, 1, false, false, false, false}),
                         rd::test_support::CaseName());

// The fixture's shots carry a bare CollisionWeapon, so the layer, side flags and target bar
// checked here were all set by the hand-out. Red's shot must point at blue's bar, the one that
// empties when blue is hit.
TEST_F(HandOut, AKeptPoolsShotsHitTheOtherSide) {
  Start(7, 7);
  rd::GameObject* red = FindPool(world, 7, false);
  ASSERT_TRUE(red);
  CollisionWeapon* hits = red->children().front()->GetComponent<CollisionWeapon>();
  EXPECT_EQ(red->children().front()->layer(), 12);
  EXPECT_TRUE(hits->RedObject && !hits->BlueObject && hits->AttackOnlyEnemy);
  EXPECT_EQ(hits->OtherPlayer.get(), blueBar);
}

TEST_F(HandOut, MarkedObjectsGoByTheirWeaponAndSideNotByBeingHidden) {
  struct Mark { const char* name; int weapon; const char* side; bool active; bool kept; };
  Mark marks[] = {{"Trail blue", 22, "blue", false, true},   // hidden but the blue side holds it
                  {"Trail red", 22, "red", true, false},     // shown, but red holds another weapon
                  {"Sparks", 19, "", false, true},           // either side: red holds it
                  {"Loose", 0, "", true, false}};
  for (const Mark& m : marks) {
    rd::GameObject* o = world.CreateObject(m.name);
    auto* marker = o->AddComponent<Erasable>();
    marker->weapon = m.weapon;
    marker->side = m.side;
    o->SetActive(m.active);
  }
  // Blue gets 22 and red 19. The blue trail matches and stays although hidden; the red trail goes
  // although shown, because red holds 19; the sparks stay through red's 19; the loose one goes, as
  // neither side holds 0.
  Start(22, 19);
  for (const Mark& m : marks) EXPECT_EQ(Exists(m.name), m.kept) << m.name;
}

// Hidden means free: firing activates the first inactive child, so with two shots the calls give
// child 0, child 1, then null. Callers must therefore handle a null shot.
TEST_F(HandOut, APoolFiresItsFirstHiddenShotUntilNoneIsLeft) {
  Start(7, 1);
  rd::GameObject* pool = FindPool(world, 7, true);
  ASSERT_TRUE(pool);
  rd::GameObject* first = FireFromPool(*pool, {1, 2}, 30, {5, 0});
  ASSERT_EQ(first, pool->children()[0]);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->transform.position(), (rd::Vec2{1, 2}));
  EXPECT_EQ(FireFromPool(*pool, {}, 0, {}), pool->children()[1]);
  EXPECT_EQ(FireFromPool(*pool, {}, 0, {}), nullptr) << "every shot is out: nothing is fired";
  first->SetActive(false);
  // The search starts from the front each time instead of continuing after the last shot fired, so
  // the first child is picked again as soon as it is hidden.
  EXPECT_EQ(TakeFreeShot(*pool), first) << "a shot that hid itself is ready again";
}

TEST_F(HandOut, BootsAreWornOnBothFeet) {
  Start(8, 8);
  struct Row { const char* boot; const char* foot; int layer; };
  // Boot1 and Boot11 are blue's pair on layer 9, Boot2 and Boot22 red's on layer 12. Both fighters
  // wear weapon 8, so a boot tied to the wrong fighter would also show.
  for (Row row : {Row{"Boot1", "Pied G", 9}, Row{"Boot11", "Pied D", 9}, Row{"Boot2", "Pied G", 12},
                  Row{"Boot22", "Pied D", 12}}) {
    rd::GameObject* boot = world.Find(row.boot, true);
    ASSERT_TRUE(boot) << row.boot;
    // The foot is looked up under the boot's own parent, because both fighters have feet with the
    // same names.
    rd::GameObject* foot = boot->parent()->FindDeep(row.foot);
    ASSERT_TRUE(foot);
    auto* hold = boot->GetComponent<rd::HingeJoint>();
    ASSERT_TRUE(hold) << row.boot;
    EXPECT_EQ(hold->connectedBody(), foot->GetComponent<rd::RigidBody>()) << row.boot;
    EXPECT_LT(rd::Distance(boot->transform.position(), foot->transform.position()), 0.15f) << row.boot;
    EXPECT_NEAR(boot->transform.rotation(), foot->transform.rotation(), 1) << row.boot << ": worn along the foot";
    EXPECT_EQ(boot->layer(), row.layer) << row.boot;
  }
}

// The second object of a two-hand pair is held by the other hand, on the side's layer, its hits
// aimed like the first's.
TEST_F(HandOut, TwoHandPairsHoldTheirSecondObjectInTheOtherHand) {
  // Each number is given to both sides at once, so one pass checks the blue and red second objects
  // that the catalogue row names.
  for (int number : {3, 5, 9, 11, 18, 24, 25, 27, 30, 35, 40}) {
    const WeaponSlots* row = WeaponCatalogue::Global().Find(number);
    ASSERT_TRUE(row);
    Start(number, number);
    for (bool blue : {true, false}) {
      rd::GameObject* second = world.Find(blue ? row->blueSecond : row->redSecond, true);
      ASSERT_TRUE(second) << row->stem << (blue ? " blue" : " red");
      EXPECT_TRUE(second->activeInHierarchy());
      rd::GameObject* otherHand = second->parent()->FindDeep("Main 2");
      auto* hold = second->GetComponent<rd::HingeJoint>();
      ASSERT_TRUE(hold && otherHand) << row->stem;
      EXPECT_EQ(hold->connectedBody(), otherHand->GetComponent<rd::RigidBody>()) << row->stem;
      EXPECT_EQ(second->layer(), LayerNumber(blue ? Layer::BlueWeapon : Layer::RedWeapon)) << row->stem;
      EXPECT_EQ(second->GetComponent<CollisionWeapon>()->BlueObject, blue) << row->stem;
    }
    WeaponHandOut* handOut = world.FindObjectOfType<WeaponHandOut>(true);
    // One world serves all the numbers, so the weapons just built must go before the next Start.
    // They are destroyed through the hand-out's references, hence before the hand-out itself, and
    // the frame then lets the removal take effect.
    for (auto* built : {&handOut->weapon1, &handOut->weapon1Second, &handOut->weapon2, &handOut->weapon2Second})
      if (built->get()) world.Destroy(built->get());
    world.Destroy(&handOut->gameObject());
    world.Frame(0);
  }
}

// A restarted shot lands where asked and is pushed in the world's frame, or in its own, whose
// forward is mirrored for the red side.
TEST_F(HandOut, ARestartedShotIsPushedInTheFrameAskedForOnEachSide) {
  // Both sides need weapon 7 here, as each row takes its shot from its side's arrow pool and a
  // removed pool would leave nothing to take.
  Start(7, 7);
  struct Row {
    const char* name;
    ImpulseFrame frame;
    bool blue;
    float rotation;
    rd::Vec2 push, velocity;
  };
  // In its own frame the push is mirrored for red and then turned with the shot. Turned 90
  // degrees, {4, 0} becomes {0, 4} for blue; for red it is first {-4, 0}, then {0, -4}. In the
  // world's frame neither the rotation nor the side matters.
  for (Row row : {Row{"world, blue", ImpulseFrame::kWorld, true, 90, {4, 0}, {1, 0}},
                  Row{"world, red", ImpulseFrame::kWorld, false, 90, {4, 0}, {1, 0}},
                  Row{"own, blue, level", ImpulseFrame::kOwn, true, 0, {4, 0}, {1, 0}},
                  Row{"own, red, level", ImpulseFrame::kOwn, false, 0, {4, 0}, {-1, 0}},
                  Row{"own, blue, turned up", ImpulseFrame::kOwn, true, 90, {4, 0}, {0, 1}},
                  Row{"own, red, turned up", ImpulseFrame::kOwn, false, 90, {4, 0}, {0, -1}}}) {
    rd::GameObject* shot = FindPool(world, 7, row.blue)->children()[0];
    shot->SetActive(true);
    // A restart must drop the old speed. If it were kept, this fall would bend the level pushes
    // downward and their direction would no longer match.
    shot->GetComponent<rd::RigidBody>()->SetVelocity({0, -30});  // still flying from before
    RestartShot(*shot, {3, 4}, row.rotation, row.push, row.frame, row.blue);
    EXPECT_TRUE(shot->activeSelf()) << row.name;
    EXPECT_EQ(shot->transform.position(), (rd::Vec2{3, 4})) << row.name;
    EXPECT_NEAR(shot->transform.rotation(), row.rotation, 1e-3) << row.name;
    // Only the direction is compared, since the speed an impulse gives also depends on the body's
    // mass.
    rd::Vec2 v = shot->GetComponent<rd::RigidBody>()->velocity().Normalized();
    EXPECT_NEAR(v.x, row.velocity.x, 1e-3) << row.name;
    EXPECT_NEAR(v.y, row.velocity.y, 1e-3) << row.name;
  }
}

}  // namespace
}  // namespace game
