// The compact layout from its prefab over the collection fixture's roster (char_a owned, char_b
// and char_c locked at 300 coins, 5 gems or 3 videos): the roster arrows, each fighter's own
// record, what a confirmed fighter means in each mode, and the switch between the two views.
#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "game/menus/compact_view.h"
#include "tests/unit/game_menus/collection_fixture.h"

namespace game::testing {
namespace {

class CompactViewTest : public CollectionTest {
 protected:
  CompactView* view = nullptr;

  CompactViewTest() {
    std::vector<std::string> errors;
    auto prefab = rd::PrefabLibrary::Default().Load("ui/menu_compact.json", &errors);
    if (!prefab) {
      ADD_FAILURE() << (errors.empty() ? "menu_compact.json did not load" : errors[0]);
      return;
    }
    view = rd::Instantiate(world, *prefab, canvas)->GetComponent<CompactView>();
    Frame();
  }
  void Enter(GameMode mode) {
    manager->gameMode = mode;
    view->ShowMainView();
    Run(0.6f);
  }
  std::string ShownId(bool player2) { return view->Fighter(player2).skin->skinName(); }
  bool Active(const rd::Handle<rd::GameObject>& o) { return o->activeSelf(); }
};

TEST_F(CompactViewTest, TheArrowsWrapAroundTheRoster) {
  ASSERT_TRUE(view);
  Enter(GameMode::TwoPlayer);
  struct Step {
    bool player2;
    int delta;
    const char* skin;
  };
  const Step steps[] = {{false, -1, "Char/char_c"}, {false, +1, "Char/char_a"}, {false, +1, "Char/char_b"},
                        {false, +1, "Char/char_c"}, {false, +1, "Char/char_a"}, {true, -1, "Char/char_c"},
                        {true, +1, "Char/char_a"}};
  for (const Step& s : steps) {
    view->Step(s.player2, s.delta);
    EXPECT_EQ(ShownId(s.player2), s.skin) << (s.player2 ? "player 2 " : "player 1 ") << s.delta;
  }
}

// A locked character shows its offers on its own fighter only; a coin tap of the other fighter
// pays for that fighter's character, never for this one.
TEST_F(CompactViewTest, EachFighterBuysOnlyWhatItShows) {
  ASSERT_TRUE(view);
  Enter(GameMode::TwoPlayer);
  view->Step(true, +1);  // player 2 on char_b, locked
  EXPECT_TRUE(Active(view->player2.coin));
  EXPECT_TRUE(Active(view->player2.lockImage));
  EXPECT_FALSE(Active(view->player1.coin));
  EXPECT_EQ(view->player2.videoText->text, "0/3");

  // Player 1's button makes player 1 the edited fighter: player 2 goes back to its confirmed
  // character, and player 1's own (owned) character costs nothing.
  view->ButtonUnlockCharacterByCoin(false);
  EXPECT_EQ(db().Coin(), 500);
  EXPECT_FALSE(db().characters.Find("char_b")->isUnlock);
  EXPECT_EQ(ShownId(true), "Char/char_a");
  EXPECT_FALSE(Active(view->player2.coin));

  view->Step(true, +1);  // char_b again
  view->ButtonUnlockCharacterByCoin(true);
  EXPECT_EQ(db().Coin(), 200);
  EXPECT_TRUE(db().characters.Find("char_b")->isUnlock);
  EXPECT_FALSE(db().characters.Find("char_c")->isUnlock);
  EXPECT_EQ(db().idCharacter2, "char_b");
  EXPECT_EQ(db().idCharacter, "char_a");
  EXPECT_FALSE(Active(view->player2.coin));
  EXPECT_FALSE(Active(view->player2.lockImage));
  EXPECT_EQ(Stored()["tempDictionary"][1]["value"]["isUnlock"], true);

  view->Step(true, +1);  // char_c: 5 gems, one more than the player has
  db()._gem = 4;
  view->ButtonUnlockCharacterByGem(true);
  EXPECT_EQ(db().Gem(), 4);
  EXPECT_FALSE(db().characters.Find("char_c")->isUnlock);
  EXPECT_TRUE(Active(view->player2.gem));
  ASSERT_FALSE(toasts().empty());
}

TEST_F(CompactViewTest, WatchedVideosCountForTheFighterAndAreStoredAtOnce) {
  ASSERT_TRUE(view);
  Enter(GameMode::TwoPlayer);
  view->Step(true, +1);  // char_b: three videos
  for (int watched = 1; watched <= 3; ++watched) {
    view->ButtonUnlockCharacterByVideo(true);
    bridge->Finish();
    bool last = watched == 3;
    EXPECT_EQ(db().characters.Find("char_b")->isUnlock, last) << watched;
    if (!last) {
      EXPECT_EQ(view->player2.videoText->text, std::to_string(watched) + "/3");
      EXPECT_EQ(Stored()["tempDictionary"][1]["value"]["countVideo"], watched);
    }
  }
  EXPECT_EQ(db().idCharacter2, "char_b");
  EXPECT_EQ(Stored()["tempDictionary"][1]["value"]["isUnlock"], true);
}

// Player 2 is the second player in two-player, the opponent in quick play, nobody stored in
// survival; its try is offered only to a second player of one's own.
TEST_F(CompactViewTest, PlayerTwoMeansWhatTheModeSays) {
  ASSERT_TRUE(view);
  struct Case {
    GameMode mode;
    const char* opponent;
    const char* secondPlayer;
    bool tryOffered;
  };
  const Case cases[] = {{GameMode::QuickPlay, "char_c", "char_a", false},
                        {GameMode::TwoPlayer, "", "char_c", true},
                        {GameMode::Survival, "", "char_a", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    db().idCharacter2 = "char_a";
    manager->idCurEnemyStory.clear();
    db().characters.Find("char_c")->isUnlock = false;
    Enter(c.mode);
    view->Step(true, -1);  // char_c, locked
    EXPECT_EQ(Active(view->player2.tryVideo), c.tryOffered);
    db().characters.Find("char_c")->isUnlock = true;
    view->Step(true, +1);
    view->Step(true, -1);  // char_c again, now owned: confirmed
    EXPECT_EQ(manager->idCurEnemyStory, c.opponent);
    EXPECT_EQ(db().idCharacter2, c.secondPlayer);
    view->ShowMenuView();
  }
}

// A back tap at any moment of the switch leaves the mode view on screen at full size, and the
// main view gone once its hide ends.
TEST_F(CompactViewTest, BackDuringTheSwitchAlwaysLeavesTheModeView) {
  ASSERT_TRUE(view);
  view->SetCompact(true);
  for (float backAfter : {0.f, 0.1f, 0.2f, 0.3f, 0.45f, 0.6f}) {
    SCOPED_TRACE(backAfter);
    manager->gameMode = GameMode::QuickPlay;
    view->ShowMainView();
    Run(backAfter);
    view->ShowMenuView();
    EXPECT_TRUE(Active(view->menuView));
    EXPECT_EQ(view->menuView->transform.localScale().x, 1.f);
    Run(1.f);
    EXPECT_TRUE(Active(view->menuView));
    EXPECT_EQ(view->menuView->transform.localScale().x, 1.f);
    EXPECT_FALSE(Active(view->mainView));
    EXPECT_FALSE(Active(view->mainCharacter));
  }
  view->ShowMainView();
  Run(1.f);
  EXPECT_TRUE(Active(view->mainView));
  EXPECT_FALSE(Active(view->menuView));
}

TEST_F(CompactViewTest, TheLayoutChoiceIsStored) {
  ASSERT_TRUE(view);
  rd::GameObject* classic = world.CreateObject("ButtonQuickPlay", canvas);
  view->classicButtons = {rd::Handle<rd::GameObject>(classic)};
  for (bool compact : {true, false}) {
    view->SetCompact(compact);
    EXPECT_EQ(CompactView::StoredCompact(world), compact);
    EXPECT_EQ(Active(view->menuView), compact);
    EXPECT_EQ(classic->activeSelf(), !compact);
  }
}

}  // namespace
}  // namespace game::testing
