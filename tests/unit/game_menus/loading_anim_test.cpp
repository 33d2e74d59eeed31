/*
 * Drives the plain loading overlay and the online search overlay through a world whose clock the
 * tests advance by hand. The shared fixture adds a recording web client and a fake match
 * configuration, so the request a search sends and the match it starts can be counted. Timed
 * behaviour is checked shortly before and shortly after each deadline, which pins both the wait
 * and the order of the stages. The layout tests build their own world for each window size,
 * because the size is handed over when the input system is added. The final test covers the moving
 * dots of the loading text.
 */
#include "game/menus/loading_anim.h"

#include <memory>

#include "engine/services/recording_http_client.h"
#include "engine/services/services.h"
#include "game/menus/text_loading.h"
#include "game/online/facebook_manager.h"
#include "game/online/services_manager.h"
#include "tests/support/fake_match_configuration.h"
#include "tests/unit/game_menus/menus_fixture.h"

namespace game::testing {
namespace {

class LoadingTest : public MenusTest {
 protected:
  // The MenusTest base is constructed before this member, so its world already exists when
  // Instance() runs.
  LoadingAnim* loading = LoadingAnim::Instance();
  FakeMatchConfiguration config;
  // Not owned: the services hold the client once SetHttp has taken it, and this pointer stays
  // useful only while they keep it.
  rd::RecordingHttpClient* http = nullptr;

