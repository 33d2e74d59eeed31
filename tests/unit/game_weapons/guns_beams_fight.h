#pragma once
// Both fighters on the ground, each steered by a stick of its own, for the guns, launchers and
// beams: arm a side with a weapon number, push or let go of its stick, run whole frames.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/services/services.h"
#include "game/core/layer.h"
#include "game/core/game_parameter.h"
#include "game/duel/joystick.h"
#include "game/duel/player_direction.h"
#include "game/weapons/attach_weapon.h"
#include "tests/support/two_fighters.h"

namespace game::testing {

class GunsBeamsFight : public TwoFighters {
 protected:
  static constexpr float kStep = 0.02f;

  void SetUp() override {
    // The game has its services from the start; made lazily, the first hit sound would add them
    // while the world's systems are stepping.
    rd::Services::Of(world);
    Ground();
    fighters[0] = Spawn("fighter_blue.json", {-3, 0.2f});
    fighters[1] = Spawn("fighter_red.json", {3, 0.2f});
    for (int side = 0; side < 2; ++side) {
      ASSERT_TRUE(fighters[side]);
      PlayerDirection* controller = fighters[side]->FindDeep(side ? "bout2" : "bout")->GetComponent<PlayerDirection>();
      sticks[side] = world.CreateObject(side ? "Stick 2" : "Stick")->AddComponent<RightJoystick>();
      controller->rightJoystick.Reset(sticks[side]);
    }
    saved = GameParameter::controlVersion;
  }
  void TearDown() override { GameParameter::controlVersion = saved; }

  // The side's weapon behaviour, started and past the warm-up.
  template <class Weapon>
  Weapon* Arm(int weaponNumber, bool blue = true) {
    rd::GameObject* o = AttachWeapon(world, fighters[blue ? 0 : 1], weaponNumber);
    EXPECT_TRUE(o);
    Weapon* weapon = o ? o->GetComponent<Weapon>() : nullptr;
    EXPECT_TRUE(weapon);
    world.Frame(kStep);
    GameParameter::controlVersion = ControlVersion::OneHand;
    if (weapon) weapon->gesture.timeFirstAttack = 200;
    return weapon;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kStep);
  }
  void Hold(rd::Vec2 at, bool blue = true) {
    sticks[blue ? 0 : 1]->SetDeviceInput(at);
    sticks[blue ? 0 : 1]->IsTouching = at.LengthSquared() > 0;
  }
  // Pushes the stick for a few steps, then lets go: the release gesture.
  void PushAndRelease(rd::Vec2 push, bool blue = true) {
    Hold(push, blue);
    Steps(5);
    Hold({}, blue);
    Steps(1);
  }

  // A side's pool as the weapon hand-out leaves it: on the side's weapon layer, aimed at the
  // other side. `stem` names the pool files ("bomb" for bomb_bleu.json and bomb_rouge.json).
  rd::GameObject* SidePool(const std::string& stem, bool blue) {
    rd::GameObject* pool = Spawn("weapons/pools/" + stem + (blue ? "_bleu.json" : "_rouge.json"), {0, -60});
    pool->SetLayerRecursively(LayerNumber(blue ? Layer::BlueWeapon : Layer::RedWeapon));
    AimHitsAtOpponent(world, *pool, blue);
    return pool;
  }

  rd::GameObject* fighters[2] = {};
  RightJoystick* sticks[2] = {};
  ControlVersion saved{};
};

}  // namespace game::testing
