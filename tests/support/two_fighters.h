#pragma once
// Both fighters standing in a physics world with the real layer settings, their two bars, and a
// global manager in a played round: what a weapon in hand needs to hit someone.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "game/core/manager.h"
#include "game/duel/fighter_health_bar.h"
#include "tests/support/fight_world.h"

namespace game::testing {

class TwoFighters : public ::testing::Test {
 protected:
  TwoFighters() {
    InstallFightWorld(world);
    Manager::database.reset();
    Manager::hooks = {};
    manager = world.CreateObject("Manager")->AddComponent<Manager>();
    manager->gameState = GameState::Playing;
    blueBar = world.CreateObject("Barre gauche")->AddComponent<FighterHealthBar>();
    redBar = world.CreateObject("Barre droite")->AddComponent<FighterHealthBar>();
    redBar->playerOne = true;
  }
  ~TwoFighters() override { Manager::hooks = {}; }

  rd::GameObject* Spawn(const std::string& file, rd::Vec2 at) {
    return SpawnPrefab(world, rd::PrefabLibrary::Default(), file, at);
  }

  void Ground() { AddGround(world, "Sol", {0, -0.5f}, {100, 1}); }

  rd::World world;
  Manager* manager = nullptr;
  FighterHealthBar *blueBar = nullptr, *redBar = nullptr;
};

}  // namespace game::testing
