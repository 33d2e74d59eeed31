/*
 * Checks what Manager does when a fight ends: how a round is counted, when the next one starts,
 * when the match is over, and who is shown in each mode. The fixture points the manager's hooks
 * and its bound MatchScreens at recorders that append to one shared list of strings, so a test can
 * compare the calls and their order. Tests set the manager's public state, call EndStoryMode or
 * LoadMenu, then advance time with Run and look at the active scene and the number of GamePlay
 * scenes built.
 */
#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "core_fixture.h"
#include "game/core/match_screens.h"
#include "tests/support/case_names.h"

namespace game {
namespace {

// The fight's interface as the manager sees it: records what it is asked to show.
class RecordedScreens final : public MatchScreens {
 public:
  // Keeps a reference, not a copy, so the list has to outlive this object and the test sees each
  // entry at once.
  explicit RecordedScreens(std::vector<std::string>& calls) : calls_(calls) {}
  void CalculateTotalCoinReward(bool win) override { calls_.push_back(win ? "coins(win)" : "coins(lose)"); }
  void ShowTextWinLose(bool win) override { calls_.push_back(win ? "text(win)" : "text(lose)"); }
  void ShowPopUpWinAfter() override { calls_.push_back("endOfMatch"); }
  // The sign of the score separates the two revival offers: a negative one is logged as the
  // story's, zero or more as survival's.
  void ShowCountDownSurvival(int score) override { calls_.push_back(score < 0 ? "revival" : "survivalRevival"); }

 private:
  std::vector<std::string>& calls_;
};

// Records every call the manager makes into the subsystems above it.
class ManagerRound : public testing::CoreTest {
 protected:
  // The hooks are in place before the manager starts, and the call list is not cleared afterwards.
  // The exact comparisons in the tests therefore also rest on the start and the first scene load
  // logging nothing.
  ManagerRound() {
    auto& h = Manager::hooks;
    h.setMatchWeapon = [this](int player, int number) { Log("weapon" + std::to_string(player) + "=" + std::to_string(number)); };
    h.winStory = [this] { Log("winStory"); };
    h.showFullAds = [this](const std::string& p) { Log("show:" + p); };
    h.loadFullAds = [this](const std::string& p) { Log("load:" + p); };
    manager = StartManager();
    BindScreens();
    // Marks the tutorial as done. With false, the end of a round leads to the menu instead of the
    // next round, as the tutorial test below shows.
    Manager::database->isFirstTut = true;
    world.RegisterScene("GamePlay", [this](rd::World&) { ++fightScenes; });
    world.RegisterScene("Menu1", [](rd::World&) {});
    EnterScene("GamePlay");
    // Entering the scene above already ran the counting builder, so the count restarts here and
    // covers just the scenes loaded later.
    fightScenes = 0;
    // EndStoryMode moves this to EndGame, so a test has to begin with a round that is still
    // running.
    manager->gameState = GameState::Playing;
  }
  void Log(const std::string& s) { calls.push_back(s); }
  // Kept across the fight's scene loads, as each round's new interface would be there.
  void BindScreens() {
    world.DontDestroyOnLoad(screensOwner);
    world.context().Bind<MatchScreens>(screens, *screensOwner);
  }

  // Must stay declared before screens, which binds a reference to it while the members are being
  // initialised in order.
  std::vector<std::string> calls;
  RecordedScreens screens{calls};
  rd::GameObject* screensOwner = world.CreateObject("Screens");

