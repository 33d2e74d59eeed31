/*
 * Plays matches through the fight's HUD and checks what the players see after a single round and
 * after the deciding one: the result text, the end popup with its coins, score and banner, and the
 * buttons that follow. The tests walk tables of cases over one HUD and one manager, so whatever a
 * row leaves behind has to be cleared before the next. Time moves by the frames the test runs,
 * which lets the checks sit just before and just after a delay.
 */
#include "tests/unit/game_ingame_ui/end_fixture.h"

namespace game::testing {
namespace {

struct Round {
  bool playerWins;
  // Health left to player 1's fighter and to the opponent when the round ends, from 0 to 1; in the
  // table below the loser has 0.
  float hpBlue, hpRed;
};

struct MatchCase {
  const char* name;
  GameMode mode;
  std::vector<Round> rounds;
  int coins;
  // Three times the coins in every row, whatever the button is called: 675 gives 2025 and 200
  // gives 600.
  const char* x2Label;
  const char* score;
  // Not the same as player 1 winning: two players get the winning look even when player 2 takes
  // the match.
  bool winLook;
  const char* banner;  // the popup's result line
  bool markOnPlayer1;  // the winner's mark stands on player 1's side
};

// The popup opens 3.5 s after the deciding round: the camera zooms at 2 s, the popup 1.5 s later.
TEST_F(EndTest, EachMatchPaysItsRoundCoinsOnTheEndPopup) {
  const MatchCase cases[] = {
      {"story sweep at half and a quarter health", GameMode::Story, {{true, 0.5f, 0}, {true, 0.25f, 0}}, 675, "2025", "2 - 0", true, "VICTORY!", true},
      {"quick play lost 1:2", GameMode::QuickPlay, {{false, 0, 0.75f}, {true, 0.5f, 0}, {false, 0, 0.25f}}, 450, "1350", "1 - 2", false, "DEFEAT", false},
      {"quick play won 2:1 pays no sweep bonus", GameMode::QuickPlay, {{true, 1, 0}, {false, 0, 1}, {true, 0.1f, 0}}, 560, "1680", "2 - 1", true, "VICTORY!", true},
      // Two players share the purse and the win look; the banner and the mark name the winner.
      {"two players, player 2 wins", GameMode::TwoPlayer, {{false, 0, 0.9f}, {false, 0, 0.9f}}, 200, "600", "0 - 2", true, "PLAYER 2 WINS", false},
      {"two players, player 1 wins 2:1", GameMode::TwoPlayer, {{true, 1, 0}, {false, 0, 1}, {true, 1, 0}}, 200, "600", "2 - 1", true, "PLAYER 1 WINS", true},
  };
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the round score of the previous row; otherwise the first row's 2 - 0 would still
    // stand when the second row's rounds are played.
    manager->ResetStory();
    manager->gameMode = c.mode;
    // The HUD sleeps only before the first row, so it wakes once, with that row's mode already
    // set.
    if (!hud->gameObject().activeInHierarchy()) Open();
    // The previous row's popup is still up and would fail the check at 3.4 s.
    hud->end.uiEndGame.live()->SetActive(false);
    // The purse grows from row to row, so the reward is measured as a difference.
    int before = Coins();
    for (const Round& r : c.rounds) EndRound(r.playerWins, r.hpBlue, r.hpRed);
    Run(3.4f);
    EXPECT_FALSE(Shown("EndGame")) << "not before 3.5 s";
    EXPECT_EQ(manager->gameState, GameState::EndGame);
    EXPECT_FALSE(Shown("ButtonPause")) << "the fight's controls leave with the zoom";
    // 3.4 s and 3.6 s lie two frames on either side of the popup's opening.
    Run(0.2f);
    ASSERT_TRUE(Shown("EndGame"));
    EXPECT_EQ(Coins() - before, c.coins) << "paid and saved at once";
    EXPECT_EQ(StoredProfile().value("_coin", -1), Coins());
    EXPECT_EQ(PanelText("ButtonX2Coin/TextX2"), c.x2Label);
    EXPECT_EQ(PanelText("Score"), c.score);
    EXPECT_EQ(PanelShown("BGWin"), c.winLook);
    EXPECT_EQ(PanelShown("BGLose"), !c.winLook);
    EXPECT_EQ(PanelText(c.winLook ? "BGWin/Text" : "BGLose/Text"), c.banner);
    EXPECT_EQ(PanelShown("BoPlayer2"), c.markOnPlayer1);
    EXPECT_EQ(PanelShown("BoEnemy2"), !c.markOnPlayer1);
    Run(1.5f);
    EXPECT_EQ(PanelText("CoinReward"), std::to_string(c.coins)) << "the label has counted up";
    EXPECT_EQ(BackKeyManager::Instance()->currentPopup(), CurrentPopup::IngameWinLose);
  }
}

TEST_F(EndTest, TheRoundResultTextPopsUpAfterEveryRound) {
  Open();
  EndRound(true, 0.5f, 0);
  EXPECT_TRUE(Shown("TextWin"));
  EXPECT_FALSE(Shown("TextLose"));
  // Ten frames, by which the text must have settled at its full size.
  Run(0.5f);
  EXPECT_FLOAT_EQ(Part("TextWin")->transform.localScale().x, 1);
}

// Against the computer the text speaks to the player; two players both read it, so it names the
// round's winner.
TEST_F(EndTest, TheRoundResultTextNamesTheWinnerBetweenTwoPlayers) {
  struct Case {
    GameMode mode;
    bool player1Wins;
    const char* shown;
    const char* text;
  } cases[] = {
      {GameMode::QuickPlay, true, "TextWin", "YOU WIN"},
      {GameMode::QuickPlay, false, "TextLose", "YOU LOSE"},
      {GameMode::TwoPlayer, true, "TextWin", "PLAYER 1 WINS"},
      {GameMode::TwoPlayer, false, "TextWin", "PLAYER 2 WINS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Without this the rounds would add up to 2:1 in the third row and decide the match there.
    manager->ResetStory();
    manager->gameMode = c.mode;
    // From the second row on the HUD is already awake, and this just runs one more frame.
    Open();
    // A text left showing by an earlier row would satisfy the check even if this round had shown
    // nothing.
    for (const char* t : {"TextWin", "TextLose"}) Part(t)->SetActive(false);
    EndRound(c.player1Wins, 0.5f, 0.5f);
    Run(0.1f);
    EXPECT_TRUE(Shown(c.shown));
    EXPECT_EQ(Part(c.shown)->GetComponent<rd::Label>()->text, c.text);
  }
}

struct ButtonsCase {
  const char* name;
  GameMode mode;
  bool playerWins;
  bool tutorialDone;
  bool opponentLocked;
  // The complete set: any of the five buttons not listed here has to stay hidden.
  std::vector<const char*> shown;
};

TEST_F(EndTest, TheEndButtonsFollowModeAndResultThreeSecondsLater) {
  const char* all[] = {"ButtonHomeEndGame", "ButtonReplay", "ButtonContinueStory", "ButtonReplayQuickplayLose",
                       "ButtonReplayQuickplayLose2"};
  const ButtonsCase cases[] = {
      {"story win continues", GameMode::Story, true, true, false, {"ButtonHomeEndGame", "ButtonContinueStory"}},
      {"quick play win replays", GameMode::QuickPlay, true, true, false, {"ButtonHomeEndGame", "ButtonReplay"}},
      {"quick play loss, nothing to try", GameMode::QuickPlay, false, true, false, {"ButtonHomeEndGame", "ButtonReplayQuickplayLose"}},
      {"quick play loss to a locked rival", GameMode::QuickPlay, false, true, true, {"ButtonHomeEndGame", "ButtonReplayQuickplayLose2"}},
      {"two players replay", GameMode::TwoPlayer, false, true, false, {"ButtonHomeEndGame", "ButtonReplay"}},
      {"the tutorial offers home only", GameMode::QuickPlay, true, false, false, {"ButtonHomeEndGame"}},
  };
  Open();
  // The flag passed to CharacterDB tells the two apart: the rival, created with false, counts as
  // locked and brings up the button to try the character.
  Manager::database->characters.Add("char_rival", std::make_shared<CharacterDB>("char_rival", false));
  Manager::database->characters.Add("char_friend", std::make_shared<CharacterDB>("char_friend", true));
  for (const ButtonsCase& c : cases) {
    SCOPED_TRACE(c.name);
    manager->gameMode = c.mode;
    manager->idCurEnemyStory = c.opponentLocked ? "char_rival" : "char_friend";
    Manager::database->isFirstTut = c.tutorialDone;
    for (const char* b : all) Part((std::string(kPanel) + b).c_str())->SetActive(false);
    // Opens the popup directly, without rounds or zoom, so the three seconds run from here.
    c.mode == GameMode::TwoPlayer ? hud->end.ShowEndGameMultiplayerMode(c.playerWins) : hud->end.ShowEndGameStoryMode(c.playerWins);
    Run(2.9f);
    // Home is in every row's list, so its absence at 2.9 s tests the delay for each of them.
    EXPECT_FALSE(PanelShown("ButtonHomeEndGame"));
    Run(0.2f);
    for (const char* b : all) {
      // Compared as strings, because comparing two char pointers would compare addresses.
      bool expected = std::find_if(c.shown.begin(), c.shown.end(), [b](const char* s) { return std::string(s) == b; }) != c.shown.end();
      EXPECT_EQ(PanelShown(b), expected) << b;
    }
    EXPECT_EQ(Shown("EndGame/Content/ButtonTryCharacter"), c.opponentLocked);
  }
}

}  // namespace
}  // namespace game::testing
