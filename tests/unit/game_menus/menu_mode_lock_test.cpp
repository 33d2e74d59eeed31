/*
 * Checks that a menu accepts a single mode start: the first tap decides the mode, and later taps
 * on any mode button change nothing. Starts are told apart by two signals, the opponent requests
 * caught by a recording HTTP client and the plain loading screen, together with the manager's game
 * mode. A start refused for lack of internet gives the lock back, and a rebuilt menu begins
 * unlocked. The last test samples the AI level that quick play draws.
 */
#include <set>

#include "engine/services/recording_http_client.h"
#include "game/duel/game_manager.h"
#include "tests/unit/game_menus/menu_fixture.h"

namespace game::testing {
namespace {

// The gift is behind the player; the online overlay's starts are counted by its opponent hook.
class ModeLockTest : public MenuTest {
 protected:
  rd::RecordingHttpClient* http = nullptr;
  // Holds the AiLevel that quick play sets, which the tests read back.
  GameManager* config = world.CreateObject("GameManager")->AddComponent<GameManager>();

  ModeLockTest() {
    profile().isFirstTut = true;
    // Each online search asks the web service for an opponent.
    auto client = std::make_unique<rd::RecordingHttpClient>();
    // The raw pointer is taken before the move, since the services own the client afterwards.
    http = client.get();
    rd::Services::Of(world).SetHttp(std::move(client));
    rd::Services::Of(world).SetWebServiceUrl("http://127.0.0.1:8080/");
  }
  int onlineStarts() const {
    int searches = 0;
    // Each comparison adds 0 or 1, so other requests do not count.
    for (const auto& r : http->requests()) searches += r.body.find("get_opponent") != std::string::npos;
    return searches;
  }
  bool PlainLoadingShown() { return LoadingAnim::Instance()->IsShowing(); }
};

enum class Start { kQuickPlay, kTwoPlayerStart, kSurvivalStart, kOfflineQuickPlay };

TEST_F(ModeLockTest, OneLockForEveryModeButton) {
  struct Case {
    const char* name;
    std::vector<Start> taps;
    int onlineStarts;
    bool plainLoading;
    GameMode mode;
  };
  // Two-player then quick play expects no search, the plain loading screen and TwoPlayer, so the
  // second tap left no trace. The survival start shows neither signal, which leaves the mode as
  // its evidence.
  const Case cases[] = {
      {"a double tap on quick play", {Start::kQuickPlay, Start::kQuickPlay}, 1, false, GameMode::QuickPlay},
      {"quick play, then the two-player start", {Start::kQuickPlay, Start::kTwoPlayerStart}, 1, false, GameMode::QuickPlay},
      {"the two-player start, then quick play", {Start::kTwoPlayerStart, Start::kQuickPlay}, 0, true, GameMode::TwoPlayer},
      {"the survival start, then the two-player start", {Start::kSurvivalStart, Start::kTwoPlayerStart}, 0, false, GameMode::Survival},
      {"a double tap on the compact layout's offline quick play", {Start::kOfflineQuickPlay, Start::kOfflineQuickPlay}, 0, true, GameMode::QuickPlay},
      {"the offline quick play, then the two-player start", {Start::kOfflineQuickPlay, Start::kTwoPlayerStart}, 0, true, GameMode::QuickPlay},
      {"the two-player start, then the offline quick play", {Start::kTwoPlayerStart, Start::kOfflineQuickPlay}, 0, true, GameMode::TwoPlayer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    system->SetReachable(true);
    // The client, the loading screen and the timers outlive a menu, so they are reset or the
    // previous case would leak into this one.
    http->Clear();
    LoadingAnim::Instance()->DisableLoading();
    config->TransitionTimerFight = config->TransitionTimerHome = 0;
    Build();
    Open();
    for (Start t : c.taps) {
      // Quick play goes through its real button and runs a frame; the other starts call their
      // handlers directly, with no frame in between.
      if (t == Start::kQuickPlay) Press("ButtonQuickPlay");
      if (t == Start::kTwoPlayerStart) menu->ButtonMultiplayMode();
      if (t == Start::kSurvivalStart) menu->ButtonSurvivalMode();
      if (t == Start::kOfflineQuickPlay) menu->ButtonOfflineQuickPlay();
    }
    EXPECT_EQ(onlineStarts(), c.onlineStarts);
    EXPECT_EQ(PlainLoadingShown(), c.plainLoading);
    EXPECT_EQ(manager->gameMode, c.mode);
  }
}

TEST_F(ModeLockTest, QuickPlayOfflineShowsTheNoInternetPopupAndFreesTheLock) {
  Open();
  system->SetReachable(false);
  Press("ButtonQuickPlay");
  EXPECT_TRUE(Shown("PopupNoInternet"));
  EXPECT_EQ(onlineStarts(), 0);
  Press("PopupNoInternet/Content/ButtonOk");
  Run(0.5f);
  EXPECT_FALSE(Shown("PopupNoInternet"));

  system->SetReachable(true);
  // Same menu as before, with no rebuild: this start succeeds only if the refused one released the
  // lock.
  Press("ButtonQuickPlay");
  EXPECT_EQ(onlineStarts(), 1);
  EXPECT_GE(config->AiLevel, 5);
  EXPECT_LE(config->AiLevel, 9);
}

// The analytics once read level 9 for every quick match: the draw must reach both ends of 5..9.
TEST_F(ModeLockTest, QuickPlayDrawsEveryLevelFromFiveToNineAndNoOther) {
  system->SetReachable(true);
  std::set<int> levels;
  // If the five levels are equally likely, 100 draws miss a given one with a chance of 0.8^100,
  // about 2 in 10 billion, so the test does not fail by bad luck.
  for (int i = 0; i < 100; ++i) {
    LoadingAnim::Instance()->DisableLoading();
    Build();  // a menu built again takes a new start
    Open();
    Press("ButtonQuickPlay");
    levels.insert(config->AiLevel);
  }
  EXPECT_EQ(levels, (std::set<int>{5, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace game::testing
