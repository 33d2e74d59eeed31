// Boundary zones: which side a body reaching a zone hands the round to, and that the round is
// decided once however many bodies and zones fire.
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "engine/physics/box_collider.h"
#include "game/arenas/terrain_piece.h"
#include "game/duel/arena_bounds.h"
#include "game/duel/boundary_zone.h"
#include "game/duel/round_guard.h"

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
    RoundSide winner;
  } cases[] = {
      {"Bras", 11, red, RoundSide::kLeft},
      {"Bras", 8, blue, RoundSide::kRight},
      {"Slice Teleportation", 11, nullptr, RoundSide::kNone},
      {"Slice Teleportation", 8, nullptr, RoundSide::kNone},
      {"Boot1", 9, blue, RoundSide::kRight},    // a blue boot loses for blue
      {"Boot22", 12, red, RoundSide::kLeft},    // a red boot loses for red
      {"Boot1", 18, blue, RoundSide::kNone},
      {"Boot2", 19, red, RoundSide::kNone},
      {"Sword1", 9, blue, RoundSide::kNone},    // a dropped weapon decides nothing
      {"Corps", 20, blue, RoundSide::kRight},   // a ghost counts by its root, in every zone
      {"Corps", 20, red, RoundSide::kLeft},
      {"Dessin", 20, nullptr, RoundSide::kNone},  // a ghosted thing of nobody's
      {"Rocher", 10, nullptr, RoundSide::kNone},
  };
  for (const Case& c : cases) {
    rd::GameObject* body = world.CreateObject(c.name, c.parent);
    body->SetLayer(c.layer);
    EXPECT_EQ(WinnerForZoneContact(*body), c.winner) << c.name << " on layer " << c.layer;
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

// The kill plane: a fighter below the arena loses its round whatever its layers or colliders, and
// only while the round is played; with or without a zone in the scene.
TEST_F(CombatTest, AFighterBelowTheArenaLosesWhateverItsLayersOrColliders) {
  struct Row {
    const char* name;
    bool zone;
    bool ghosted, collidersOff;
  };
  for (Row row : {Row{"plain, with zones", true, false, false}, Row{"ghosted, with zones", true, true, false},
                  Row{"colliders off, no zone", false, false, true}, Row{"ghost without colliders", false, true, true}}) {
    SCOPED_TRACE(row.name);
    manager->gameState = GameState::Playing;
    manager->playerBo = 0;
    config->LeftVictory = config->RightVictory = 0;
    BoundaryZone* zone = row.zone ? world.CreateObject("Limite bas")->AddComponent<BoundaryZone>() : nullptr;
    RoundGuard* guard = world.CreateObject("RoundGuard")->AddComponent<RoundGuard>();
    rd::GameObject* head = redPart;  // the fixture's "Tete (3)", on a fighter of its own
    rd::RigidBody* headBody = redPartBody;
    head->SetParent(world.CreateObject("Perso 2"));
    head->SetLayer(11);
    headBody->SetConstraints(rd::kFreezeNone);
    auto* collider = head->GetComponent<rd::BoxCollider>();
    if (!collider) collider = head->AddComponent<rd::BoxCollider>();
    collider->SetEnabled(true);
    world.Frame(0.f);
    if (row.ghosted) head->SetLayer(20);
    if (row.collidersOff) collider->SetEnabled(false);
    headBody->SetPosition({0, guard->lowerBound - 1});
    manager->gameState = GameState::CountDown;
    world.FixedStep();
    EXPECT_EQ(config->LeftVictory, 0) << "not while the round is not played";
    manager->gameState = GameState::Playing;
    world.FixedStep();
    world.FixedStep();
    EXPECT_EQ(config->LeftVictory, 1) << "decided once";
    EXPECT_EQ(config->RightVictory, 0);
    EXPECT_EQ(manager->playerBo, 1);
    EXPECT_EQ(headBody->constraints(), rd::kFreezeAll);
    if (zone) {
      EXPECT_TRUE(zone->STOP);
    }
    rd::GameObject* red = head->parent();
    head->SetParent(nullptr);
    for (rd::GameObject* o : {red, &guard->gameObject()}) world.Destroy(o);
    if (zone) world.Destroy(&zone->gameObject());
    world.Frame(0.f);
  }
}

// A ghosted fighter falling into any zone, bomb flag or not, loses the round.
TEST_F(CombatTest, AGhostFallingThroughAZoneLosesTheRound) {
  BoundaryZone* zone = world.CreateObject("Limite bas")->AddComponent<BoundaryZone>();
  zone->gameObject().AddComponent<rd::BoxCollider>()->SetSize({40, 2});
  zone->transform().SetPosition({0, -10});
  ASSERT_FALSE(zone->Bomb);
  rd::GameObject* blue = world.CreateObject("Perso");
  rd::GameObject* torso = world.CreateObject("Corps", blue);
  torso->SetLayer(20);
  torso->AddComponent<rd::RigidBody>();
  torso->AddComponent<rd::BoxCollider>();
  torso->transform.SetPosition({0, -5});
  world.Frame(0.f);
  for (int step = 0; step < 100 && config->RightVictory == 0; ++step) world.FixedStep();
  EXPECT_EQ(config->RightVictory, 1);
  EXPECT_EQ(manager->enemyBo, 1);
}

// A fighter left with every collider off (an effect that never brought them back) gets them
// back after a few seconds; one with a collider still on is left as it is.
TEST_F(CombatTest, CollidersAllOffForTooLongAreRestored) {
  RoundGuard* guard = world.CreateObject("RoundGuard")->AddComponent<RoundGuard>();
  rd::GameObject* blue = world.CreateObject("Perso");
  std::vector<rd::Collider*> parts;
  for (const char* name : {"Corps", "Bras", "Tete"}) {
    rd::GameObject* part = world.CreateObject(name, blue);
    part->AddComponent<rd::RigidBody>()->SetConstraints(rd::kFreezeAll);
    parts.push_back(part->AddComponent<rd::BoxCollider>());
  }
  world.Frame(0.f);
  parts[0]->SetEnabled(false);
  parts[1]->SetEnabled(false);
  Steps(guard->restoreAfterSteps + 5);
  EXPECT_FALSE(parts[0]->enabled()) << "one still on: not stuck";
  parts[2]->SetEnabled(false);
  Steps(guard->restoreAfterSteps);
  for (rd::Collider* c : parts) EXPECT_FALSE(c->enabled()) << "a short switch-off is the weapon's business";
  Steps(2);
  for (rd::Collider* c : parts) EXPECT_TRUE(c->enabled());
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
  RoundGuard* guard = world.CreateObject("RoundGuard")->AddComponent<RoundGuard>();
  redPart->SetParent(world.CreateObject("Perso 2"));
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
  EXPECT_GT(-6.5f, guard->lowerBound) << "called well above the old floor";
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
