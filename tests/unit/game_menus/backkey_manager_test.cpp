/*
 * Presses Escape in the various popup states and checks which screen operation ran and which state
 * is current afterwards. ChangeCurrentPopup builds up the manager's stack of states, a key press
 * runs at most one operation, and the manager then sets the next state itself. Later tests cover
 * the stack's own rules, its reset on a scene load, operations whose owner was destroyed, and the
 * loading overlay, which takes the key before the popup states do.
 */
#include "game/menus/backkey_manager.h"

#include <vector>

#include "game/menus/loading_anim.h"
#include "tests/support/fake_match_configuration.h"
#include "tests/unit/game_menus/menus_fixture.h"

namespace game::testing {
namespace {

using P = CurrentPopup;
using A = BackAction;

// A::None is left out because it stands for no operation. An action missing from this list gets no
// recorder, so its runs would not show up in calls.
constexpr A kAllActions[] = {A::CloseSetting, A::CloseShop, A::CloseSurvivalMode, A::ClosePanelFistGift,
                             A::Close2Player, A::ClosePopupLogin7Day, A::Pause, A::Resume, A::Home, A::NoThank,
                             A::CloseFreeCoin, A::ShowQuit, A::CloseQuit};

// Every screen operation is a fake that records its call and, as a real screen might, writes a
// state of its own that the back key's table must override.
class BackKeyTest : public MenusTest {
 protected:
  BackKeyManager* keys = BackKeyManager::Instance();
  std::vector<A> calls;

