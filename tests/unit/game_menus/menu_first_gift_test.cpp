#include "game/menus/backkey_manager.h"
#include "game/menus/menu_reward_panels.h"
#include "tests/unit/game_menus/menu_fixture.h"

namespace game::testing {
namespace {

// A stand-in seven-day popup whose first day's reward is always waiting.
class WaitingCalendar final : public rd::Behaviour, public LoginCalendarPanel {
 public:
  int LoginDayCount() override { return 1; }
  bool LoginClaimedToday() override { return false; }
};

// A seven-day reward is waiting on every entry; the popup it would open is a stand-in panel.
class FirstGiftTest : public MenuTest {
 protected:
  rd::GameObject* login7Day = nullptr;

  FirstGiftTest() { GiveSevenDayPanel(); }
  void GiveSevenDayPanel() {
    if (!menu) return;
    login7Day = Box(&menu->gameObject(), "Login7Day", {800, 600});
    login7Day->SetActive(false);
    login7Day->AddComponent<WaitingCalendar>();
    menu->uiLogin7Day.Reset(login7Day);
    menu->contentUILogin7Day.Reset(Box(login7Day, "Content", {600, 400}));
  }
  void EnterAgain() {
    Build();
    GiveSevenDayPanel();
    Open();
  }
  CurrentPopup backState() { return BackKeyManager::Instance()->currentPopup(); }
};

TEST_F(FirstGiftTest, FirstEntryAfterTheTutorialGivesTheGiftAndHoldsTheSevenDayPopup) {
  manager->isTryCharacter = manager->isTryCharacter1 = true;
  profile().idWing1 = 2;
  Open();
  EXPECT_TRUE(Shown("PanelFirstGift"));
  EXPECT_TRUE(profile().characters.Find(character_id::kLumbrel)->isUnlock);
  EXPECT_EQ(profile().idCharacter, character_id::kLumbrel);
  EXPECT_EQ(profile().idCharacter2, character_id::kRally);
  EXPECT_EQ(profile().idWing1, 0);
  EXPECT_EQ(manager->idCurEnemyStory, character_id::kRally);
  EXPECT_FALSE(manager->isTryCharacter || manager->isTryCharacter1);
  EXPECT_FALSE(login7Day->activeSelf());
  EXPECT_TRUE(profile().isFirstLogin7Day);
  EXPECT_EQ(backState(), CurrentPopup::MenuStartReward);

  Press("PanelFirstGift/Content/ButtonClaim");
  EXPECT_FALSE(Shown("PanelFirstGift"));
  EXPECT_EQ(backState(), CurrentPopup::Menu);

  prefs().SetInt("FirstRateCount", 2);  // the rating prompt, which would go first, is behind the player
  EnterAgain();  // the next entry: the reward's popup now opens, the gift does not
  EXPECT_TRUE(login7Day->activeSelf());
  EXPECT_FALSE(Shown("PanelFirstGift"));
}

// A run killed with the gift still open: what the next run reads already has the gift and the
// flag, so it neither plays the tutorial again nor gives the gift twice.
TEST_F(FirstGiftTest, AKillBeforeClosingTheGiftKeepsGiftAndFlag) {
  Open();
  ASSERT_TRUE(Shown("PanelFirstGift"));
  Database next = Stored();
  EXPECT_TRUE(next.isFirstTut);
  ASSERT_TRUE(next.characters.Find(character_id::kLumbrel));
  EXPECT_TRUE(next.characters.Find(character_id::kLumbrel)->isUnlock);
  EXPECT_EQ(next.idCharacter, character_id::kLumbrel);

  *Manager::database = std::move(next);
  prefs().DeleteKey(Constant::DATABASE);
  EnterAgain();
  EXPECT_FALSE(Shown("PanelFirstGift"));
}

TEST_F(FirstGiftTest, TheGiftPanelShowsWhateverStateTheGiftIsIn) {
  struct Case {
    const char* name;
    bool lumbrelOwned;
    const char* expectedPlayer;
  };
  const Case cases[] = {
      {"the gift still to give", false, character_id::kLumbrel},
      {"the gift given by an earlier run", true, character_id::kMurk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    profile().isFirstTut = false;
    profile().idCharacter = character_id::kMurk;
    profile().characters.Find(character_id::kLumbrel)->isUnlock = c.lumbrelOwned;
    EnterAgain();
    EXPECT_TRUE(Shown("PanelFirstGift"));
    EXPECT_EQ(profile().idCharacter, c.expectedPlayer);
    EXPECT_TRUE(Stored().isFirstTut);
  }
}

}  // namespace
}  // namespace game::testing
