// The round set-up: how long the fighters are held, what the survival variants and the outline
// option do to the scene.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/duel/articulation.h"
#include "game/duel/game_begin.h"
#include "game/core/manager.h"
#include "game/core/match_reports.h"
#include "game/duel/game_manager.h"

namespace game {
namespace {

// Supplies a configuration and two bare fighters, each a root with one rigid body, so the set-up
// is tested without prefabs or a scene. Tests change config_ first, then call MakeSetUp, then run
// a frame so that Start reads those values.
class GameBeginTest : public testing::Test {
 protected:
  void SetUp() override {
    config_ = world_.CreateObject("GameManager")->AddComponent<GameManager>();
    p1_ = world_.CreateObject("Perso");
    p2_ = world_.CreateObject("Perso 2");
    body1_ = world_.CreateObject("Corps", p1_)->AddComponent<rd::RigidBody>();
    body2_ = world_.CreateObject("Corps", p2_)->AddComponent<rd::RigidBody>();
  }

  GameBegin* MakeSetUp(int count) {
    rd::GameObject* o = world_.CreateObject("GameBegin");
    // The object stays inactive while its fields are filled in, so the component wakes with its
    // references and count already in place.
    o->SetActive(false);
    auto* begin = o->AddComponent<GameBegin>();
    begin->count = count;
    begin->rbPlayer1.Reset(body1_);
    begin->rbPlayer2.Reset(body2_);
    begin->Player1.Reset(p1_);
    begin->Player2.Reset(p2_);
    // The second fighter fills both Player2 and this reference, so hiding either one shows up on
    // p2_.
    begin->TwoPLayer.Reset(p2_);
    o->SetActive(true);
    return begin;
  }

  // Physics steps until the fighters may move.
  int StepsHeld(GameBegin* begin) {
    world_.Frame(0.f);  // Start runs before the first step
    for (int steps = 0; steps < 1000; ++steps) {
      if (body1_->constraints() == rd::kFreezeNone) return steps;
      EXPECT_EQ(body2_->constraints(), rd::kFreezeAll);
      world_.FixedStep();
    }
    ADD_FAILURE() << "never released, count " << begin->count;
    return -1;
  }

  rd::World world_;
  GameManager* config_ = nullptr;
  rd::GameObject *p1_ = nullptr, *p2_ = nullptr;
  rd::RigidBody *body1_ = nullptr, *body2_ = nullptr;
};

TEST_F(GameBeginTest, FightersAreHeldForOneStepLessThanTheCountdownAndAShortCountNeverHangs) {
  struct Case {
    // A count of 60 frees the fighters after 59 steps. Counts of 1 and 0 still hold them for one
    // step, so a countdown that starts at or below its end is covered too.
    int count, held;
  } cases[] = {{60, 59}, {2, 1}, {1, 1}, {0, 1}};
  for (const Case& c : cases) {
    GameBegin* begin = MakeSetUp(c.count);
    EXPECT_EQ(StepsHeld(begin), c.held) << "count " << c.count;
    EXPECT_TRUE(begin->released());
    world_.Destroy(&begin->gameObject());
    // After a normal release the body is already free; this keeps a case that timed out from
    // handing a frozen body to the next one.
    body1_->SetConstraints(rd::kFreezeNone);
  }
}

TEST_F(GameBeginTest, SurvivalAloneHidesTheSecondFighterAndTogetherMovesTheRedSideToBlue) {
  config_->Survival = true;
  rd::GameObject* redArm = world_.CreateObject("Bras", p2_);
  redArm->SetLayer(11);
  rd::GameObject* redBlade = world_.CreateObject("Lame", p2_);
  redBlade->SetLayer(12);

  MakeSetUp(5);
  world_.Frame(0.f);
  EXPECT_FALSE(p2_->activeSelf());
  // Survival alone must leave the red layers as they were, which also proves that the change to 8
  // below comes from the second set-up.
  EXPECT_EQ(redArm->layer(), 11);

  // The first set-up hid this fighter, so it is shown again by hand before the co-operative
  // variant is tried.
  p2_->SetActive(true);
  config_->TwoPlayerSurvival = true;
  MakeSetUp(5);
  world_.Frame(0.f);
  EXPECT_TRUE(p2_->activeSelf());
  // The arm goes from layer 11 to 8 and the blade from 12 to 9, so both parts change sides yet
  // stay on separate layers.
  EXPECT_EQ(redArm->layer(), 8);
  EXPECT_EQ(redBlade->layer(), 9);
}

TEST_F(GameBeginTest, OutlinesTurnWhiteOnABlackFighterAndGoWhenSwitchedOff) {
  auto addJoint = [this](rd::GameObject* fighter) {
    rd::GameObject* joint = world_.CreateObject("Coude", fighter);
    // The joint starts black like the skin, so a red channel of 1 can only come from the set-up
    // recolouring it.
    joint->AddComponent<rd::SpriteRenderer>()->color = rd::Color{0, 0, 0, 1};
    joint->AddComponent<Articulation>();
    return joint->GetComponent<rd::SpriteRenderer>();
  };
  rd::SpriteRenderer* blueJoint = addJoint(p1_);
  addJoint(p2_);
  config_->skinColor = rd::Color{0, 0, 0, 1};
  config_->Outline1 = true;
  config_->Outline2 = false;
  MakeSetUp(5);
  world_.Frame(0.f);
  world_.Frame(0.f);  // removals take effect at the end of a frame
  EXPECT_EQ(blueJoint->color.r, 1.f);
  // The components themselves must be gone from the second fighter, not just switched off; its
  // joint's sprite is not checked.
  EXPECT_EQ(p2_->GetComponentsInChildren<Articulation>(true).size(), 0u);
}

// The configuration offers itself to the code below the duel through the world, and a set-up
// match reports its entry (the analytics front's event) to whoever the world says listens.
TEST_F(GameBeginTest, TheConfigurationIsTheWorldsAndASetUpMatchReportsItsEntry) {
  EXPECT_EQ(world_.context().Get<MatchConfiguration>(), config_);
  // Counts the calls, so a match reported twice fails just as one never reported does.
  struct Reports final : MatchReports {
    int entered = 0;
    void ReportMatchEntered() override { ++entered; }
  } reports;
  world_.CreateObject("Manager")->AddComponent<Manager>();
  world_.context().Bind<MatchReports>(reports, *world_.CreateObject("AdsManager"));
  MakeSetUp(5);
  world_.Frame(0.f);
  EXPECT_EQ(reports.entered, 1);
  world_.Destroy(&config_->gameObject());
  // The lookup must be null straight after Destroy, with no frame run in between, so nobody can
  // fetch a configuration that is going away.
  EXPECT_EQ(world_.context().Get<MatchConfiguration>(), nullptr);
}

}  // namespace
}  // namespace game
