#pragma once
// A headless practice ground for one fighter from its prefab: a long floor tagged "sol", a step,
// a stick the test drives, and measurements of the torso.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/assets_dir.h"
#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "game/duel/joystick.h"
#include "game/duel/player_direction.h"
#include "tests/support/fight_world.h"

namespace game::testing {

class FighterArena {
 public:
  explicit FighterArena(const std::string& prefab = "fighter_blue.json", rd::Vec2 spawn = {0, 0}) {
    InstallFightWorld(world);
    Block("Sol", {0, -0.5f}, {400, 1});
    rd::GameObject* ui = world.CreateObject("Sticks");
    left = ui->AddComponent<LeftJoystick>();
    right = ui->AddComponent<RightJoystick>();
    fighter = SpawnPrefab(world, library_, prefab, spawn);
    if (!fighter) return;
    rd::GameObject* steeringHand = fighter->FindDeep("bout") ? fighter->FindDeep("bout") : fighter->FindDeep("bout2");
    controller = steeringHand->GetComponent<PlayerDirection>();
    controller->leftJoystick.Reset(left);
    controller->rightJoystick.Reset(right);
    torso = fighter->FindDeep("Corps")->GetComponent<rd::RigidBody>();
  }

  rd::GameObject* Block(const std::string& name, rd::Vec2 centre, rd::Vec2 size) {
    return AddGround(world, name, centre, size);
  }

  // Runs steps with the fighter's stick held at input (the keyboard path: a full tilt is 1).
  void Hold(rd::Vec2 input, int steps) {
    for (int i = 0; i < steps; ++i) {
      if (Joystick* stick = controller->steeringStick()) stick->SetDeviceInput(input);
      world.Frame(0.02f);
      ++stepsRun;
      float tilt = std::fabs(rd::WrapDegrees(torso->rotation()));
      if (tilt <= 45) ++uprightSteps;
      maxTorsoY = std::max(maxTorsoY, torso->position().y);
      minTorsoY = std::min(minTorsoY, torso->position().y);
    }
  }
  void ResetCounts() {
    stepsRun = uprightSteps = 0;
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
