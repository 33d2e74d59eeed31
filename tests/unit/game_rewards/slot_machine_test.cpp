// The slot machine from its prefab: the spin's outcome paid and stored at the press, the reels
// spinning one after another onto it, the prize popup, the forced interstitial and the closing
// cases.
#include "game/rewards/slot/slot_machine.h"

#include <gtest/gtest.h>

#include "game/core/game_parameter.h"
#include "tests/support/recorded_counts.h"
#include "tests/unit/game_rewards/reward_screen_fixture.h"

namespace game::testing {
namespace {

// Draws of a spin that is no jackpot: Gem, Coin, Character, paying 80 + 10 + 100 coins.
const std::initializer_list<int> kSmallSpin = {2, 0, 8, 8, 1, 10};

// Puts the opened machine beside a menu whose coin and gem counters are recorded. Tests compare
// three things that change at different times: the stored profile at the press, the reels as time
// runs, and the counter once the prize is claimed or the machine is closed.
class SlotMachineTest : public RewardScreenTest<SlotMachine> {
 protected:
  UIMenuManager* menu = nullptr;
  // Each pair holds the counter's new value, then its old one: a 190 coin prize claimed at 8000 is
  // recorded as (8190, 8000).
  std::vector<std::pair<int, int>> counts;

  SlotMachineTest() : RewardScreenTest("ui/slot_machine.json", "PopupSlotMachine") {
    rd::GameObject* m = world.CreateObject("MenuCanvas");
    menu = m->AddComponent<UIMenuManager>();
    menu->textCoin = world.CreateObject("TextCoin", m)->AddComponent<rd::Label>();
    menu->textGem = world.CreateObject("TextGem", m)->AddComponent<rd::Label>();
    RecordCounts(counts, {menu->textCoin.get(), menu->textGem.get()});
    prefs().SetInt(GameParameter::FirstSlotMachine, 1);  // past the first spin unless a test says otherwise
    db()._coin = 10000;
    Frame();
    if (!machine()) return;
    machine()->Open();
    Run(0.5f);
  }