  // Each fake writes MenuRanking after recording itself. No row of the table below that runs an
  // operation ends in MenuRanking, so a manager that set its own state before the call, and not
  // after it, would fail there.
  BackKeyTest() {
    for (A a : kAllActions)
      keys->SetBackAction(a, [this, a] {
        calls.push_back(a);
        keys->ChangeCurrentPopup(P::MenuRanking);
      });
  }
  // Goes from the bottom up: the resting state comes first and the last state given is the one the
  // back key sees.
  void Open(std::initializer_list<P> states) {
    for (P p : states) keys->ChangeCurrentPopup(p);
  }
};

struct BackCase {
  P state;
  // Copied to isClickButtonEndGame before the press. The one row that sets it shows the end popup
  // ignoring the key once a button was pressed.
  bool endGameClicked;
  A called;  // None: no operation runs
  P after;
};

TEST_F(BackKeyTest, TheBackKeyTable) {
  // Rows come in three kinds: an operation with a new state, a new state alone (MenuStoryMode goes
  // to Menu with nothing called), and a key that is ignored, where called is None and the state
  // stays.
  const BackCase cases[] = {
      {P::Menu, false, A::ShowQuit, P::MenuQuit},
      {P::MenuInfo, false, A::None, P::MenuInfo},
      {P::MenuSetting, false, A::CloseSetting, P::Menu},
      {P::MenuShop, false, A::CloseShop, P::Menu},
      {P::MenuStoryMode, false, A::None, P::Menu},
      {P::MenuSurvivalMode, false, A::CloseSurvivalMode, P::Menu},
      {P::MenuSlotMachine, false, A::None, P::MenuSlotMachine},
      {P::MenuStartReward, false, A::ClosePanelFistGift, P::Menu},
      {P::Menu2PlayerMode, false, A::Close2Player, P::Menu},
      {P::MenuPopup7Day, false, A::ClosePopupLogin7Day, P::Menu},
      {P::MenuRanking, false, A::None, P::MenuRanking},
      {P::Ingame, false, A::Pause, P::IngamePause},
      {P::IngamePause, false, A::Resume, P::Ingame},
      {P::IngameWinLose, false, A::Home, P::Menu},
      {P::IngameWinLose, true, A::None, P::IngameWinLose},  // a button of the popup was pressed
      {P::SurvivalRevival, false, A::NoThank, P::IngameWinLose},
      {P::IngameRating, false, A::None, P::IngameRating},
      {P::IngameRateGift, false, A::None, P::IngameRateGift},
      {P::MenuFreeCoin, false, A::CloseFreeCoin, P::Menu},
      {P::MenuQuit, false, A::CloseQuit, P::Menu},
  };
  for (const BackCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    calls.clear();
    keys->isClickButtonEndGame = c.endGameClicked;
    // Opening the resting state first closes or replaces what the previous case left, and puts the
    // right state beneath the popup. For IngamePause the stack becomes Ingame, IngamePause, so
    // Escape runs Resume and uncovers Ingame.
    Open({RestingStateOf(c.state), c.state});
    PressKey("Escape");
    EXPECT_EQ(calls, c.called == A::None ? std::vector<A>{} : std::vector<A>{c.called});
    EXPECT_EQ(keys->currentPopup(), c.after);
  }
}

// In the table above, MenuFreeCoin returns to Menu because Menu lay beneath it. Over MenuInfo the
// same press must uncover MenuInfo, so the target depends on the stack and is not fixed.
TEST_F(BackKeyTest, FreeCoinsOverTheCollectionCloseBackToTheCollection) {
  Open({P::Menu, P::MenuInfo, P::MenuFreeCoin});
  PressKey("Escape");
  EXPECT_EQ(calls, std::vector<A>{A::CloseFreeCoin});
  EXPECT_EQ(keys->currentPopup(), P::MenuInfo);
  PressKey("Escape");  // the collection itself ignores the key, it never asks to quit
  EXPECT_EQ(keys->currentPopup(), P::MenuInfo);
}

// The fake Pause leaves MenuRanking behind, a state that ignores the key. The second press reaches
// Resume only because the manager set IngamePause after the call.
TEST_F(BackKeyTest, PauseThenResumeByTwoPresses) {
  Open({P::Ingame});
  PressKey("Escape");
  EXPECT_EQ(keys->currentPopup(), P::IngamePause);
  PressKey("Escape");
  EXPECT_EQ(calls, (std::vector<A>{A::Pause, A::Resume}));
  EXPECT_EQ(keys->currentPopup(), P::Ingame);
}

TEST_F(BackKeyTest, OtherKeysAreNotTheBackKey) {
  // In Ingame the back key does have an operation, so an empty list means that these keys were
  // ignored.
  Open({P::Ingame});
  PressKey("Space");
  PressKey("Backspace");
  EXPECT_TRUE(calls.empty());
}

struct StackCase {
  const char* name;
  std::vector<P> calls;  // ChangeCurrentPopup, in order
  // Bottom first; the last entry is the current popup.
  std::vector<P> stack;
};

TEST_F(BackKeyTest, StatesStackOverTheirRestingState) {
  // The rules behind the rows: naming the resting state closes just the top popup, so Menu over
  // Menu, MenuShop, MenuSetting leaves Menu, MenuShop. Naming a popup that is already open drops
  // those above it. Naming a state that rests on the other base, menu or fight, replaces the whole
  // stack.
  const StackCase cases[] = {
      {"a popup over another", {P::Menu, P::MenuShop, P::MenuSetting}, {P::Menu, P::MenuShop, P::MenuSetting}},
      {"closing the top returns to the one beneath", {P::Menu, P::MenuShop, P::MenuSetting, P::Menu}, {P::Menu, P::MenuShop}},
      {"closing twice", {P::Menu, P::MenuShop, P::MenuSetting, P::Menu, P::Menu}, {P::Menu}},
      {"closing with nothing open", {P::Menu, P::Menu}, {P::Menu}},
      {"showing one still open beneath", {P::Menu, P::MenuShop, P::MenuSetting, P::MenuShop}, {P::Menu, P::MenuShop}},
      {"the same popup twice", {P::Menu, P::MenuInfo, P::MenuInfo}, {P::Menu, P::MenuInfo}},
      {"home from the fight's end", {P::Ingame, P::IngameWinLose, P::Menu}, {P::Menu}},
      {"replay from the fight's end", {P::Ingame, P::IngameWinLose, P::Ingame}, {P::Ingame}},
      {"a fight popup with the menu resting", {P::Menu, P::MenuShop, P::IngamePause}, {P::Ingame, P::IngamePause}},
      {"a popup first of all", {P::MenuPopup7Day}, {P::Menu, P::MenuPopup7Day}},
  };
  for (const StackCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Menu alone would close only one popup of a deeper menu stack. Going through Ingame replaces
    // the whole stack, and Menu then replaces that, so each case starts from Menu alone.
    keys->ChangeCurrentPopup(P::Ingame);  // leave whatever the previous case built
    keys->ChangeCurrentPopup(P::Menu);
    for (P p : c.calls) keys->ChangeCurrentPopup(p);
    EXPECT_EQ(keys->popupStack(), c.stack);
  }
}

TEST_F(BackKeyTest, BackClosesTheTopPopupAndReturnsToTheOneBeneath) {
  Open({P::Menu, P::MenuShop, P::MenuSetting});
  PressKey("Escape");
  EXPECT_EQ(keys->currentPopup(), P::MenuShop);
  PressKey("Escape");
  EXPECT_EQ(keys->currentPopup(), P::Menu);
  EXPECT_EQ(calls, (std::vector<A>{A::CloseSetting, A::CloseShop}));
}

// The end popup takes the place of the revival popup and is not stacked over it, so closing it
// can't bring the revival offer back.
TEST_F(BackKeyTest, DeclinedRevivalLeavesTheEndPopupOverTheFight) {
  Open({P::Ingame, P::SurvivalRevival});
  PressKey("Escape");
  EXPECT_EQ(keys->popupStack(), (std::vector<P>{P::Ingame, P::IngameWinLose}));
}

// Ten different popups go over Menu. Whatever the limit makes the stack give up, the resting state
// at the bottom and the newest popup must stay, and kMaxDepth counts the resting state as well.
TEST_F(BackKeyTest, TheStackIsSmall) {
  keys->ChangeCurrentPopup(P::Menu);
  for (int p = 1; p <= 10; ++p) keys->ChangeCurrentPopup(static_cast<P>(p));
  EXPECT_EQ(keys->popupStack().size(), BackKeyManager::kMaxDepth);
  EXPECT_EQ(keys->popupStack().front(), P::Menu);
  EXPECT_EQ(keys->currentPopup(), P::MenuRanking);
}

TEST_F(BackKeyTest, ANewSceneStartsAFreshStack) {
  world.RegisterScene("Menu1", [](rd::World&) {});
  world.RegisterScene("GamePlay", [](rd::World&) {});
  world.LoadScene("Menu1");
  Frame();
  Open({P::Menu, P::MenuShop, P::MenuSetting});
  world.LoadScene("Menu1");
  Frame();
  // If the old stack had survived the load, this call would close only the settings and leave
  // Menu, MenuShop.
  keys->ChangeCurrentPopup(P::Menu);  // the menu starts again: not a close of the settings
  EXPECT_EQ(keys->popupStack(), std::vector<P>{P::Menu});
}

TEST_F(BackKeyTest, AfterAReplayTheNextEndPopupGoesHomeAgain) {
  world.RegisterScene("GamePlay", [](rd::World&) {});
  Open({P::Ingame, P::IngameWinLose});
  keys->isClickButtonEndGame = true;  // the replay button
  PressKey("Escape");
  EXPECT_TRUE(calls.empty());
  world.LoadScene("GamePlay");
  Frame();
  // The test doesn't clear isClickButtonEndGame itself. Loading the scene must do it, or the
  // second end popup would ignore the key like the first.
  Open({P::Ingame, P::IngameWinLose});
  PressKey("Escape");
  EXPECT_EQ(calls, std::vector<A>{A::Home});
}

TEST_F(BackKeyTest, AnOperationWhoseOwnerIsGoneIsNotCalled) {
  rd::GameObject* screen = world.CreateObject("Screen");
  int closes = 0;
  // This replaces the fixture's recorder for CloseShop and names the screen as owner, so a call
  // would show in closes and not in calls.
  keys->SetBackAction(A::CloseShop, [&] { ++closes; }, screen);
  world.Destroy(screen);
  Frame();
  Open({P::Menu, P::MenuShop});
  PressKey("Escape");
  EXPECT_EQ(closes, 0);
  EXPECT_EQ(keys->currentPopup(), P::Menu);  // the state still follows the table
}

class BackOnLoadingTest : public BackKeyTest {
 protected:
  LoadingAnim* loading = LoadingAnim::Instance();
  FakeMatchConfiguration config;
  // A reference into config, declared after it so that it binds to a finished object; it follows
  // the count as matches start.
  const int& matchesStarted = config.matchesStarted;

