// An emptied survival bar: the best score kept and posted only when beaten, the revival offer
// with the score, the round's enemies cleared, once; co-operative survival doing this for both
// players with one score; and a touch on the replay object while the bar is empty.
#include <gtest/gtest.h>

#include <vector>

#include "combat_fixture.h"
#include "engine/input/input.h"
#include "engine/input/synthetic_events.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/services/services.h"
#include "game/core/game_parameter.h"
#include "game/core/match_screens.h"
#include "tests/support/case_names.h"

namespace game {
namespace {

// The revival offer of the fight's interface, recording the scores it is shown with.
class RecordedOffers final : public MatchScreens {
 public:
  explicit RecordedOffers(std::vector<int>& offers) : offers_(offers) {}
  void CalculateTotalCoinReward(bool) override {}
  void ShowTextWinLose(bool) override {}
  void ShowPopUpWinAfter() override {}
  void ShowCountDownSurvival(int score) override { offers_.push_back(score); }

 private:
  std::vector<int>& offers_;
};

class SurvivalBar : public testing::CombatTest {
 protected:
  SurvivalBar() {
    manager->gameMode = GameMode::Survival;
    world.context().Bind<MatchScreens>(screens, *world.CreateObject("Screens"));
    FighterHealthBar::survivalHooks.removeRoundEnemies = [this] { ++clears; };
    FighterHealthBar::survivalHooks.postBestScore = [this](float best) { posts.push_back(best); };
  }
  ~SurvivalBar() override { FighterHealthBar::survivalHooks = {}; }

  rd::PrefStore& prefs() { return rd::Services::Of(world).prefs(); }
  float best() { return prefs().GetFloat(GameParameter::HighScore_Survival); }
  void Kill(FighterHealthBar* bar) {
    bar->Hp = 0;
    Steps(3);
  }

  std::vector<int> offers;
  RecordedOffers screens{offers};
  std::vector<float> posts;
  int clears = 0;
};

struct BestRow {
  const char* name;
  float stored, score, best;
  bool posted;
};

class SurvivalBest : public SurvivalBar, public ::testing::WithParamInterface<BestRow> {};

TEST_P(SurvivalBest, TheBestIsKeptAndPostedOnlyWhenBeatenAndTheRevivalIsOfferedOnce) {
  const BestRow& row = GetParam();
  prefs().SetFloat(GameParameter::HighScore_Survival, row.stored);
  blueBar->SurvivalModeOff = false;
  blueBar->TimeRecord = row.score;
  Kill(blueBar);
  EXPECT_FLOAT_EQ(best(), row.best);
  EXPECT_EQ(posts.size(), row.posted ? 1u : 0u);
  EXPECT_EQ(offers, std::vector<int>{7}) << "the score as a whole number, once";
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(manager->gameState, GameState::Playing) << "a survival death decides no round";
  EXPECT_EQ(blueBar->timeToReset, 0);
}

INSTANTIATE_TEST_SUITE_P(Scores, SurvivalBest,
                         ::testing::Values(BestRow{"Beaten", 5, 7.6f, 7.6f, true}, BestRow{"NotBeaten", 9, 7.6f, 9, false},
                                           BestRow{"Equalled", 7.6f, 7.6f, 7.6f, false}),
                         rd::test_support::CaseName());

TEST_F(SurvivalBar, CoOperativeDeathUsesTheTeamsScoreForBestPostAndOfferAndRunsOnce) {
  config->TwoPlayerSurvival = true;
  prefs().SetFloat(GameParameter::HighScore_Survival, 10);
  // The knock-outs are counted on player 1's bar; player 2's bar empties first.
  FighterHealthBar* player1 = blueBar;
  FighterHealthBar* player2 = redBar;
  player1->SurvivalModeOff = false;
  player1->TimeRecord = 12;
  player2->OtherPlayerHealth.Reset(player1);
  Kill(player2);
  EXPECT_FLOAT_EQ(best(), 12);
  EXPECT_EQ(posts, std::vector<float>{12});
  EXPECT_EQ(offers, std::vector<int>{12});
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(config->LeftVictory + config->RightVictory, 0) << "no duel round is counted";

  player1->OtherPlayerHealth.Reset(player2);
  Kill(player1);  // a survival bar in the co-operative variant: still handled once
  EXPECT_EQ(offers, (std::vector<int>{12, 12}));
  EXPECT_EQ(posts.size(), 1u) << "12 no longer beats the best";
}

// A survival scene of its own: its bar, the camera and the replay object, rebuilt on a reload.
class ReplayTouch : public ::testing::Test {
 protected:
  ReplayTouch() {
    rd::PhysicsWorld::Install(world);
    input = world.AddSystem<rd::Input>(world, rd::Vec2{1280, 720}, false);
    world.RegisterScene("Survival", [this](rd::World& w) {
      ++builds;
      w.CreateObject("Main Camera")->AddComponent<rd::Camera>()->size = 5;
      rd::GameObject* replay = w.CreateObject("Replay Survival");
      replay->transform.SetPosition({3, 0});
      replay->AddComponent<rd::BoxCollider>()->SetSize({2, 2});
      bar = w.CreateObject("Barre")->AddComponent<FighterHealthBar>();
      bar->SurvivalModeOff = false;
    });
    world.LoadScene("Survival");
    world.Frame(0.02f);
    world.Frame(0.02f);
  }
  // A press and release at window pixels (the world point (3, 0) is at x 640 + 3 * 72).
  void Touch(rd::Vec2 pixel) {
    input->Inject(rd::MouseEvent(SDL_MOUSEBUTTONDOWN, pixel));
    input->Inject(rd::MouseEvent(SDL_MOUSEBUTTONUP, pixel), 1);
    world.Frame(0.02f);
    world.Frame(0.02f);
  }
  rd::World world;
  rd::Input* input = nullptr;
  FighterHealthBar* bar = nullptr;
  int builds = 0;
};

TEST_F(ReplayTouch, OnlyATouchOnTheReplayObjectWhileTheBarIsEmptyReplays) {
  Touch({856, 360});
  EXPECT_EQ(builds, 1) << "the bar is still full";
  bar->Hp = 0;
  world.Frame(0.02f);
  Touch({100, 100});
  EXPECT_EQ(builds, 1) << "a touch beside the object";
  Touch({856, 360});
  EXPECT_EQ(builds, 2);
}

}  // namespace
}  // namespace game