  SlotMachine* machine() { return screen_; }
  rd::PrefStore& prefs() { return rd::Services::Of(world).prefs(); }
  // The script goes in before the press, because the press itself draws the outcome; the reels
  // only play it out afterwards.
  void CoinSpin(std::initializer_list<int> draws) {
    Script(draws);
    PressButton(machine()->buttonCoin);
  }
  // The press only asks for the video. Finishing it on the bridge is what earns the spin, and no
  // coins are charged.
  void VideoSpin(std::initializer_list<int> draws) {
    Script(draws);
    PressButton(machine()->buttonAds);
    bridge->Finish();
    Frame();
  }
  bool PrizeShown() { return Visible(machine()->popupRewardParent); }
};

TEST_F(SlotMachineTest, TheOutcomeIsPaidAndStoredWithTheChargeAtThePress) {
  size_t from = writes->profiles.size();
  CoinSpin(kSmallSpin);
  EXPECT_TRUE(ScriptUsed());
  EXPECT_TRUE(machine()->spinning());
  ASSERT_GT(writes->profiles.size(), from);
  // Every write since the press must already hold both the charge and the prize, 8190 coins. A
  // write holding the charge alone would cost the player the prize if the process died right after
  // it.
  for (size_t i = from; i < writes->profiles.size(); ++i)
    EXPECT_EQ(Profile(writes->profiles[i])["_coin"], 10000 - 2000 + 190) << "write " << i - from;
  EXPECT_EQ(menu->textCoin->text, "8000") << "the counter shows the charge, the prize flies in later";
  EXPECT_FALSE(PrizeShown());
}

TEST_F(SlotMachineTest, TheReelsStopOneAfterAnotherOnTheirSymbols) {
  CoinSpin(kSmallSpin);
  const float stops[] = {12 + 1.0f, 12 + 0.4f, 12 + 0.8f};  // Gem, Coin, Character
  // Reel k starts 0.25 s after reel k - 1 and turns for 5 s.
  Run(5.25f + 0.05f);
  // Reel 1 stops at 5.25 s, reel 2 at 5.5 s and reel 3 at 5.75 s, so at this point only the first
  // is at rest.
  EXPECT_FLOAT_EQ(machine()->lineRunning[0]->offset(), stops[0]);
  EXPECT_LT(machine()->lineRunning[1]->offset(), stops[1]);
  EXPECT_FALSE(PrizeShown());
  Run(0.5f);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(machine()->lineRunning[i]->offset(), stops[i]) << "reel " << i + 1;
  // The symbol in the middle of each window is the reel's.
  const char* shown[] = {"Gem", "Coin", "Character"};
  for (int i = 0; i < 3; ++i) {
    rd::GameObject* symbol = machine()->lineRunning[i]->gameObject().Find(shown[i]);
    ASSERT_TRUE(symbol);
    EXPECT_NEAR(symbol->GetComponent<rd::RectTransform>()->anchoredPosition.y, 0, 0.01f) << shown[i];
  }
  Run(0.5f);
  EXPECT_TRUE(PrizeShown());
  EXPECT_TRUE(Visible(machine()->panelCoinReward));
  EXPECT_EQ(machine()->txtCoinReward->text, "+190");
  // The prize was stored at the press, so claiming adds nothing to the profile; it only moves the
  // counter from 8000 to 8190.
  PressButton(machine()->buttonClaim);
  ASSERT_EQ(counts.size(), 1u);
  EXPECT_EQ(counts[0], std::make_pair(8190, 8000));
}

// The last draw sets the prize in thousands, so 7 pays 7000. The coin spin ends at 10000 - 2000 +
// 7000 = 15000 and the video spin at 17000.
TEST_F(SlotMachineTest, TheFirstSpinIsACoinJackpotPaidEitherWay) {
  for (bool video : {false, true}) {
    // The fixture and the spin itself both leave this flag at 1, so each pass has to clear it to
    // get a first spin again.
    prefs().SetInt(GameParameter::FirstSlotMachine, 0);
    db()._coin = 10000;
    if (video) VideoSpin({1, 0, 0, 7});
    else CoinSpin({1, 0, 0, 7});
    EXPECT_EQ(machine()->lines, (SlotLines{SlotSymbol::Coin, SlotSymbol::Coin, SlotSymbol::Coin})) << video;
    EXPECT_TRUE(machine()->isJackpot) << video;
    EXPECT_EQ(Stored()["_coin"], (video ? 10000 : 8000) + 7000) << video;
    EXPECT_EQ(prefs().GetInt(GameParameter::FirstSlotMachine, 0), 1) << video;
    Run(6.5f);
    PressButton(machine()->buttonClaim);
    Run(0.5f);
  }
}

TEST_F(SlotMachineTest, ClosingMidSpinLosesNothing) {
  CoinSpin({0, 10, 10, 9});  // a coin jackpot: 9000
  // One second in, no reel has stopped yet, so the close has to end the spin by itself.
  Run(1.f);
  machine()->CloseSlotMachine();
  Run(0.5f);
  EXPECT_EQ(Stored()["_coin"], 8000 + 9000);
  EXPECT_FALSE(machine()->spinning());
  ASSERT_EQ(counts.size(), 1u) << "the coins fly in as the machine closes";
  EXPECT_EQ(counts[0], std::make_pair(17000, 8000));
  // Runs past the moment when the reels would have stopped and the prize appeared, to catch a step
  // of the abandoned spin that is still waiting.
  Run(6.f);
  EXPECT_FALSE(PrizeShown()) << "no prize pops up over the menu later";
  machine()->Open();
  Run(0.5f);
  EXPECT_FALSE(PrizeShown());
  EXPECT_TRUE(machine()->buttonCoin->GetComponent<rd::Button>()->usable());
}

TEST_F(SlotMachineTest, ASecondPressInsideTheSpinChargesOnce) {
  CoinSpin(kSmallSpin);
  EXPECT_FALSE(machine()->buttonCoin->GetComponent<rd::Button>()->usable());
  // Calling the handlers directly goes around the disabled buttons, so the refusal must come from
  // the machine's own state. The script is used up as well, so a second outcome would fail on its
  // first draw.
  machine()->ButtonCoin();  // as a press that slipped through would
  machine()->ButtonAds();
  EXPECT_TRUE(bridge->shownVideos.empty());
  EXPECT_EQ(db().Coin(), 8190);
  Run(6.1f);
  EXPECT_TRUE(machine()->buttonCoin->GetComponent<rd::Button>()->usable()) << "the buttons rest 6 s";
}

// The offer is the count reaching three when reel 1 stops; the count then starts again.
TEST_F(SlotMachineTest, EveryThirdCoinSpinOffersAnInterstitialWhenReelOneStops) {
  // Each coin spin costs a net 1810. From the fixture's 10000 only 1140 would be left before spin
  // 7, too little to pay for it.
  db()._coin = 100000;
  auto spinAndClaim = [this](bool video) {
    if (video) VideoSpin(kSmallSpin);
    else CoinSpin(kSmallSpin);
    // Read after the press, so it already includes this spin. The offer then shows as this count
    // falling from 3 to 0 between the two checks around 5.25 s.
    int atPress = machine()->countForceAds;
    Run(5.1f);  // the press's own frame makes 5.15 s: reel 1 stops at 5.25 s
    bool beforeReelOne = machine()->countForceAds == atPress;
    Run(0.2f);
    bool offered = atPress == 3 && machine()->countForceAds == 0;
    // Brings the time to 6.15 s, past the 6 s rest of the buttons, so that the prize can be
    // claimed and the next spin pressed.
    Run(0.8f);
    PressButton(machine()->buttonClaim);
    Run(0.5f);
    EXPECT_TRUE(beforeReelOne) << "the offer waits for reel 1 to stop";
    return offered;
  };
  // Spins 1 to 3 reach three and offer. Spin 4 counts one, the video at spin 5 puts the count back
  // to zero, and spins 6 to 8 reach three again.
  const bool expected[] = {false, false, true, false, false, false, false, true};
  const bool byVideo[] = {false, false, false, false, true, false, false, false};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(spinAndClaim(byVideo[i]), expected[i]) << "spin " << i + 1;
}

// One coin short of the 2000 price. The button stays pressable and the press answers with a toast;
// the empty script makes any draw fail.
TEST_F(SlotMachineTest, TooFewCoinsSpinNothing) {
  db()._coin = 1999;
  Script({});
  PressButton(machine()->buttonCoin);
  EXPECT_FALSE(machine()->spinning());
  EXPECT_EQ(db().Coin(), 1999);
  ASSERT_FALSE(toasts().empty());
  EXPECT_EQ(toasts().back(), "Not enough coins!");
}

TEST_F(SlotMachineTest, AJackpotOffersTheRatingOnceALoginDay) {
  struct Case {
    const char* name;
    // An offer shows as the stored day moving up to the login day. Five stars already given hold
    // it back, leaving 2 on day 3, while four stars do not.
    int stars, loginDay, lastOffered;
    int offeredAfter;  // "ShowRateSlotMachine" after the prize closes
  };
  const Case cases[] = {
      {"a new day", 0, 3, 2, 3},
      {"already offered today", 0, 3, 3, 3},
      {"five stars given", 5, 3, 2, 2},
      {"four stars given", 4, 3, 2, 3},
  };
  for (const auto& c : cases) {
    prefs().SetInt(GameParameter::KeyStar, c.stars);
    prefs().SetInt("count_login", c.loginDay);
    prefs().SetInt(GameParameter::showRateSlotMachine, c.lastOffered);
    CoinSpin({0, 10, 10, 5});
    Run(6.5f);
    PressButton(machine()->buttonClaim);
    Run(0.5f);
    EXPECT_EQ(prefs().GetInt(GameParameter::showRateSlotMachine, -1), c.offeredAfter) << c.name;
  }
}

// The prize is the weapon alone, so only the 2000 charge changes the coins.
TEST_F(SlotMachineTest, AWeaponJackpotUnlocksAndShowsIt) {
  CoinSpin({1, 10, 15, 1});  // the second locked weapon: index 3
  EXPECT_EQ(Stored()["weapons"][3]["isUnlock"], true);
  EXPECT_EQ(Stored()["_coin"], 8000);
  // The collection screen shows the weapon as unlocked right at the press, while the prize panel
  // waits for the reels.
  EXPECT_FALSE(Locked(screen->weapons.weaponsData[3].live()));
  Run(6.5f);
  EXPECT_TRUE(Visible(machine()->panelWeaponReward));
  EXPECT_EQ(machine()->imgWeaponReward->sprite, "weapon_blaster");
}

}  // namespace
}  // namespace game::testing
