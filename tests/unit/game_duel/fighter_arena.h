/*
 * Builds a physics world with one fighter loaded from JSON, then lets a test push stick input and
 * read how the torso responded. The constructor connects the sticks to the fighter's controller.
 * Hold then feeds the input, advances the world and adds to the shared counts, which ResetCounts
 * restarts so that a settling phase stays out of the measurement. The public pointers refer to
 * things inside the world, so they must not outlive the arena.
 */
#pragma once
// A headless practice ground for one fighter from its prefab: a long floor tagged "sol", a step,
// a stick the test drives, and measurements of the torso.
#include "engine/core/assets_dir.h"
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "game/duel/joystick.h"
#include "game/duel/player_direction.h"

namespace game::testing {

class FighterArena {
 public:
  explicit FighterArena(const std::string& prefab = "fighter_blue.json", rd::Vec2 spawn = {0, 0}) {
    std::string error;
    auto layers = rd::LayerMatrix::Load(rd::AssetsPath("physics/layers.json"), &error);
    EXPECT_TRUE(layers) << error;
    // A failed load is reported above but still gets a default matrix, so the physics world exists
    // either way.
    rd::PhysicsWorld::Install(world, layers ? *layers : rd::LayerMatrix());
    // Centre -0.5 with height 1 puts the floor's surface at y 0, running from x -200 to 200.
    Block("Sol", {0, -0.5f}, {400, 1});
    std::vector<std::string> errors;
    auto loaded = library_.Load(prefab, &errors);
    for (auto& e : errors) ADD_FAILURE() << e;
    // Leaves fighter, controller and torso null, and Hold dereferences the last two, so a test has
    // to check one of them before stepping.
    if (!loaded) return;
    rd::GameObject* ui = world.CreateObject("Sticks");
    left = ui->AddComponent<LeftJoystick>();
    right = ui->AddComponent<RightJoystick>();
    fighter = rd::Instantiate(world, *loaded, spawn, 0);
    rd::GameObject* bout = fighter->FindDeep("bout") ? fighter->FindDeep("bout") : fighter->FindDeep("bout2");
    controller = bout->GetComponent<PlayerDirection>();
    controller->leftJoystick.Reset(left);
    controller->rightJoystick.Reset(right);
    torso = fighter->FindDeep("Corps")->GetComponent<rd::RigidBody>();
  }

  rd::GameObject* Block(const std::string& name, rd::Vec2 centre, rd::Vec2 size) {
    rd::GameObject* block = world.CreateObject(name);
    block->tag = "sol";
    block->SetLayer(10);
    block->transform.SetPosition(centre);
    block->AddComponent<rd::BoxCollider>()->SetSize(size);
    return block;
  }

  // Runs steps with the fighter's stick held at input (the keyboard path: a full tilt is 1).
  void Hold(rd::Vec2 input, int steps) {
    for (int i = 0; i < steps; ++i) {
      // The stick is looked up anew on each step, and the input is set before the frame so that
      // this frame already uses it.
      if (Joystick* stick = controller->steeringStick()) stick->SetDeviceInput(input);
      world.Frame(0.02f);
      ++stepsRun;
      // The absolute value makes a lean to either side count alike.
      float tilt = std::fabs(rd::WrapDegrees(torso->rotation()));
      if (tilt <= 45) ++uprightSteps;
      maxTorsoY = std::max(maxTorsoY, torso->position().y);
      minTorsoY = std::min(minTorsoY, torso->position().y);
    }
  }
  void ResetCounts() {
    stepsRun = uprightSteps = 0;
    // Both extremes restart from the present height, not from the field defaults, so they are
    // valid even before the next step.
    maxTorsoY = minTorsoY = torso->position().y;
  }
  float Tilt() const { return std::fabs(rd::WrapDegrees(torso->rotation())); }

  rd::World world;
  LeftJoystick* left = nullptr;
  RightJoystick* right = nullptr;
  rd::GameObject* fighter = nullptr;
  PlayerDirection* controller = nullptr;
  rd::RigidBody* torso = nullptr;
  int stepsRun = 0, uprightSteps = 0;
  float maxTorsoY = -1e9f, minTorsoY = 1e9f;

 private:
  rd::PrefabLibrary library_{rd::AssetsPath("prefabs")};
};

}  // namespace game::testing