  Manager* manager = nullptr;
  int fightScenes = 0;  // "GamePlay" scenes built since the round began
};

// One finished round: playerBo and enemyBo are the rounds won before it, the want values those
// after it. A win at 1-0, for example, is expected to give 2-0.
struct RoundCase {
  const char* name;
  GameMode mode;
  int playerBo, enemyBo;
  bool win;
  int wantPlayerBo, wantEnemyBo;
  std::vector<std::string> calls;  // at once
  int nextRounds;                  // fresh fight scenes within 3 s
};

class RoundEnd : public ManagerRound, public ::testing::WithParamInterface<RoundCase> {};

// The state becomes EndGame in every row, even where the score stays as it was because a revival
// is offered or the mode is Survival.
TEST_P(RoundEnd, CountsTheRoundAndGoesOn) {
  const RoundCase& c = GetParam();
  manager->gameMode = c.mode;
  manager->playerBo = c.playerBo;
  manager->enemyBo = c.enemyBo;
  // The rounds already played are the sum of both scores, so a deciding round at 1-1 starts with
  // 2.
  manager->curBo = c.playerBo + c.enemyBo;
  manager->EndStoryMode(c.win);
  EXPECT_EQ(manager->gameState, GameState::EndGame);
  EXPECT_EQ(manager->playerBo, c.wantPlayerBo);
  EXPECT_EQ(manager->enemyBo, c.wantEnemyBo);
  EXPECT_EQ(calls, c.calls);
  calls.clear();
  Run(1.9f);
  EXPECT_EQ(fightScenes, 0) << "the next round waits 2 s";
  // The total is now 3.0 s, a second past the 2 s wait, so a next round loaded twice would be
  // counted too.
  Run(1.1f);
  EXPECT_EQ(fightScenes, c.nextRounds);
  EXPECT_EQ(world.activeScene(), "GamePlay");
}

// The calls of a round that leaves the match open. A deciding round puts endOfMatch in front of
// them, and a decided story win also adds winStory.
const std::vector<std::string> kWinRound = {"coins(win)", "text(win)"};
const std::vector<std::string> kLoseRound = {"coins(lose)", "text(lose)"};

// Two won rounds decide a match: 0-0 and a win gives 1-0 and one fresh scene, while 1-0 and a win
// gives 2-0, endOfMatch and no scene. Story differs when the enemy already has one round: the loss
// offers a revival and the score stays 0-1. At 1-0 the same loss counts as 1-1 and play goes on.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundEnd,
    ::testing::Values(
        RoundCase{"FirstRoundWon", GameMode::QuickPlay, 0, 0, true, 1, 0, kWinRound, 1},
        RoundCase{"SecondRoundWon", GameMode::QuickPlay, 1, 0, true, 2, 0,
                  {"endOfMatch", "coins(win)", "text(win)"}, 0},
        RoundCase{"DecidingRoundLost", GameMode::QuickPlay, 1, 1, false, 1, 2,
                  {"endOfMatch", "coins(lose)", "text(lose)"}, 0},
        RoundCase{"StoryMatchWon", GameMode::Story, 1, 1, true, 2, 1,
                  {"endOfMatch", "winStory", "coins(win)", "text(win)"}, 0},
        RoundCase{"StoryLossAtOneOffersRevival", GameMode::Story, 0, 1, false, 0, 1, {"revival"}, 0},
        RoundCase{"StoryLossAtZeroCounts", GameMode::Story, 1, 0, false, 1, 1, kLoseRound, 1},
        RoundCase{"TwoPlayerLost", GameMode::TwoPlayer, 0, 1, false, 0, 2,
                  {"endOfMatch", "coins(lose)", "text(lose)"}, 0},
        RoundCase{"SurvivalDecidesNothingHere", GameMode::Survival, 0, 0, false, 0, 0, {}, 0}),
    rd::test_support::CaseName());

// The ad belongs to the end of the wait: it is shown first and then loaded again for later use,
// both under the same placement name.
TEST_F(ManagerRound, NextRoundComesWithTheBetweenRoundsAd) {
  manager->EndStoryMode(true);
  Run(2.1f);
  EXPECT_EQ(fightScenes, 1);
  EXPECT_EQ(manager->curBo, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"coins(win)", "text(win)", "show:middle_round", "load:middle_round"}));
}

// The first call has already left the Playing state. A second count would show up as enemyBo 1 or
// curBo 2.
TEST_F(ManagerRound, RoundIsDecidedOnlyOnce) {
  manager->EndStoryMode(true);
  manager->EndStoryMode(false);  // a zone fired in the same step
  EXPECT_EQ(manager->playerBo, 1);
  EXPECT_EQ(manager->enemyBo, 0);
  EXPECT_EQ(manager->curBo, 1);
}

// With the flag already set, the 0-1 loss that otherwise offers a revival is counted: the enemy
// reaches 2 and the match ends.
TEST_F(ManagerRound, StoryRevivalIsOfferedOncePerMatch) {
  manager->gameMode = GameMode::Story;
  manager->enemyBo = 1;
  manager->isRevivalStoryOnce = true;
  manager->EndStoryMode(false);
  EXPECT_EQ(manager->enemyBo, 2);
  EXPECT_EQ(calls.front(), "endOfMatch");
}

// Each pass enters GamePlay anew because the one before it finished in Menu1, and it resets score
// and state so that both results start alike.
TEST_F(ManagerRound, TutorialRoundEndsInTheMenuWhateverTheResult) {
  for (bool win : {true, false}) {
    EnterScene("GamePlay");
    Manager::database->isFirstTut = false;
    manager->playerBo = manager->enemyBo = 0;
    manager->gameState = GameState::Playing;
    // All four flags are raised so that the check at the end of the pass proves each of them was
    // dropped; a single one left set fails it.
    manager->isTryWeapon = manager->isTryPlayer1 = manager->isTryCharacter = manager->isTryCharacter1 = true;
    manager->EndStoryMode(win);
    Run(2.4f);
    EXPECT_EQ(world.activeScene(), "GamePlay") << win;
    // The menu has to appear between 2.4 s and 2.6 s after the result, later than the 2 s wait of
    // an ordinary round.
    Run(0.2f);
    EXPECT_EQ(world.activeScene(), "Menu1") << win;
    EXPECT_FALSE(manager->isTryWeapon || manager->isTryCharacter || manager->isTryCharacter1 || manager->isTryPlayer1);
  }
}

// The player leaves at 1 s, while the next round is due at 2 s. Running on to 3 s shows that the
// pending step neither pulls the menu back into a fight nor shows its ad.
TEST_F(ManagerRound, NextRoundIsDroppedWhenThePlayerLeftDuringTheWait) {
  manager->EndStoryMode(true);
  Run(1.f);
  manager->LoadMenu();
  Run(2.f);
  EXPECT_EQ(world.activeScene(), "Menu1");
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "show:middle_round"), 0);
}