  LoadingTest() {
    config.Bind(world);
    // Each online search asks the web service for an opponent.
    auto client = std::make_unique<rd::RecordingHttpClient>();
    // Taken before the move, which leaves the unique pointer empty.
    http = client.get();
    rd::Services::Of(world).SetHttp(std::move(client));
    rd::Services::Of(world).SetWebServiceUrl("http://127.0.0.1:8080/");
  }
};

TEST_F(LoadingTest, TheOverlaySurvivesASceneLoadSwallowsPressesAndHidesAfterItsEnd) {
  int clicks = 0;
  world.RegisterScene("Menu1", [](rd::World&) {});
  // The new scene has a button of its own, so the click count tells whether a press got through
  // the overlay above it.
  world.RegisterScene("GamePlay", [&](rd::World& w) {
    rd::GameObject* c = w.CreateObject("Canvas");
    c->AddComponent<rd::Canvas>();
    CountingButton(c, &clicks);
  });
  world.LoadScene("Menu1");
  Frame();
  loading->CallStartLoading();
  // Kept for comparison after the load: the overlay has to be the same object, not one built anew.
  rd::GameObject* overlay = loading->Loading.live();
  world.LoadScene("GamePlay");
  Frame();
  ASSERT_EQ(loading->Loading.live(), overlay);
  EXPECT_TRUE(loading->IsShowing());
  Tap({480, 270});
  EXPECT_EQ(clicks, 0);
  loading->CallEndLoading();
  // Stops 0.1 seconds before the end, so the next tap is still swallowed. That tap also uses up
  // the remaining time, which is why the overlay is expected to be gone right after it.
  Run(loading->time - 0.1f);
  EXPECT_TRUE(loading->IsShowing());
  Tap({480, 270});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(loading->IsShowing());
  Tap({480, 270});
  EXPECT_EQ(clicks, 1);
}

enum class Op { kStart, kEnd, kShown, kHidden };
// Waits are relative to the step before, not to the start of the case.
struct Step {
  float wait;  // seconds before the step
  Op op;
};
struct Calls {
  const char* name;
  std::vector<Step> steps;
};

TEST_F(LoadingTest, RepeatedStartsAndEnds) {
  // The overlay hides about 3 seconds after the end call. In the second row the first end comes at
  // 0 and another at 1.5; it is still up at 2.9 and gone at 3.1, whereas a restarted wait would
  // last until 4.5. A new start, by contrast, cancels the pending end.
  const Calls cases[] = {
      {"two starts, one end", {{0, Op::kStart}, {0.5f, Op::kStart}, {0.5f, Op::kEnd}, {2.9f, Op::kShown}, {0.2f, Op::kHidden}}},
      {"a second end keeps the first one's time",
       {{0, Op::kStart}, {0, Op::kEnd}, {1.5f, Op::kEnd}, {1.4f, Op::kShown}, {0.2f, Op::kHidden}, {2, Op::kHidden}}},
      {"an end without a start shows nothing", {{0, Op::kEnd}, {0, Op::kHidden}, {0.5f, Op::kHidden}}},
      {"a start during the end stays up",
       {{0, Op::kStart}, {0, Op::kEnd}, {1, Op::kStart}, {3, Op::kShown}, {0, Op::kEnd}, {3.1f, Op::kHidden}}},
  };
  for (const Calls& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows use the same overlay object, so whatever the previous row left showing or pending
    // is cleared first.
    loading->DisableLoading();
    for (size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE(i);
      Run(c.steps[i].wait);
      switch (c.steps[i].op) {
        case Op::kStart: loading->CallStartLoading(); break;
        case Op::kEnd: loading->CallEndLoading(); break;
        case Op::kShown: EXPECT_TRUE(loading->IsShowing()); break;
        case Op::kHidden: EXPECT_FALSE(loading->IsShowing()); break;
      }
    }
  }
}

struct Screen {
  rd::Vec2 window;
  float scale;
};

// The scale is 16:9 divided by the window's own ratio, and not below 1. For 960 by 720 that is
// 1.7778 / 1.3333 = 1.3333, and for a square window 1.7778; wider windows keep 1.
TEST(LoadingFit, NarrowScreensEnlargeBothOverlays) {
  const Screen cases[] = {
      {{960, 720}, 1.333333f},    // 4:3
      {{1080, 1080}, 1.777778f},  // square
      {{1920, 1080}, 1},          // 16:9
      {{2340, 1080}, 1},          // wider
  };
  for (const Screen& c : cases) {
    SCOPED_TRACE(c.window.x);
    rd::World world;
    // Instance() takes no world, so the new one has to be current before it is called.
    world.MakeCurrent();
    world.AddSystem<rd::Input>(world, c.window, false);
    rd::GameObject* m = world.CreateObject("Manager");
    // Switched off before the component is added, so the Manager exists without becoming active.
    m->SetActive(false);
    Manager* manager = m->AddComponent<Manager>();
    LoadingAnim* loading = LoadingAnim::Instance();
    world.Frame(0.02f);
    for (auto* overlay : {loading->Loading.live(), loading->online_Loading.live()}) {
      ASSERT_TRUE(overlay);
      EXPECT_NEAR(overlay->transform.localScale().x, c.scale, 1e-4f);
      EXPECT_NEAR(overlay->transform.localScale().y, c.scale, 1e-4f);
    }
    // scaleScreen holds the window's plain width over height, 1.3333 for 4:3, not the enlargement
    // checked above.
    EXPECT_NEAR(manager->scaleScreen, c.window.x / c.window.y, 1e-5f);
  }
}

// Every text and button of both overlays stays on screen once a narrow screen enlarged them.
TEST(LoadingFit, NothingIsCutOffOnANarrowScreen) {
  // Two 4:3 sizes and one 16:9 size, the latter as the case where nothing is enlarged.
  for (rd::Vec2 window : {rd::Vec2{960, 720}, rd::Vec2{1280, 720}, rd::Vec2{1600, 1200}}) {
    SCOPED_TRACE(window.x / window.y);
    rd::World world;
    world.MakeCurrent();
    world.AddSystem<rd::Input>(world, window, false);
    rd::UiSystem* ui = world.AddSystem<rd::UiSystem>(world);
    LoadingAnim* loading = LoadingAnim::Instance();
    world.Frame(0.02f);
    loading->CallStartLoading();
    loading->CallStartLoadingOnline();
    world.Frame(1.f);  // past the entrance
    // Recomputes the rectangles after the entrance has moved things, before any of them is read.
    ui->Layout();
    for (auto* overlay : {loading->Loading.live(), loading->online_Loading.live()}) {
      // Bounds are compared in canvas units, so the same check works for each window size.
      rd::Vec2 size = overlay->GetComponent<rd::RectTransform>()->canvas()->size();
      std::vector<rd::GameObject*> open{overlay};
      while (!open.empty()) {
        rd::GameObject* o = open.back();
        open.pop_back();
        // Children are queued before the type check below, because a plain container that is
        // skipped may still hold labels or buttons.
        for (rd::GameObject* c : o->children()) open.push_back(c);
        if (!o->GetComponent<rd::Label>() && !o->GetComponent<rd::Button>() && !o->GetComponent<LoadingFighter>()) continue;
        rd::Rect r = o->GetComponent<rd::RectTransform>()->CanvasRect();
        // Half a unit of slack absorbs rounding at the edges.
        EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.right() <= size.x + 0.5f && r.bottom() <= size.y + 0.5f)
            << o->name << " at " << r.x << ", " << r.y << " to " << r.right() << ", " << r.bottom();
      }
    }
  }
}

struct SkinCase {
  const char* name;
  GameMode mode;
  bool isTry, isTry1;
  std::string left, right;
};

TEST_F(LoadingTest, BothOverlaysShowTheFightersOfTheComingMatch) {
  Manager::database = std::make_unique<Database>();
  Manager::database->idCharacter = "char_one";
  Manager::database->idCharacter2 = "char_two";
  Manager::database->characters.Add("char_two", std::make_shared<CharacterDB>("char_two", true));  // owned
  rd::GameObject* o = world.CreateObject("Manager");
  o->SetActive(false);
  Manager* m = o->AddComponent<Manager>();
  m->idTempCharacter = "char_tried";
  m->idCurEnemyStory = "char_enemy";
  // The right side shows the story enemy, or player two's character in two-player mode. With
  // isTryCharacter set, the tried character replaces one side: the left if isTryCharacter1 is set,
  // otherwise the right. The third row sets isTryCharacter1 alone, which must change nothing.
  const SkinCase cases[] = {
      {"quick play", GameMode::QuickPlay, false, false, "char_one", "char_enemy"},
      {"player 1 tries", GameMode::Story, true, true, "char_tried", "char_enemy"},
      {"a try flag alone is no try", GameMode::Story, false, true, "char_one", "char_enemy"},
      {"two players", GameMode::TwoPlayer, false, false, "char_one", "char_two"},
      {"player 2 tries", GameMode::TwoPlayer, true, false, "char_one", "char_tried"},
      {"player 1 tries in two players", GameMode::TwoPlayer, true, true, "char_tried", "char_two"},
  };
  for (const SkinCase& c : cases) {
    SCOPED_TRACE(c.name);
    m->gameMode = c.mode;
    m->isTryCharacter = c.isTry;
    m->isTryCharacter1 = c.isTry1;
    // Both overlays are refreshed by their own start call, so each is started and checked for the
    // same row.
    loading->CallStartLoading();
    EXPECT_EQ(loading->skinCharacter_Left->characterId, c.left);
    EXPECT_EQ(loading->skinCharacter_Right->characterId, c.right);
    loading->CallStartLoadingOnline();
    EXPECT_EQ(loading->online_skinCharacter_Left->characterId, c.left);
    EXPECT_EQ(loading->online_skinCharacter_Right->characterId, c.right);
  }
}

TEST_F(LoadingTest, TheManagersSkinRefreshReachesTheOverlay) {
  Manager::database = std::make_unique<Database>();
  Manager::database->idCharacter = "char_one";
  rd::GameObject* o = world.CreateObject("Manager");
  o->SetActive(false);
  Manager* m = o->AddComponent<Manager>();
  m->idCurEnemyStory = "char_enemy";
  // The test goes only through the hook, never calling the overlay's own refresh, and stops here
  // if nothing has set it.
  ASSERT_TRUE(Manager::hooks.refreshLoadingSkins);
  Manager::hooks.refreshLoadingSkins();
  EXPECT_EQ(loading->idPlayer2, "char_enemy");
  EXPECT_EQ(loading->skinCharacter_Right->characterId, "char_enemy");
}

// One side of each overlay is read, so together the two checks touch both overlays and both sides.
TEST_F(LoadingTest, WithoutAManagerBothSidesShowTheDefaultCharacter) {
  loading->ResetSkin();
  EXPECT_EQ(loading->skinCharacter_Left->characterId, "char_default");
  EXPECT_EQ(loading->online_skinCharacter_Right->characterId, "char_default");
}

// Returns the same number for each draw, which lets a test choose the length of the search.
class FixedRandom : public rd::Random {
 public:
  explicit FixedRandom(uint32_t v) : v_(v) {}
  uint32_t NextU32() override { return v_; }

