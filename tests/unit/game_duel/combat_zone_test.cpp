// Boundary zones: which side a body reaching a zone hands the round to, and that the round is
// decided once however many bodies and zones fire.
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "engine/physics/box_collider.h"
#include "game/arenas/terrain_piece.h"
#include "game/duel/arena_bounds.h"
#include "game/duel/boundary_zone.h"

namespace game {
namespace {

using testing::CombatTest;

TEST_F(CombatTest, AZoneGivesTheRoundToTheSideThatDidNotFallIn) {
  rd::GameObject* blue = world.CreateObject("Perso");
  rd::GameObject* red = world.CreateObject("Perso 2");
  struct Case {
    const char* name;
    int layer;
    rd::GameObject* parent;
    bool bomb;
    RoundSide winner;
  } cases[] = {
      {"Bras", 11, red, false, RoundSide::kLeft},
      {"Bras", 8, blue, false, RoundSide::kRight},
      {"Slice Teleportation", 11, nullptr, false, RoundSide::kNone},
      {"Slice Teleportation", 8, nullptr, false, RoundSide::kNone},
      {"Boot1", 9, blue, false, RoundSide::kRight},    // a blue boot loses for blue
      {"Boot22", 12, red, false, RoundSide::kLeft},    // a red boot loses for red
      {"Boot1", 18, blue, false, RoundSide::kNone},
      {"Boot2", 19, red, false, RoundSide::kNone},
      {"Sword1", 9, blue, false, RoundSide::kNone},    // a dropped weapon decides nothing
      {"Corps", 20, blue, false, RoundSide::kNone},
      {"Corps", 20, blue, true, RoundSide::kRight},
      {"Corps", 20, red, true, RoundSide::kLeft},
      {"Rocher", 10, nullptr, true, RoundSide::kNone},
  };
  for (const Case& c : cases) {
    rd::GameObject* body = world.CreateObject(c.name, c.parent);
    body->SetLayer(c.layer);
    EXPECT_EQ(WinnerForZoneContact(*body, c.bomb), c.winner) << c.name << " on layer " << c.layer;
  }
}

TEST_F(CombatTest, TheFirstBodyInAZoneDecidesTheRoundAndSwitchesEveryZoneOff) {
  auto makeZone = [this](const char* name) {
    rd::GameObject* o = world.CreateObject(name);
    o->AddComponent<rd::BoxCollider>();
    return o->AddComponent<BoundaryZone>();
  };
  BoundaryZone* bottom = makeZone("Limite bas");
  BoundaryZone* left = makeZone("Limite gauche");
  rd::GameObject* head = world.CreateObject("Tete");
  auto* headBody = head->AddComponent<rd::RigidBody>();
  world.Frame(0.f);
  rd::GameObject* redLeg = world.CreateObject("Jambe");
  redLeg->SetLayer(11);
  rd::GameObject* blueLeg = world.CreateObject("Jambe");
  blueLeg->SetLayer(8);

  bottom->Touch(*redLeg);
  bottom->Touch(*blueLeg);
  left->Touch(*blueLeg);  // its collider is off, but a contact already under way still arrives

  EXPECT_TRUE(bottom->STOP);
  EXPECT_EQ(bottom->timeToReset, 200);
  EXPECT_EQ(manager->playerBo, 1);
  EXPECT_EQ(manager->enemyBo, 0);
  EXPECT_EQ(config->roundsPlayed, 2);  // the configuration counts every zone that fired
  EXPECT_EQ(config->LeftVictory, 1);
  EXPECT_EQ(config->RightVictory, 1);
  EXPECT_EQ(headBody->constraints(), rd::kFreezeAll);
  for (BoundaryZone* zone : {bottom, left})
    EXPECT_FALSE(zone->gameObject().GetComponent<rd::BoxCollider>()->enabled());
}

TEST_F(CombatTest, AHeadBelowTheArenasFloorEndsTheRoundOnceEvenWithoutAZoneContact) {
  BoundaryZone* zones[] = {world.CreateObject("Limite bas")->AddComponent<BoundaryZone>(),
                      world.CreateObject("Limite gauche")->AddComponent<BoundaryZone>()};
  auto* blueHead = world.CreateObject("Tete")->AddComponent<rd::RigidBody>();
  rd::RigidBody* redHead = redPartBody;  // the fixture's "Tete (3)"
  blueHead->SetGravityScale(0);
  world.Frame(0.f);
  redHead->gameObject().SetLayer(20);  // ghosted: no zone feels it
  redHead->SetPosition({0, zones[0]->lowerBound - 1});
  manager->gameState = GameState::CountDown;
  world.FixedStep();
  EXPECT_EQ(config->LeftVictory, 0);    // not while the round is not played
  manager->gameState = GameState::Playing;
  world.FixedStep();
  world.FixedStep();
  EXPECT_EQ(config->LeftVictory, 1);
  EXPECT_EQ(config->RightVictory, 0);
  EXPECT_EQ(manager->playerBo, 1);
  EXPECT_EQ(redHead->constraints(), rd::kFreezeAll);
}

// The arena's extent is that of its ground and terrain pieces, whatever else the scene holds.
TEST_F(CombatTest, TheArenaIsMeasuredFromItsGroundAndTerrainPieces) {
  EXPECT_FALSE(MeasureArena(world)) << "no arena, no bounds";
  auto piece = [this](const char* name, int layer, rd::Vec2 at, rd::Vec2 size) {
    rd::GameObject* o = world.CreateObject(name);
    o->SetLayer(layer);
    o->transform.SetPosition(at);
    o->AddComponent<TerrainPiece>()->size = size;
  };
  piece("Ground 1", 10, {0, -2}, {20, 4});     // x -10..10, y -4..0
  piece("Ledge", 16, {14, -7}, {4, 2});        // x 12..16, y -8..-6
  piece("Cloud", 0, {0, -30}, {4, 2});         // scenery: not ground
  std::optional<ArenaBounds> arena = MeasureArena(world);
  ASSERT_TRUE(arena);
  EXPECT_FLOAT_EQ(arena->left, -10);
  EXPECT_FLOAT_EQ(arena->right, 16);
  EXPECT_FLOAT_EQ(arena->bottom, -8);
  EXPECT_FLOAT_EQ(arena->floor, -6) << "the top of the lowest piece";
  EXPECT_FLOAT_EQ(arena->top, 0);
  struct Case {
    rd::Vec2 head;
    bool out;
    rd::Vec2 followed;
  } cases[] = {
      {{0, 3}, false, {0, 3}},
      {{14, -9.9f}, false, {14, -6}},   // under the lowest piece, within the margin
      {{14, -10.1f}, true, {14, -6}},
      {{-30, -2}, false, {-10, -2}},    // off to the side: the zones at the sides decide that
  };
  for (const Case& c : cases) {
    EXPECT_EQ(arena->FallenOut(c.head), c.out) << c.head.x << "," << c.head.y;
    EXPECT_EQ(arena->Clamp(c.head).x, c.followed.x);
    EXPECT_EQ(arena->Clamp(c.head).y, c.followed.y);
  }
}

// A fighter falling off is out once its head is clearly below the lowest ground, long before its
// body would reach the zone far below.
TEST_F(CombatTest, AFallIsCalledJustBelowTheLowestGround) {
  rd::GameObject* ground = world.CreateObject("Ground 1");
  ground->SetLayer(10);
  ground->transform.SetPosition({0, -2});
  ground->AddComponent<TerrainPiece>()->size = {20, 4};
  BoundaryZone* zone = world.CreateObject("Limite bas")->AddComponent<BoundaryZone>();
  auto* blueHead = world.CreateObject("Tete")->AddComponent<rd::RigidBody>();
  blueHead->SetGravityScale(0);
  redPartBody->SetPosition({12, -5.5f});  // beside the ground, within the margin under it
  world.Frame(0.f);
  world.FixedStep();
  EXPECT_EQ(config->LeftVictory, 0);
  redPartBody->SetPosition({12, -6.5f});
  world.FixedStep();
  EXPECT_EQ(config->LeftVictory, 1);
  EXPECT_EQ(manager->playerBo, 1);
  EXPECT_TRUE(zone->STOP);
  EXPECT_GT(-6.5f, zone->lowerBound) << "called well above the old floor";
}

TEST_F(CombatTest, CurtainsHide160StepsAfterTheRoundEnd) {
  rd::GameObject* curtain = world.CreateObject("Transition");
  config->transitionCurtains.push_back(curtain);
  BoundaryZone* zone = world.CreateObject("Limite droite")->AddComponent<BoundaryZone>();
  rd::GameObject* redLeg = world.CreateObject("Jambe");
  redLeg->SetLayer(11);
  zone->Touch(*redLeg);
  Steps(159);
  EXPECT_TRUE(curtain->activeSelf());
  world.FixedStep();
  EXPECT_FALSE(curtain->activeSelf());
}

}  // namespace
}  // namespace game
