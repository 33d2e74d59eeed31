// The iron hand's three powers at the steps that matter after a use.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/fighter_parts.h"
#include "game/weapons/random_power/iron_hand.h"
#include "tests/unit/game_weapons/guns_beams_fight.h"

namespace game {
namespace {

using IronHandFight = testing::GunsBeamsFight;

// The flamethrower spits a fireball every 15 steps from 135 down to 45, holds the hand's rotation
// until 125 and is over at 30.
TEST_F(IronHandFight, TheFlamethrowerSpitsFireballsUntilThirty) {
  IronHand* hand = Arm<IronHand>(29);
  ASSERT_TRUE(hand);
  hand->StatePower = IronHand::kFlame;
  Steps(1);
  EXPECT_FLOAT_EQ(hand->Indic->color.a, 0.9f);
  EXPECT_EQ(hand->Indic->color.r, 1);
  Hold({1, 0});
  hand->DoAttack();
  EXPECT_TRUE(hand->Flamme->activeInHierarchy());
  EXPECT_EQ(hand->Indic->color, (rd::Color{1, 1, 1, 0.5f}));
  rd::GameObject* fireball = hand->FlammeEffect.get();
  int restarts = 0;
  bool wasOut = false;
  for (int cooldown = IronHand::kCooldown - 1; cooldown >= 20; --cooldown) {
    const rd::Vec2 before = fireball->transform.position();
    Steps(1);
    ASSERT_EQ(hand->Cooldown, cooldown);
    const bool restarted = fireball->activeInHierarchy() &&
                           (!wasOut || (fireball->transform.position() - before).Length() > 0.5f);
    if (cooldown > 30 && cooldown % 15 == 0) {
      EXPECT_TRUE(restarted) << cooldown;
      ++restarts;
    }
    wasOut = fireball->activeInHierarchy();
    EXPECT_EQ(hand->rb->freezeRotation(), cooldown > 125) << cooldown;
    EXPECT_EQ(hand->flametrow, cooldown > 30) << cooldown;
    if (cooldown <= 30) {
      EXPECT_FALSE(fireball->activeInHierarchy()) << cooldown;
    }
  }
  EXPECT_EQ(restarts, 7) << "135 down to 45; at 30 the flame is over";
}

// Flight lifts the fighter while aimed down, for 80 steps, and cools down 100 in all; the laser
// bolt flies along the aim.
TEST_F(IronHandFight, FlightLiftsTheFighterAndTheLaserFliesAlongTheAim) {
  IronHand* hand = Arm<IronHand>(29);
  ASSERT_TRUE(hand);
  rd::RigidBody* torso = FighterParts::Body(FighterParts::Of(world, true).torso);
  hand->StatePower = IronHand::kFlight;
  Hold({0, -1});
  Steps(3);
  const float startY = torso->position().y;
  hand->DoAttack();
  EXPECT_EQ(hand->Cooldown, IronHand::kFlightCooldown);
  EXPECT_TRUE(hand->Propulsion->activeInHierarchy());
  Steps(40);
  EXPECT_GT(torso->position().y, startY + 1) << "airborne";
  Steps(IronHand::kFlightCooldown - IronHand::kFlightEnd - 40);
  EXPECT_FALSE(hand->Flight);
  EXPECT_FALSE(hand->Propulsion->activeInHierarchy());

  hand->StatePower = IronHand::kLaser;
  hand->Power = {1, 0};
  hand->DoAttack();
  EXPECT_EQ(hand->Cooldown, IronHand::kCooldown);
  rd::GameObject* bolt = hand->Laser.get();
  ASSERT_TRUE(bolt->activeInHierarchy());
  EXPECT_GT(bolt->GetComponent<rd::RigidBody>()->velocity().x, 10);
}

}  // namespace
}  // namespace game