 private:
  uint32_t v_;
};

struct SearchCase {
  uint32_t draw;
  float searchSeconds;
};

TEST_F(LoadingTest, TheOnlineSearchIsStagedThenStartsTheMatchOnce) {
  // The draw is spread over 4 to 6 seconds: 0 gives 4, 0x80000000 is half the 32-bit range and
  // gives 5, and the largest value comes out just under 6.
  const SearchCase cases[] = {{0, 4}, {0x80000000u, 5}, {0xffffffffu, 6}};
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.searchSeconds);
    rd::Services::Of(world).SetRandom(std::make_unique<FixedRandom>(c.draw));
    // Drops the requests of the previous row, so the count of one below belongs to this search.
    http->Clear();
    config.matchesStarted = 0;
    const int& matches = config.matchesStarted;
    std::vector<std::string> ads;
    std::string stateAtMatch;
    // Captures the animation state at the very moment the match starts; reading it afterwards
    // could not show that the success stage came first.
    config.onStart = [&] { stateAtMatch = loading->online_loadingAnimator->state(); };
    Manager::hooks.loadFullAds = [&](const std::string& placement) { ads.push_back(placement); };
    loading->CallStartLoadingOnline();
    ASSERT_EQ(http->requests().size(), 1u);
    EXPECT_EQ(http->requests()[0].body, "action=get_opponent") << "the opponent is asked for once";
    EXPECT_EQ(ads, std::vector<std::string>{"end_game"});
    EXPECT_EQ(loading->online_loadingAnimator->state(), "StartLoadingOnlineAnimation");
    Run(c.searchSeconds - 0.1f);
    EXPECT_EQ(loading->online_loadingAnimator->state(), "StartLoadingOnlineAnimation");
    // Ends 0.1 seconds before the hold on the found opponent runs out, so no match may have
    // started. The next run of 0.15 passes that point by 0.05.
    Run(0.1f + LoadingAnim::kFoundHold - 0.1f);
    EXPECT_EQ(loading->online_loadingAnimator->state(), "LoadingOnlineSuccessAnimation");
    EXPECT_EQ(matches, 0);
    Run(0.15f);
    EXPECT_EQ(matches, 1);
    EXPECT_EQ(stateAtMatch, "LoadingOnlineSuccessAnimation");
    // A long extra wait shows that the finished search does not fire again.
    Run(10);
    EXPECT_EQ(matches, 1);
    EXPECT_TRUE(loading->IsOnlineShowing());  // up until the fight scene ends it
    loading->CallEndLoadingOnline();
    Run(loading->time + 0.05f);
    EXPECT_FALSE(loading->IsOnlineShowing());
  }
}

