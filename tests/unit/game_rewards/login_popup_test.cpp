// The seven-day login popup in the menu: what each day pays, plainly and by video, the close
// that claims, the back key that does not, and a count past the seventh day.
#include "engine/services/fixed_clock.h"
#include "engine/services/settable_clock.h"
#include "game/core/character_ids.h"
#include "game/rewards/login/login_day_check.h"
#include "game/rewards/login/ui_login_7day.h"
#include "game/strings_sound/resource_manager.h"
#include "tests/unit/game_rewards/login_shop_fixture.h"

namespace game::testing {
namespace {

constexpr const char* kToday = "2026-03-05T10:00:00+01:00";

class LoginPopupTest : public RewardPopupTest {
 protected:
  LoginPopupTest() : RewardPopupTest("ui/login_7day.json") {
    auto start = rd::ParseIsoTime(kToday).value();
    rd::Services::Of(world).SetClock(std::make_unique<rd::FixedClock>(start.utcSeconds, start.utcOffsetSeconds));
  }
  // Day `day` has begun today and is not claimed; then the menu starts and offers it.
  UILogin7Day* OpenOnDay(int day) {
    prefs().SetInt(LoginKeys::kCount, day);
    prefs().SetString(LoginKeys::kLastDay, kToday);
    prefs().SetInt(LoginKeys::kClaimed, 0);
    profile().SetCoin(0);
    profile().SetGem(0);
    for (const char* id : {character_id::kMurk, character_id::kCopperclad}) profile().characters.Find(id)->isUnlock = false;
    Reward("UILogin7Day")->SetActive(false);  // as a fresh menu scene has it
    Build();
    Open();
    return Reward("UILogin7Day")->GetComponent<UILogin7Day>();
  }
  bool Unlocked(const char* id) { return Stored().characters.Find(id)->isUnlock; }
  bool Claimed() { return prefs().GetInt(LoginKeys::kClaimed, 0) == 1; }
  // The coins the store holds (none before the first save).
  int StoredCoins() { return prefs().HasKey(Constant::DATABASE) ? Stored().Coin() : 0; }
  std::string Text(const char* path) { return Reward(path)->GetComponent<rd::Label>()->text; }
};

TEST_F(LoginPopupTest, EachDayPaysItsRewardTimesTheMultiplierOnce) {
  struct Case {
    int day, multiplier;
    int coins, gems;
    const char* character;  // "" on coin and gem days
  };
  const Case cases[] = {
      {1, 1, 2000, 0, ""},  {1, 3, 6000, 0, ""},   {2, 1, 3000, 0, ""}, {2, 3, 9000, 0, ""},
      {3, 1, 0, 0, character_id::kMurk},                      {4, 1, 0, 50, ""},   {4, 2, 0, 100, ""},
      {5, 3, 15000, 0, ""}, {6, 1, 0, 100, ""},    {6, 2, 0, 200, ""},
      {7, 1, 0, 0, character_id::kCopperclad},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("day " + std::to_string(c.day) + " x" + std::to_string(c.multiplier));
    UILogin7Day* popup = OpenOnDay(c.day);
    ASSERT_TRUE(popup && RewardShown("UILogin7Day/Content"));
    EXPECT_TRUE(popup->isReady);
    popup->ButtonClaim(c.multiplier);
    popup->ButtonClaim(c.multiplier);  // a second press pays nothing
    Database stored = Stored();
    EXPECT_EQ(stored.Coin(), c.coins);
    EXPECT_EQ(stored.Gem(), c.gems);
    EXPECT_EQ(Unlocked(character_id::kMurk), c.character == std::string_view(character_id::kMurk));
    EXPECT_EQ(Unlocked(character_id::kCopperclad), c.character == std::string_view(character_id::kCopperclad));
    EXPECT_TRUE(Claimed());
    std::string mark = "UILogin7Day/Content/Day" + std::to_string(c.day) + "/Claimed" + std::to_string(c.day);
    EXPECT_TRUE(RewardShown(mark.c_str()));
    EXPECT_FALSE(RewardShown("UILogin7Day/Content/ButtonClaimDay"));
  }
}

TEST_F(LoginPopupTest, TheVideoOfferShowsTheMultipliedAmountOnCoinAndGemDaysOnly) {
  struct Case {
    int day;
    bool offered;
    const char* amount;
    const char* captionKey;
  };
  const Case cases[] = {{1, true, "6.000", "login_x3"}, {2, true, "9.000", "login_x3"}, {3, false, "", ""},
                        {4, true, "100", "login_x2_caption"}, {5, true, "15.000", "login_x3"},
                        {6, true, "200", "login_x2_caption"}, {7, false, "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    OpenOnDay(c.day);
    EXPECT_TRUE(RewardShown("UILogin7Day/Content/ButtonClaimDay"));
    EXPECT_EQ(RewardShown("UILogin7Day/Content/ButtonClaimVideo"), c.offered);
    if (!c.offered) continue;
    EXPECT_EQ(Text("UILogin7Day/Content/ButtonClaimVideo/Amount"), c.amount);
    EXPECT_EQ(Text("UILogin7Day/Content/ButtonClaimVideo/Caption"), ResourceManager::GetString(c.captionKey));
    std::string glow = "UILogin7Day/Content/Day" + std::to_string(c.day) + "/Highlight";
    EXPECT_TRUE(RewardShown(glow.c_str()));
  }
}

TEST_F(LoginPopupTest, AWatchedVideoClaimsMultipliedAndClosesAnUnfinishedOneNothing) {
  OpenOnDay(2);
  PressReward("UILogin7Day/Content/ButtonClaimVideo");
  ASSERT_EQ(bridge->shownVideos.size(), 1u);
  bridge->Close();
  Run(0.5f);
  EXPECT_FALSE(Claimed());
  EXPECT_EQ(StoredCoins(), 0);
  EXPECT_TRUE(RewardShown("UILogin7Day/Content"));

  PressReward("UILogin7Day/Content/ButtonClaimVideo");
  bridge->Finish();
  Run(0.5f);
  EXPECT_TRUE(Claimed());
  EXPECT_EQ(Stored().Coin(), 9000);
  EXPECT_FALSE(RewardShown("UILogin7Day"));
  EXPECT_EQ(BackKeyManager::Instance()->currentPopup(), CurrentPopup::Menu);
}

TEST_F(LoginPopupTest, TheCloseButtonClaimsAndACharacterDayShowsItsGift) {
  OpenOnDay(3);
  EXPECT_EQ(BackKeyManager::Instance()->currentPopup(), CurrentPopup::MenuPopup7Day);
  PressReward("UILogin7Day/Content/ButtonCloseLogin");
  EXPECT_TRUE(Unlocked(character_id::kMurk));
  EXPECT_FALSE(Shown("PanelFirstGift")) << "the gift waits for the popup to leave";
  Run(0.5f);
  EXPECT_TRUE(Shown("PanelFirstGift"));
  EXPECT_FALSE(RewardShown("UILogin7Day"));
  EXPECT_EQ(Part("PanelFirstGift/Content/Text")->GetComponent<rd::Label>()->text,
            ResourceManager::GetString("menu_first_gift_text"));
  // Claimed: the seven-day button gives way to the like-page button.
  EXPECT_FALSE(Shown("Button7Day"));
  EXPECT_TRUE(Shown("ButtonLikeFB"));
}

TEST_F(LoginPopupTest, TheBackKeyClosesWithoutClaiming) {
  OpenOnDay(1);
  PressKey("Escape");
  Run(0.5f);
  EXPECT_FALSE(RewardShown("UILogin7Day"));
  EXPECT_FALSE(Claimed());
  EXPECT_EQ(StoredCoins(), 0);
  // The menu's seven-day button still offers it, and opening it there lets the back key close it.
  Press("Button7Day");
  Run(0.5f);
  EXPECT_TRUE(RewardShown("UILogin7Day/Content"));
  EXPECT_EQ(BackKeyManager::Instance()->currentPopup(), CurrentPopup::MenuPopup7Day);
}

// The menu start that asks for a rating holds the day's popup back: the back key then closes the
// prompt alone, and the next start offers the reward.
TEST_F(LoginPopupTest, TheRatingPromptGoesFirst) {
  prefs().SetInt("FirstRateCount", 1);
  OpenOnDay(1);
  EXPECT_TRUE(Shown("PopupRate"));
  EXPECT_FALSE(RewardShown("UILogin7Day"));
  EXPECT_TRUE(Shown("Button7Day"));
  OpenOnDay(1);
  EXPECT_FALSE(Shown("PopupRate"));
  EXPECT_TRUE(RewardShown("UILogin7Day/Content"));
}

TEST_F(LoginPopupTest, PastTheSeventhDayEveryMarkShowsAndNothingIsClaimed) {
  UILogin7Day* popup = OpenOnDay(8);
  EXPECT_FALSE(RewardShown("UILogin7Day")) << "the menu does not offer a count above seven";
  EXPECT_FALSE(Shown("Button7Day"));
  EXPECT_TRUE(Shown("ButtonLikeFB"));
  Reward("UILogin7Day")->SetActive(true);  // as a liked page's seven-day button opens it again
  for (int day = 1; day <= 7; ++day) {
    std::string mark = "UILogin7Day/Content/Day" + std::to_string(day) + "/Claimed" + std::to_string(day);
    EXPECT_TRUE(RewardShown(mark.c_str())) << day;
  }
  EXPECT_FALSE(popup->isReady);
  EXPECT_FALSE(RewardShown("UILogin7Day/Content/ButtonClaimDay"));
  EXPECT_EQ(Text("UILogin7Day/Content/ComeBack"), ResourceManager::GetString("login_all_claimed"));
  popup->ButtonClaim(1);
  popup->CloseLogin();
  Run(0.5f);
  EXPECT_EQ(StoredCoins(), 0);
  EXPECT_FALSE(Claimed());
}

}  // namespace
}  // namespace game::testing
