#pragma once
// Two fighters reduced to what the damage code touches: a global manager in a played round, the
// match configuration, each side's bar, and a blue weapon body that contacts are handed to.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "game/core/manager.h"
#include "game/duel/fighter_health_bar.h"
#include "game/duel/collision_weapon.h"
#include "game/duel/game_manager.h"

namespace game::testing {

class CombatTest : public ::testing::Test {
 protected:
  CombatTest() {
    Manager::database.reset();
    Manager::hooks = {};
    manager = world.CreateObject("Manager")->AddComponent<Manager>();
    manager->gameState = GameState::Playing;
    manager->gameMode = GameMode::QuickPlay;
    config = world.CreateObject("GameManager")->AddComponent<GameManager>();
    blueBar = world.CreateObject("Barre gauche")->AddComponent<FighterHealthBar>();
    redBar = world.CreateObject("Barre droite")->AddComponent<FighterHealthBar>();
    redBar->playerOne = true;
    rd::GameObject* blade = world.CreateObject("Sword1");
    blade->tag = "arme";
    blade->SetLayer(9);
    bladeBody = blade->AddComponent<rd::RigidBody>();
    bladeBody->SetGravityScale(0);
    weapon = blade->AddComponent<CollisionWeapon>();
    weapon->BlueObject = true;
    weapon->DAMAGE = 0.3f;
    weapon->OtherPlayer.Reset(redBar);
    redPart = world.CreateObject("Tete (3)");
    redPart->SetLayer(11);
    redPartBody = redPart->AddComponent<rd::RigidBody>();
    redPartBody->SetGravityScale(0);
    redPart->transform.SetPosition({1, 0});
    world.Frame(0.f);
  }
  ~CombatTest() override {
    Manager::hooks = {};
  }

  // A contact of the weapon with the red part, as the physics reports it.
  rd::Collision Touch(const std::string& tag, int layer = 11) {
    rd::Collision c;
    c.other = redPart;
    c.otherTag = tag;
    c.otherLayer = layer;
    c.points[0].point = {1, 0};
    c.pointCount = 1;
    return c;
  }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.FixedStep();
  }

  rd::World world;
  Manager* manager = nullptr;
  GameManager* config = nullptr;
  FighterHealthBar *blueBar = nullptr, *redBar = nullptr;
  rd::RigidBody* bladeBody = nullptr;
  CollisionWeapon* weapon = nullptr;
  rd::GameObject* redPart = nullptr;
  rd::RigidBody* redPartBody = nullptr;
};

}  // namespace game::testing