TEST_F(LoadingTest, ARestartedSearchStartsOneMatch) {
  const int& matches = config.matchesStarted;
  loading->CallStartLoadingOnline();
  Run(3);
  loading->CallStartLoadingOnline();
  // Eight seconds leave room for the longest search of 6 seconds and the hold. The first search
  // would also have ended in that time, so a count of 1 means the restart replaced it.
  Run(8);
  EXPECT_EQ(matches, 1);
}

TEST_F(LoadingTest, TheOnlineBackButtonGoesToTheMenu) {
  world.RegisterScene("Menu1", [](rd::World&) {});
  const int& matches = config.matchesStarted;
  loading->CallStartLoadingOnline();
  Run(0.5f);  // the entrance
  rd::Vec2 pixel;
  rd::GameObject* back = world.Find("buttonBack");
  ASSERT_TRUE(back);
  // Converts the button's centre into window pixels, the units Tap expects.
  ASSERT_TRUE(ui->CenterPixel(*back, &pixel));
  Tap(pixel);
  EXPECT_EQ(world.activeScene(), "Menu1");
  EXPECT_FALSE(loading->IsOnlineShowing());
  // Long enough for the abandoned search to have started a match, had going back not cancelled it.
  Run(8);
  EXPECT_EQ(matches, 0);
}

struct FlagCase {
  int autoLogin;
  bool flagShown;
};

TEST_F(LoadingTest, TheLocalPlayersFlagShowsOnlyWhenLoggedIn) {
  rd::PrefStore& prefs = rd::Services::Of(world).prefs();
  prefs.SetString("country_code", "FR");
  prefs.SetString("fb_name", "Lan");
  // Only the value 1 shows the flag; 2 hides it just as 0 does.
  for (FlagCase c : {FlagCase{0, false}, FlagCase{1, true}, FlagCase{2, false}}) {
    SCOPED_TRACE(c.autoLogin);
    prefs.SetInt("auto_login", c.autoLogin);
    loading->CallStartLoadingOnline();
    EXPECT_EQ(loading->flagPlayer1->gameObject().activeSelf(), c.flagShown);
    // The sprite is set even while the flag is hidden, and the stored FR gives the same sprite as
    // fr.
    EXPECT_EQ(loading->flagPlayer1->sprite, ServicesManager::FlagSprite("fr"));
    EXPECT_EQ(loading->namePlayer1->text, "Lan");
  }
  // A name from the FacebookManager's player takes precedence over the stored fb_name.
  FacebookUser social;
  social.userName = "Lan Social";
  world.CreateObject("FacebookManager")->AddComponent<FacebookManager>()->player = social;
  loading->CallStartLoadingOnline();
  EXPECT_EQ(loading->namePlayer1->text, "Lan Social");
}

TEST_F(MenusTest, TheLoadingDotsCycle) {
  rd::GameObject* o = world.CreateObject("Dots");
  // Kept off until the word and the label are in place, because the text is first written when the
  // object is switched on.
  o->SetActive(false);
  o->AddComponent<rd::Label>();
  auto* dots = o->AddComponent<TextLoading>();
  dots->word = "LOADING";
  world.time().timeScale = 0;  // the dots keep going on a stopped clock
  o->SetActive(true);
  // The first text appears at once and each later one after a step; after three dots the cycle
  // returns to one.
  const char* expected[] = {"LOADING.", "LOADING..", "LOADING...", "LOADING.", "LOADING.."};
  for (const char* text : expected) {
    EXPECT_EQ(o->GetComponent<rd::Label>()->text, text);
    Run(TextLoading::kStep);
  }
  // The five steps above end in the middle of a cycle, so a single dot here shows that switching
  // on starts over.
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_EQ(o->GetComponent<rd::Label>()->text, "LOADING.");
}

}  // namespace
}  // namespace game::testing
