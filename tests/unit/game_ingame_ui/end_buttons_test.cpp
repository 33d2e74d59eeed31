/*
 * Plays lost matches to their end and presses the buttons offered there: doubling the coins,
 * replaying, going home, trying the rival's fighter and reviving. A fake ad bridge lets each case
 * decide when a video finishes or closes, and recorded system services stand in for the network
 * and toasts. Rewards are due only on a finished report, once, and only while the player is still
 * on the screen. The first button that leaves locks the others, so one scene at most is asked for.
 */
#include <climits>
#include <memory>

#include "engine/services/recorded_system_services.h"
#include "game/ads/ads_manager.h"
#include "tests/unit/game_ingame_ui/end_fixture.h"
#include "tests/unit/game_ingame_ui/fake_ad_bridge.h"
#include "tests/support/case_names.h"

namespace game::testing {
namespace {

// A quick-play match lost 1:2 for 450 coins, its end popup and buttons up, with a ready video.
class EndButtons : public EndTest {
 protected:
  std::shared_ptr<FakeAdBridge> bridge = std::make_shared<FakeAdBridge>();
  AdsManager* ads = nullptr;
  rd::RecordedSystemServices* system = nullptr;

  EndButtons() {
    AdsManager::ResetFlags();
    AdBridge::Install(bridge);
    rd::GameObject* o = world.CreateObject("AdsManager");
    ads = o->AddComponent<AdsManager>();
    ads->LoadRewarded();
    auto recorded = std::make_unique<rd::RecordedSystemServices>();
    // The plain pointer is taken before the services take ownership, so the tests can still switch
    // the network and read the toasts.
    system = recorded.get();
    system->SetReachable(true);
    rd::Services::Of(world).SetSystem(std::move(recorded));
    Manager::database->characters.Add("char_friend", std::make_shared<CharacterDB>("char_friend", true));
    manager->idCurEnemyStory = "char_friend";
  }
  // The bridge and the flags are static and outlive the world, so they are reset here to keep one
  // test from reaching the next.
  ~EndButtons() override {
    AdBridge::Install(nullptr);
    AdsManager::ResetFlags();
  }

