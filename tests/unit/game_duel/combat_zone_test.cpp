// Boundary zones: which side a body reaching a zone hands the round to, and that the round is
// decided once however many bodies and zones fire.
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "engine/physics/box_collider.h"
#include "game/duel/endgame.h"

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
    return o->AddComponent<endgame>();
  };
  endgame* bottom = makeZone("Limite bas");
  endgame* left = makeZone("Limite gauche");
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
  EXPECT_EQ(config->nombreParty, 2);  // the configuration counts every zone that fired
  EXPECT_EQ(config->GaucheVictory, 1);
  EXPECT_EQ(config->DroiteVictory, 1);
  EXPECT_EQ(headBody->constraints(), rd::kFreezeAll);
  for (endgame* zone : {bottom, left})
    EXPECT_FALSE(zone->gameObject().GetComponent<rd::BoxCollider>()->enabled());
}

TEST_F(CombatTest, AHeadBelowTheArenasFloorEndsTheRoundOnceEvenWithoutAZoneContact) {
  endgame* zones[] = {world.CreateObject("Limite bas")->AddComponent<endgame>(),
                      world.CreateObject("Limite gauche")->AddComponent<endgame>()};
  auto* blueHead = world.CreateObject("Tete")->AddComponent<rd::RigidBody>();
  rd::RigidBody* redHead = redPartBody;  // the fixture's "Tete (3)"
  blueHead->SetGravityScale(0);
  world.Frame(0.f);
  redHead->gameObject().SetLayer(20);  // ghosted: no zone feels it
  redHead->SetPosition({0, zones[0]->lowerBound - 1});
  manager->gameState = GameState::CountDown;
  world.FixedStep();
  EXPECT_EQ(config->GaucheVictory, 0);  // not while the round is not played
  manager->gameState = GameState::Playing;
  world.FixedStep();
  world.FixedStep();
  EXPECT_EQ(config->GaucheVictory, 1);
  EXPECT_EQ(config->DroiteVictory, 0);
  EXPECT_EQ(manager->playerBo, 1);
  EXPECT_EQ(redHead->constraints(), rd::kFreezeAll);
}

TEST_F(CombatTest, CurtainsHide160StepsAfterTheRoundEnd) {
  rd::GameObject* curtain = world.CreateObject("Transition");
  config->transitionCurtains.push_back(curtain);
  endgame* zone = world.CreateObject("Limite droite")->AddComponent<endgame>();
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
