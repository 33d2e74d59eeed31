#pragma once
// One side armed with one of this family's pairs (gloves, boots), the other fighter standing off
// on flat ground; the armed side's stick held still at what a test sets (read as a computer's).
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "game/duel/player_direction.h"
#include "game/weapons/attach_weapon.h"
#include "tests/support/two_fighters.h"

namespace game::testing {

class ArmedPair : public TwoFighters {
 protected:
  ArmedPair() {
    Ground();
    blue = Spawn("fighter_blue.json", {-4, 0});
    red = Spawn("fighter_red.json", {4, 0});
  }
  // Arms the side, lets it settle on the ground, and returns its controller held still.
  PlayerDirection* Arm(bool isBlue, int weaponNumber) {
    held = ArmFighter(world, isBlue ? blue : red, weaponNumber);
    world.Frame(0.f);
    rd::GameObject* hand = world.Find(isBlue ? "bout" : "bout2", true);
    controller = hand ? hand->GetComponent<PlayerDirection>() : nullptr;
    if (controller) controller->AI = controller->AiPause = true;
    return controller;
  }
  void Aim(rd::Vec2 at) { controller->direction = at; }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.FixedStep();
  }
  rd::RigidBody* Torso(bool isBlue) { return (isBlue ? blue : red)->FindDeep("Corps")->GetComponent<rd::RigidBody>(); }

  rd::GameObject *blue = nullptr, *red = nullptr;
  HeldWeapon held;
  PlayerDirection* controller = nullptr;
};

}  // namespace game::testing
