/*
 * Builds the world that the weapon tests derive from, with physics installed before any object is
 * created. The constructor makes only the manager and the bars; a derived fixture adds fighters
 * with Spawn and, if it needs a floor, calls Ground. Load problems are reported as test failures
 * rather than stopping the setup.
 */
#pragma once
// Both fighters standing in a physics world with the real layer settings, their two bars, and a
// global manager in a played round: what a weapon in hand needs to hit someone.
#include "engine/core/assets_dir.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"
#include "game/core/manager.h"
#include "game/duel/barre.h"

namespace game::testing {

class TwoFighters : public ::testing::Test {
 protected:
  TwoFighters() {
    std::string error;
    auto layers = rd::LayerMatrix::Load(rd::AssetsPath("physics/layers.json"), &error);
    EXPECT_TRUE(layers) << error;
    rd::PhysicsWorld::Install(world, layers ? *layers : rd::LayerMatrix());
    // The database and hooks are static, so what an earlier test left in them would otherwise
    // reach this one.
    Manager::database.reset();
    Manager::hooks = {};
    manager = world.CreateObject("Manager")->AddComponent<Manager>();
    manager->gameState = GameState::Playing;
    blueBar = world.CreateObject("Barre gauche")->AddComponent<barre>();
    redBar = world.CreateObject("Barre droite")->AddComponent<barre>();
    redBar->playerOne = true;
  }
  ~TwoFighters() override { Manager::hooks = {}; }

  rd::GameObject* Spawn(const std::string& file, rd::Vec2 at) {
    std::vector<std::string> errors;
    auto prefab = rd::PrefabLibrary::Default().Load(file, &errors);
    for (auto& e : errors) ADD_FAILURE() << e;
    // Null when the prefab did not load, so callers must expect it.
    return prefab ? rd::Instantiate(world, *prefab, at, 0) : nullptr;
  }

  void Ground() {
    rd::GameObject* ground = world.CreateObject("Sol");
    ground->tag = "sol";
    ground->SetLayer(10);
    // Centred half a unit down with a height of 1, the floor has its top at y = 0.
    ground->transform.SetPosition({0, -0.5f});
    ground->AddComponent<rd::BoxCollider>()->SetSize({100, 1});
  }

  rd::World world;
  Manager* manager = nullptr;
  barre *blueBar = nullptr, *redBar = nullptr;
};

}  // namespace game::testing