  BackOnLoadingTest() {
    config.Bind(world);
    world.RegisterScene("Menu1", [](rd::World&) {});
  }
};

TEST_F(BackOnLoadingTest, BackOnThePlainOverlayDoesNothing) {
  Open({P::Ingame});
  // Ingame would answer the key with Pause, so an empty list shows that the overlay took it.
  loading->CallStartLoading();
  PressKey("Escape");
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(keys->currentPopup(), P::Ingame);
  EXPECT_TRUE(loading->IsShowing());
}

TEST_F(BackOnLoadingTest, BackDuringTheOnlineSearchReturnsToTheMenuAndNoMatchStarts) {
  Open({P::Menu});
  loading->CallStartLoadingOnline();
  Run(1);
  // The event is injected by hand and followed by a single frame, so the checks below see the
  // state at the end of that very frame.
  input->Inject(rd::KeyEvent(SDL_KEYDOWN, rd::KeyFromName("Escape")));
  Frame();
  EXPECT_EQ(world.pendingScene(), "");  // loaded at the end of that frame
  EXPECT_EQ(world.activeScene(), "Menu1");
  EXPECT_FALSE(loading->IsOnlineShowing());
  // Gives a search that was not really stopped ample time to start a match.
  Run(10);
  EXPECT_EQ(matchesStarted, 0);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace game::testing
