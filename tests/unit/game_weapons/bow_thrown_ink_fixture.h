#pragma once
// The blue fighter armed with one of this family's weapons, the red one standing off, on flat
// ground; the blue stick held still at what a test sets (the weapon reads it as a computer's).
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/duel/player_direction.h"
#include "game/weapons/attach_weapon.h"
#include "tests/support/two_fighters.h"

namespace game::testing {

template <typename Weapon>
class ArmedBlueFighter : public TwoFighters {
 protected:
  ArmedBlueFighter(int weaponNumber, float redAt) {
    Ground();
    fighter = Spawn("fighter_blue.json", {-3, 0});
    Spawn("fighter_red.json", {redAt, 0});
    held = ArmFighter(world, fighter, weaponNumber);
    weapon = held.first ? held.first->GetComponent<Weapon>() : nullptr;
    EXPECT_NE(weapon, nullptr);
    world.Frame(0.f);
    controller = weapon ? weapon->DirPlayer.get() : nullptr;
    EXPECT_NE(controller, nullptr);
    if (controller) controller->AI = controller->AiPause = true;
  }
  void Aim(rd::Vec2 at) { controller->direction = at; }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.FixedStep();
  }

  rd::GameObject* fighter = nullptr;
  HeldWeapon held;
  Weapon* weapon = nullptr;
  PlayerDirection* controller = nullptr;
};

}  // namespace game::testing