struct TryCase {
  const char* name;
  GameMode mode;
  bool triedByPlayer1;
  std::vector<std::string> restored;
};

class TriedWeapon : public ManagerRound, public ::testing::WithParamInterface<TryCase> {};

// The score of 1-0 makes this win decide the match. The tried weapon 14 must then give way to the
// stored numbers 2 and 0.
TEST_P(TriedWeapon, OwnWeaponsComeBackWhenTheMatchIsDecided) {
  const TryCase& c = GetParam();
  Manager::database->idWeaponGameplay = 2;
  Manager::database->idWeaponGameplay2 = 0;
  manager->gameMode = c.mode;
  manager->isTryWeapon = true;
  manager->isTryPlayer1 = c.triedByPlayer1;
  manager->idTempWeapon = 14;
  manager->isTryCharacter = true;
  manager->playerBo = 1;
  manager->EndStoryMode(true);
  // Compares just the leading calls, so the weapons must be restored before endOfMatch, and the
  // coin and text calls that follow do not matter here.
  std::vector<std::string> restored(calls.begin(), calls.begin() + c.restored.size());
  EXPECT_EQ(restored, c.restored);
  EXPECT_FALSE(manager->isTryWeapon);
  EXPECT_FALSE(manager->isTryCharacter);
}

// In QuickPlay only player 1's weapon is set back. In TwoPlayer both are, including player 2's
// stored 0.
INSTANTIATE_TEST_SUITE_P(Cases, TriedWeapon,
                         ::testing::Values(TryCase{"ByPlayer1", GameMode::QuickPlay, true, {"weapon1=2", "endOfMatch"}},
                                           TryCase{"ByPlayer2", GameMode::TwoPlayer, false,
                                                   {"weapon1=2", "weapon2=0", "endOfMatch"}}),
                         rd::test_support::CaseName());

TEST_F(ManagerRound, MenuReturnEndsTryOnceAndRestoresTheWeapon) {
  Manager::database->idWeaponGameplay = 3;
  manager->isTryWeapon = manager->isTryPlayer1 = true;
  manager->LoadMenu();
  // A frame of zero length is enough for the menu scene to become active, so no waiting time is
  // involved.
  world.Frame(0.f);
  EXPECT_EQ(world.activeScene(), "Menu1");
  EXPECT_EQ(calls, std::vector<std::string>{"weapon1=3"});
  EXPECT_FALSE(manager->isTryWeapon);
}

struct ShownCase {
  const char* name;
  GameMode mode;
  bool tryCharacter, tryByPlayer1;
  std::string player1, player2;
  bool player2OwnsStored = true;  // player 2's stored character is unlocked in the profile
};

// Both lookups read the same try flags: isTryCharacter says that someone is trying a character,
// isTryCharacter1 that it is player 1.
class ShownCharacters : public ManagerRound, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownCharacters, FollowTheTriedCharacterAndTheMode) {
  const ShownCase& c = GetParam();
  Manager::database->idCharacter = "own1";
  Manager::database->idCharacter2 = "own2";
  Manager::database->characters.Add("own2", std::make_shared<CharacterDB>("own2", c.player2OwnsStored));
  manager->idCurEnemyStory = "enemy";
  manager->idTempCharacter = "tried";
  manager->gameMode = c.mode;
  manager->isTryCharacter = c.tryCharacter;
  manager->isTryCharacter1 = c.tryByPlayer1;
  EXPECT_EQ(manager->CharacterOfPlayer1(), c.player1);
  EXPECT_EQ(manager->CharacterOfPlayer2(), c.player2);
}

// Outside TwoPlayer the second place is the story enemy's, so a try by player 2 changes nothing
// there. In TwoPlayer the tried character replaces exactly one side's own pick.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownCharacters,
    ::testing::Values(ShownCase{"NoTry", GameMode::QuickPlay, false, false, "own1", "enemy"},
                      ShownCase{"Player1Tries", GameMode::Story, true, true, "tried", "enemy"},
                      ShownCase{"Player2TriesOutsideTwoPlayer", GameMode::QuickPlay, true, false, "own1", "enemy"},
                      ShownCase{"TwoPlayerNoTry", GameMode::TwoPlayer, false, false, "own1", "own2"},
                      ShownCase{"TwoPlayerPlayer2Tries", GameMode::TwoPlayer, true, false, "own1", "tried"},
                      ShownCase{"TwoPlayerPlayer1Tries", GameMode::TwoPlayer, true, true, "tried", "own2"},
                      // A locked stored pick gives way to the default character; a try still wins.
                      ShownCase{"TwoPlayerStoredLocked", GameMode::TwoPlayer, false, false, "own1", "char_b", false},
                      ShownCase{"TwoPlayerLockedButTried", GameMode::TwoPlayer, true, false, "own1", "tried", false}),
    rd::test_support::CaseName());

}  // namespace
}  // namespace game
