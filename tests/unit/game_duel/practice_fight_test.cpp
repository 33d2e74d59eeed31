// The practice ground as the fight scene builds it: both fighters stand, and a finger on the
// screen steers player 1 through the floating stick.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/synthetic_events.h"
#include "engine/physics/rigid_body.h"
#include "game/duel/game_manager.h"
#include "game/duel/player_direction.h"
#include "game/duel/practice_fight.h"
#include "tests/support/fight_world.h"

namespace game {
namespace {

class PracticeGround : public ::testing::Test {
 protected:
  void SetUp() override {
    // The support world goes in first because the fight is built into it. The assertions below
    // stop a test before it follows a null fighter.
    testing::InstallFightWorld(world);
    fight = BuildPracticeFight(world);
    ASSERT_NE(fight.player1, nullptr);
    ASSERT_NE(fight.player2, nullptr);
  }
  rd::RigidBody* Torso(rd::GameObject* fighter) { return fighter->FindDeep("Corps")->GetComponent<rd::RigidBody>(); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Frame(0.02f);
  }

  rd::World world;
  rd::Input* input = world.AddSystem<rd::Input>(world, rd::Vec2{1000, 500}, false);
  PracticeFight fight;
};

TEST_F(PracticeGround, BothFightersStandOnTheirOwnLayers) {
  // 100 frames of 0.02 are two seconds, time enough for a fighter that cannot hold itself up to
  // sink or tip over.
  Steps(100);
  for (auto [fighter, layer] : {std::pair{fight.player1, 8}, std::pair{fight.player2, 11}}) {
    rd::RigidBody* torso = Torso(fighter);
    EXPECT_GT(torso->position().y, 0.7f) << fighter->name;
    EXPECT_LT(std::fabs(rd::WrapDegrees(torso->rotation())), 45) << fighter->name;
    EXPECT_EQ(torso->gameObject().layer(), layer);
  }
  EXPECT_EQ(fight.player2->name, "Perso 2");
  EXPECT_NE(fight.player2->FindDeep("Tete (3)"), nullptr);
}

TEST_F(PracticeGround, AFingerOnTheRightHalfSteersPlayerOne) {
  // 0.6 seconds to settle, so that x0 is not measured during the first moments after the build.
  Steps(30);
  float x0 = Torso(fight.player1)->position().x;
  input->Inject(rd::FingerEvent(SDL_FINGERDOWN, 3, {0.8f, 0.6f}));
  // The touch gets a frame of its own, so the stick opens at x 800 before the finger moves 100
  // pixels to the right.
  Steps(1);
  input->Inject(rd::FingerEvent(SDL_FINGERMOTION, 3, {0.9f, 0.6f}));
  Steps(100);
  EXPECT_GT(Torso(fight.player1)->position().x - x0, 2);
  PlayerDirection* p1 = fight.player1->FindDeep("bout")->GetComponent<PlayerDirection>();
  // A full push reads only 0.25 on the stick itself, so direction is not the raw stick vector.
  EXPECT_GT(p1->direction.x, 0.9f);
  input->Inject(rd::FingerEvent(SDL_FINGERUP, 3, {0.9f, 0.6f}));
  Steps(1);
  EXPECT_EQ(p1->direction, (rd::Vec2{0, 0}));
}

TEST(TwoPlayerPracticeGround, ArrowKeysSteerPlayerOneAndIjklPlayerTwo) {
  rd::World world;
  auto* input = world.AddSystem<rd::Input>(world, rd::Vec2{1000, 500}, false);
  // The build receives nothing but the world, so the two-player setting has to be in place there
  // beforehand.
  world.CreateObject("GameManager")->AddComponent<GameManager>()->OnePlayer = false;
  PracticeFight fight = BuildPracticeFight(world);
  ASSERT_NE(fight.player2, nullptr);
  for (int i = 0; i < 30; ++i) world.Frame(0.02f);
  PlayerDirection* p1 = fight.player1->FindDeep("bout")->GetComponent<PlayerDirection>();
  // The second fighter's control object has a name of its own, "bout2", unlike the first one's
  // "bout".
  PlayerDirection* p2 = fight.player2->FindDeep("bout2")->GetComponent<PlayerDirection>();
  EXPECT_FALSE(p2->AI);
  input->Inject(rd::KeyEvent(SDL_KEYDOWN, SDLK_LEFT));
  // In the IJKL cluster L is the right-hand key, so the two players are sent opposite ways and a
  // mix-up of their keys would show in the signs.
  input->Inject(rd::KeyEvent(SDL_KEYDOWN, SDLK_l));
  for (int i = 0; i < 3; ++i) world.Frame(0.02f);
  EXPECT_LT(p1->direction.x, -0.9f);
  EXPECT_GT(p2->direction.x, 0.9f);
}

}  // namespace
}  // namespace game