  // Anything that changes the rival, the coins or the hooks has to be set before this call, as it
  // runs the match through its pay. The rounds go loss, win, loss, and the wait is long enough for
  // the buttons to be up.
  void LoseQuickMatch() {
    manager->gameMode = GameMode::QuickPlay;
    Open();
    EndRound(false, 0, 0.75f);
    EndRound(true, 0.5f, 0);
    EndRound(false, 0, 0.25f);
    Run(3.6f + 3.1f);
    ASSERT_TRUE(PanelShown("ButtonHomeEndGame"));
  }
  // Counts scenes already entered and one still pending, so a request is seen whether or not the
  // switch has happened.
  int Loads() {
    int n = 0;
    for (auto& [scene, count] : loads) n += count;
    return n + (world.pendingScene().empty() ? 0 : 1);
  }
};

TEST_F(EndButtons, AFinishedVideoDoublesTheCoinsOnce) {
  LoseQuickMatch();
  // Taken after the match has paid its 450, so the difference is the video's reward alone: 2 x 450
  // = 900, and 450 + 900 gives the 1350 on the label.
  int before = Coins();
  PressPanel("ButtonX2Coin");
  ASSERT_EQ(bridge->shownVideos.size(), 1u);
  bridge->Finish();
  bridge->Finish();  // a repeated success report pays nothing more
  bridge->Close();
  EXPECT_EQ(Coins() - before, 900);
  EXPECT_EQ(StoredProfile().value("_coin", -1), Coins());
  EXPECT_FALSE(PanelShown("ButtonX2Coin"));
  EXPECT_TRUE(hud->end.isWatchedX2Coin);
  Run(1.5f);
  EXPECT_EQ(PanelText("CoinReward"), "1350") << "the label goes on from 450 to three times it";
}

TEST_F(EndButtons, CoinsNearTheLimitStopThereThroughTheMatchPayAndTheDoubling) {
  // Only 100 short of the largest int: adding 450 or 900 without a limit would overflow, which is
  // undefined for a signed int in C++.
  Manager::database->SetCoin(INT_MAX - 100);
  LoseQuickMatch();
  EXPECT_EQ(Coins(), INT_MAX) << "the 450 of the match";
  PressPanel("ButtonX2Coin");
  bridge->Finish();
  bridge->Close();
  EXPECT_EQ(Coins(), INT_MAX) << "the doubling";
  EXPECT_EQ(StoredProfile().value("_coin", -1), INT_MAX);
}

TEST_F(EndButtons, AVideoClosedEarlyPaysNothing) {
  LoseQuickMatch();
  int before = Coins();
  PressPanel("ButtonX2Coin");
  bridge->Close();
  // Closing has already dropped the pending reward, so the order of the two reports decides; the
  // button stays for another try.
  bridge->Finish();  // a success after the close finds no reward left
  EXPECT_EQ(Coins(), before);
  EXPECT_TRUE(PanelShown("ButtonX2Coin"));
  EXPECT_FALSE(hud->end.isWatchedX2Coin);
}

TEST_F(EndButtons, AVideoFinishedAfterLeavingPaysNothing) {
  LoseQuickMatch();
  int before = Coins();
  PressPanel("ButtonX2Coin");
  // Going home while the video is still open gives up its reward, even though the report arrives
  // before the scene has changed.
  PressPanel("ButtonHomeEndGame");
  bridge->Finish();
  EXPECT_EQ(Coins(), before);
}

// The scene is the one the first button asks for; the second must not replace it. Pressing the
// same button twice is a case of its own.
struct LockCase {
  const char* name;
  const char* first;
  const char* second;
  const char* scene;
};

// The fixture is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class EndLock : public EndButtons, public ::testing::WithParamInterface<LockCase> {};

TEST_P(EndLock, TheFirstLeavingButtonLocksEveryOther) {
  const LockCase& c = GetParam();
  LoseQuickMatch();
  PressPanel(c.first);
  // Called directly because a press through the panel could be stopped by the disabled look, and
  // the handlers' own lock would go unchecked.
  hud->end.ButtonReplay();  // a second finger reaches the handlers whatever the looks say
  hud->ButtonHome();
  hud->end.ButtonX2Coin();
  EXPECT_EQ(world.pendingScene(), c.scene);
  EXPECT_EQ(Loads(), 1);
  EXPECT_TRUE(bridge->shownVideos.empty()) << "no video once leaving";
  EXPECT_FALSE(Part((std::string(kPanel) + c.second).c_str())->GetComponent<rd::Button>()->interactable);
  EXPECT_TRUE(BackKeyManager::Instance()->isClickButtonEndGame);
}

INSTANTIATE_TEST_SUITE_P(DoubleTaps, EndLock,
                         ::testing::Values(LockCase{"ReplayTwice", "ButtonReplayQuickplayLose", "ButtonReplayQuickplayLose", "GamePlay"},
                                           LockCase{"ReplayThenHome", "ButtonReplayQuickplayLose", "ButtonHomeEndGame", "GamePlay"},
                                           LockCase{"HomeThenReplay", "ButtonHomeEndGame", "ButtonReplayQuickplayLose", "Menu1"}),
                         rd::test_support::CaseName());

TEST_F(EndButtons, AReplayWithoutNetworkTellsThePlayerAndCanBeTriedAgain) {
  LoseQuickMatch();
  system->SetReachable(false);
  PressPanel("ButtonReplayQuickplayLose");
  // A refused replay must not take the lock, or the second press below would be ignored for good.
  EXPECT_EQ(Loads(), 0);
  ASSERT_EQ(system->toasts().size(), 1u);
  EXPECT_EQ(system->toasts()[0], "No internet connection!");
  EXPECT_TRUE(PanelShown("ButtonReplayQuickplayLose"));
  system->SetReachable(true);
  PressPanel("ButtonReplayQuickplayLose");
  EXPECT_EQ(world.pendingScene(), "GamePlay");
  EXPECT_EQ(manager->playerBo + manager->enemyBo, 0) << "a fresh match";
}

class EndInterstitial : public EndButtons, public ::testing::WithParamInterface<bool> {};

TEST_P(EndInterstitial, ShownAfterTheEndScreenOnlyWithoutDoubling) {
  bool doubled = GetParam();
  std::vector<std::string> shown;
  // The hook records the placement names it is asked for, so an empty list means that no
  // interstitial was requested.
  Manager::hooks.showFullAds = [&shown](const std::string& p) { shown.push_back(p); };
  LoseQuickMatch();
  if (doubled) {
    PressPanel("ButtonX2Coin");
    bridge->Finish();
  }
  PressPanel("ButtonReplayQuickplayLose");
  EXPECT_EQ(shown, doubled ? std::vector<std::string>{} : std::vector<std::string>{"end_game"});
}

INSTANTIATE_TEST_SUITE_P(Doubled, EndInterstitial, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Doubled" : "NotDoubled"); });

TEST_F(EndButtons, TheTryRewardSetsUpTheNextMatchWithTheRivalsFighterAndLocksTheScreen) {
  // Here the rival is added with false, unlike the fixture's, and the try button appears. He must
  // be in place before the match ends.
  Manager::database->characters.Add("char_rival", std::make_shared<CharacterDB>("char_rival", false));
  manager->idCurEnemyStory = "char_rival";
  hud->end.indexWeaponEnemy = 7;
  LoseQuickMatch();
  ASSERT_TRUE(Shown("EndGame/Content/ButtonTryCharacter"));
  Press("EndGame/Content/ButtonTryCharacter");
  EXPECT_FALSE(manager->isTryCharacter) << "nothing before the video is watched";
  bridge->Finish();
  EXPECT_TRUE(manager->isTryCharacter && manager->isTryCharacter1 && manager->isTryWeapon && manager->isTryPlayer1);
  EXPECT_EQ(manager->idTempCharacter, "char_rival");
  // The weapon id is one above the rival's weapon index: 7 gives 8.
  EXPECT_EQ(manager->idTempWeapon, 8);
  EXPECT_TRUE(hud->end.locked());
  EXPECT_EQ(world.pendingScene(), "GamePlay");
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(EndButtons, AWatchedRevivalReplaysTheDecidingRoundWithTheRivalsHealth) {
  manager->gameMode = GameMode::Story;
  // With one round already lost, the next loss decides the match, which is when the revival is
  // offered.
  manager->enemyBo = 1;
  Open();
  EndRound(false, 0, 0.4f);
  Run(0.5f);
  Press("PopupRevival/Panel/ButtonWatchAds");
  EXPECT_TRUE(world.pendingScene().empty()) << "nothing before the video is watched";
  bridge->Finish();
  EXPECT_TRUE(manager->isRevivalStoryOnce);
  EXPECT_TRUE(manager->isCacheMap);
  // The red bar's health at the end of the round, carried into the replay so that the rival does
  // not start afresh.
  EXPECT_FLOAT_EQ(manager->cacheHpEnemyRevival, 0.4f);
  // Still 1 and not 2: the lost round is not counted once it is to be replayed.
  EXPECT_EQ(manager->enemyBo, 1) << "the score stands";
  EXPECT_EQ(world.pendingScene(), "GamePlay");
  hud->revival.ButtonNoThank();  // a late refusal counts nothing
  EXPECT_EQ(manager->enemyBo, 1);
}

}  // namespace
}  // namespace game::testing
