// The shop's free-weapon offer in the menu: which featured weapon is drawn, the video count at,
// below and past the price, the bonus and gift panel of an earned weapon, and a count kept
// between offers. Without a collection screen every weapon takes three videos.
#include "game/core/display_names.h"
#include "game/rewards/shop/shop_manager.h"
#include "tests/unit/game_rewards/login_shop_fixture.h"
#include "tests/unit/game_rewards/scripted_numbers.h"

namespace game::testing {
namespace {

constexpr int kWeapons = 40;

class ShopTest : public RewardPopupTest {
 protected:
  ShopManager* shop = nullptr;

  ShopTest() : RewardPopupTest("ui/shop.json") {
    for (int i = 0; i < kWeapons; ++i) {
      profile().weapons.emplace_back(i == 0);
      manager->setting.listIdWeapon.push_back("Weapon " + std::to_string(i));
    }
    Open();
    if (rd::GameObject* popup = Reward("PopupShop")) shop = popup->GetComponent<ShopManager>();
  }
  CharacterDB& Record(int weapon) { return profile().weapons[static_cast<size_t>(weapon)]; }
  void Own(std::initializer_list<int> weapons) {
    for (int w : weapons) Record(w).isUnlock = true;
  }
  // Opens the shop with the offer drawn by `numbers`.
  void OpenShop(ScriptedNumbers numbers) {
    menu->ButtonShowShop();
    shop->CheckFreePack(numbers);
    EXPECT_TRUE(numbers.finished());
    Run(0.5f);
  }
  std::string Progress() { return shop->textCountAdsWeapon->text; }
};

TEST_F(ShopTest, TheOfferIsALockedFeaturedWeapon) {
  ASSERT_TRUE(shop);
  struct Case {
    const char* name;
    std::vector<int> owned;
    int draw;     // the position drawn among the locked ones
    int offered;  // -1: none left
  };
  const Case cases[] = {
      {"all locked, the first", {}, 0, 34},
      {"all locked, the last", {}, 4, 36},
      {"some owned", {34, 32}, 1, 33},
      {"one left", {34, 38, 32, 33}, 0, 36},
      {"all owned", {34, 38, 32, 33, 36}, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int w : {32, 33, 34, 36, 38}) Record(w).isUnlock = false;
    for (int w : c.owned) Record(w).isUnlock = true;
    ScriptedNumbers numbers = c.draw < 0 ? ScriptedNumbers{} : ScriptedNumbers{c.draw};
    OpenShop(numbers);
    EXPECT_EQ(shop->currentFreeWeapon, c.offered);
    EXPECT_EQ(RewardShown("PopupShop/Content/PanelFreeWeapon"), c.offered >= 0);
    EXPECT_EQ(RewardShown("PopupShop/Content/PanelAllOwned"), c.offered < 0);
    if (c.offered >= 0) {
      EXPECT_EQ(shop->textNameAdsWeapon->text, WeaponDisplayName(manager->setting, c.offered));
    }
    menu->ButtonCloseShop();
    Run(0.5f);
  }
}

TEST_F(ShopTest, AVideoCountsAndTheCountAtOrPastThePriceUnlocks) {
  ASSERT_TRUE(shop);
  struct Case {
    int countBefore;
    bool unlocks;
    const char* progress;  // after the video, while not unlocked
  };
  const Case cases[] = {{0, false, "1/3"}, {1, false, "2/3"}, {2, true, ""}, {3, true, ""}, {7, true, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.countBefore);
    for (int w : {32, 33, 34, 36, 38}) Record(w) = CharacterDB(w != 38);
    Record(38).countVideo = c.countBefore;
    profile().SetCoin(0);
    menu->panelFirstGift->SetActive(false);
    OpenShop({0});
    ASSERT_EQ(shop->currentFreeWeapon, 38);
    PressReward("PopupShop/Content/PanelFreeWeapon/ButtonWatchFreeWeapon");
    bridge->Finish();
    Database stored = Stored();  // every video is stored at once
    EXPECT_EQ(stored.weapons[38].isUnlock, c.unlocks);
    EXPECT_EQ(stored.weapons[38].countVideo, c.countBefore + 1);
    EXPECT_EQ(stored.Coin(), c.unlocks ? ShopManager::kEarnedCoins : 0);
    // The gift panel shows above the shop.
    EXPECT_EQ(menu->panelFirstGift->activeInHierarchy(), c.unlocks);
    if (c.unlocks) {
      EXPECT_EQ(menu->panelFirstGift->parent(), Reward("PopupShop")->parent());
    }
    if (c.unlocks) {
      // It was the last featured weapon left: the offer goes at once.
      EXPECT_FALSE(RewardShown("PopupShop/Content/PanelFreeWeapon"));
      EXPECT_TRUE(RewardShown("PopupShop/Content/PanelAllOwned"));
      EXPECT_EQ(shop->currentFreeWeapon, -1);
    } else {
      EXPECT_EQ(Progress(), c.progress);
    }
    menu->ButtonCloseShop();
    Run(0.5f);
  }
}

TEST_F(ShopTest, AnUnfinishedVideoCountsNothing) {
  ASSERT_TRUE(shop);
  OpenShop({2});
  int offered = shop->currentFreeWeapon;
  PressReward("PopupShop/Content/PanelFreeWeapon/ButtonWatchFreeWeapon");
  bridge->Close();
  EXPECT_EQ(Record(offered).countVideo, 0);
  EXPECT_EQ(Progress(), "0/3");
}

TEST_F(ShopTest, AHalfEarnedWeaponKeepsItsCountWhenOfferedAgain) {
  ASSERT_TRUE(shop);
  OpenShop({0});  // 34
  for (int i = 0; i < 2; ++i) {
    PressReward("PopupShop/Content/PanelFreeWeapon/ButtonWatchFreeWeapon");
    bridge->Finish();
  }
  EXPECT_EQ(Progress(), "2/3");
  menu->ButtonCloseShop();
  Run(0.5f);
  OpenShop({1});  // 38 this time
  EXPECT_EQ(Progress(), "0/3");
  menu->ButtonCloseShop();
  Run(0.5f);
  OpenShop({0});  // 34 again
  EXPECT_EQ(shop->currentFreeWeapon, 34);
  EXPECT_EQ(Progress(), "2/3");
  PressReward("PopupShop/Content/PanelFreeWeapon/ButtonWatchFreeWeapon");
  bridge->Finish();
  EXPECT_TRUE(Stored().weapons[34].isUnlock);
  // A new offer is drawn from the four still locked.
  EXPECT_NE(shop->currentFreeWeapon, 34);
  EXPECT_TRUE(RewardShown("PopupShop/Content/PanelFreeWeapon"));
}

}  // namespace
}  // namespace game::testing
