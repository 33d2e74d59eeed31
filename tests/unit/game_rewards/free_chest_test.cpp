// The free chest from its prefab: paying, the draws' prizes in the stored profile, duplicates and
// the second draw, the fly-ins on close and the stored cool-down record.
#include "game/rewards/chest/ui_free_chest_manager.h"

#include <gtest/gtest.h>

#include "game/rewards/chest/chest_clock.h"
#include "game/rewards/rewards_catalogue.h"
#include "tests/support/recorded_counts.h"
#include "tests/unit/game_rewards/reward_screen_fixture.h"

namespace game::testing {
namespace {

// Opens the chest from its prefab beside a menu that has just the two counters. Prizes land in the
// profile, while the menu's counters are watched through RecordCounts, so a test can tell the
// moment of payment from the moment of the fly-in.
class FreeChestTest : public RewardScreenTest<UIFreeChestManager> {
 protected:
  UIMenuManager* menu = nullptr;
  std::vector<std::pair<int, int>> counts;  // each counter's count: to, from

  FreeChestTest() : RewardScreenTest("ui/free_chest.json", "PopupFreeChest") {
    rd::GameObject* m = world.CreateObject("MenuCanvas");
    menu = m->AddComponent<UIMenuManager>();
    menu->textCoin = world.CreateObject("TextCoin", m)->AddComponent<rd::Label>();
    menu->textGem = world.CreateObject("TextGem", m)->AddComponent<rd::Label>();
    RecordCounts(counts, {menu->textCoin.get(), menu->textGem.get()});
    Frame();
    // If the screen did not load, the setup stops here, as the lines below would go through a null
    // pointer.
    if (!chest()) return;
    // A weight of 0 keeps char_a, which is already owned, out of the draw: 1 to 5 gives char_b and
    // 6 to 10 char_c.
    chest()->rateOpenCharacter = {0, 5, 5};
    chest()->Open();
    Run(0.5f);
  }

  UIFreeChestManager* chest() { return screen_; }
  // Opens by video with the draws given, the video watched to the end.
  void OpenByVideo(std::initializer_list<int> draws) {
    // The numbers must be in place before the video is finished, since that is when the chest
    // draws.
    Script(draws);
    PressButton(chest()->buttonOpenVideo);
    bridge->Finish();
    Run(0.5f);
  }
};

TEST_F(FreeChestTest, PayingExactlyTheChargeKeepsTheCoinsWon) {
  // Exactly the charge: 2000 - 2000 + 4 * 1000 = 4000. A charge applied after the prize from an
  // older balance, or a prize lost to the charge, would give another sum.
  db()._coin = 2000;
  Script({10, 4});  // coins: 4000
  PressButton(chest()->buttonOpenCoin);
  EXPECT_EQ(db().Coin(), 4000);
  EXPECT_EQ(Stored()["_coin"], 4000);
  EXPECT_TRUE(ScriptUsed());
  EXPECT_TRUE(chest()->resultShown());
  EXPECT_EQ(chest()->textCoinReward->text, "+4000");
  EXPECT_TRUE(bridge->shownVideos.empty());
}

// A process killed after any write keeps either the old profile or the charge with the prize:
// every profile written from the press on is the finished one.
TEST_F(FreeChestTest, TheChargeAndThePrizeAreStoredTogether) {
  struct Case {
    const char* name;
    std::initializer_list<int> draws;
    int coins;            // 3000 less the charge, plus any coins won
    const char* pointer;  // what else the prize changes, and to what
    nlohmann::json value;
  };
  // The charge is 2000, so coins come to 3000 - 2000 + 5 * 1000 = 6000 and the other prizes leave
  // 1000. The profile starts with 10 gems: three fives make 25, and the coin case checks that the
  // 10 are untouched.
  const Case cases[] = {
      {"coins", {1, 5}, 6000, "/_gem", 10},
      {"gems", {95, 3}, 1000, "/_gem", 25},
      {"a new weapon", {60, 3}, 1000, "/weapons/3/isUnlock", true},
      {"a new character", {80, 2}, 1000, "/tempDictionary/1/value/isUnlock", true},
  };
  for (const auto& c : cases) {
    MakeProfile();
    db()._coin = 3000;
    // Writes made while the profile was set up are left out, so the loop below sees just those
    // from the press on.
    size_t from = writes->profiles.size();
    Script(c.draws);
    PressButton(chest()->buttonOpenCoin);
    // Without this check a press that stored nothing would pass, as the loop would have nothing to
    // look at.
    ASSERT_GT(writes->profiles.size(), from) << c.name;
    for (size_t i = from; i < writes->profiles.size(); ++i) {
      nlohmann::json written = Profile(writes->profiles[i]);
      EXPECT_EQ(written["_coin"], c.coins) << c.name << ", write " << i - from;
      EXPECT_EQ(written.at(nlohmann::json::json_pointer(c.pointer)), c.value) << c.name << ", write " << i - from;
    }
    chest()->ButtonCloseFreeChest();
    Run(0.5f);
  }
}

TEST_F(FreeChestTest, TooFewCoinsOpenNothingAndSpendNothing) {
  // One coin short of the charge. The empty script leaves no number for a draw to take.
  db()._coin = 1999;
  Script({});
  PressButton(chest()->buttonOpenCoin);
  EXPECT_EQ(db().Coin(), 1999);
  EXPECT_FALSE(chest()->resultShown());
  ASSERT_FALSE(toasts().empty());
  EXPECT_EQ(toasts().back(), "Not enough coins!");
}

TEST_F(FreeChestTest, AVideoClosedEarlyDrawsNothing) {
  Script({});
  PressButton(chest()->buttonOpenVideo);
  ASSERT_EQ(bridge->shownVideos.size(), 1u);
  // Close() ends the video without the reward, where Finish() reports it watched to the end.
  bridge->Close();
  Frame();
  EXPECT_FALSE(chest()->resultShown());
  EXPECT_EQ(db().Coin(), 500);
}

TEST_F(FreeChestTest, ClosingAfterACoinDrawFliesTheCoinsInFromTheirAnchor) {
  // The draw adds 4 * 1000 to the starting 500. The profile holds 4500 at once, and the count from
  // 500 to 4500 starts only when the prize is claimed.
  OpenByVideo({30, 4});
  EXPECT_EQ(db().Coin(), 4500);
  EXPECT_EQ(Stored()["_coin"], 4500);
  EXPECT_TRUE(counts.empty()) << "the counter waits for the claim";
  PressButton(chest()->buttonClaim);
  ASSERT_EQ(counts.size(), 1u);
  EXPECT_EQ(counts[0], std::make_pair(4500, 500));
  Run(0.5f);
  EXPECT_FALSE(chest()->resultShown());
  EXPECT_TRUE(chest()->isReadyFree) << "the video stays on offer";
}

TEST_F(FreeChestTest, ClosingTheChestWithAResultShownStillFliesItIn) {
  OpenByVideo({95, 4});
  // The claim button is not pressed here. The four fives of gems are already in the profile, so
  // closing the popup has to bring the counter from 10 to 30 itself.
  chest()->Close();
  Run(0.5f);
  ASSERT_EQ(counts.size(), 1u);
  EXPECT_EQ(counts[0], std::make_pair(30, 10));
  EXPECT_FALSE(chest()->resultShown()) << "the next opening starts on the offer";
}

TEST_F(FreeChestTest, ANewItemOffersClaimAndAnOwnedOneTheSecondDraw) {
  struct Case {
    const char* name;
    std::initializer_list<int> draws;
    bool duplicate, weaponNote;
  };
  // The first number picks the band, 55 for a weapon and 75 for a character, and the second the
  // item. Weapon 0 and char_a are owned at the start, while weapon 2 and char_b are locked. The
  // note on weapon odds is not shown for a character.
  const Case cases[] = {
      {"locked weapon", {55, 2}, false, false},
      {"owned weapon", {55, 0}, true, true},
      {"locked character", {75, 6}, false, false},
      {"owned character", {75, 5}, true, false},
  };
  for (const auto& c : cases) {
    MakeProfile();
    chest()->rateOpenCharacter = {5, 5, 0};  // b 1-5: char_a (owned), 6-10: char_b
    OpenByVideo(c.draws);
    EXPECT_EQ(Visible(chest()->buttonClaim), !c.duplicate) << c.name;
    EXPECT_EQ(Visible(chest()->buttonReOpen), c.duplicate) << c.name;
    EXPECT_EQ(Visible(chest()->text50NewWeapon), c.weaponNote) << c.name;
    EXPECT_EQ(Visible(chest()->textOwned), c.duplicate) << c.name;
    // A new profile owns three things: weapons 0 and 1 and char_a. A new prize makes four, and a
    // duplicate must leave three.
    int owned = 0;
    for (const auto& w : db().weapons) owned += w.isUnlock;
    for (const auto& [id, record] : db().characters) owned += record->isUnlock;
    EXPECT_EQ(owned, c.duplicate ? 3 : 4) << c.name << ": a duplicate gives nothing";
    chest()->ButtonCloseFreeChest();
    Run(0.5f);
  }
}

TEST_F(FreeChestTest, TheSecondDrawAfterADuplicateWeapon) {
  struct Case {
    const char* name;
    std::initializer_list<int> redraw;
    int weapon;  // the weapon shown and owned after it
  };
  // The first number chooses between all weapons and the locked ones. With weapons 2 and 3 locked,
  // {1, 0} takes the first of them, weapon 2, while {0, 1} may land on weapon 1, which is owned
  // already.
  const Case cases[] = {
      {"any weapon, a locked one", {0, 3}, 3},
      {"any weapon, an owned one", {0, 1}, 1},
      {"among the locked", {1, 0}, 2},
  };
  for (const auto& c : cases) {
    MakeProfile();
    OpenByVideo({60, 1});
    ASSERT_TRUE(Visible(chest()->buttonReOpen)) << c.name;
    Script(c.redraw);
    // Counted after the first opening, so that the growth checked below comes from the second
    // draw. The profile is written even when that draw lands on an owned weapon.
    size_t before = writes->profiles.size();
    PressButton(chest()->buttonReOpen);
    ASSERT_FALSE(bridge->shownVideos.empty());
    bridge->Finish();
    Frame();
    EXPECT_TRUE(ScriptUsed()) << c.name;
    EXPECT_EQ(chest()->lastDraw().item, c.weapon) << c.name;
    EXPECT_EQ(Stored()["weapons"][c.weapon]["isUnlock"], true) << c.name;
    EXPECT_GT(writes->profiles.size(), before) << c.name;
    const RewardPicture& picture = RewardsCatalogue::Get().weaponPictures[static_cast<size_t>(c.weapon)];
    EXPECT_EQ(chest()->imgItemReward->sprite, picture.sprite) << c.name;
    EXPECT_EQ(chest()->imgItemReward->gameObject().GetComponent<rd::RectTransform>()->sizeDelta,
              (rd::Vec2{picture.size[0], picture.size[1]})) << c.name << ": in the weapon's own box";
    EXPECT_TRUE(Visible(chest()->buttonClaim)) << c.name;
    EXPECT_FALSE(Visible(chest()->buttonReOpen)) << c.name << ": one second draw only";
    EXPECT_FALSE(Visible(chest()->text50NewWeapon)) << c.name;
    chest()->ButtonCloseFreeChest();
    Run(0.5f);
  }
}

TEST_F(FreeChestTest, WithEveryWeaponOwnedTheLockedHalfChangesNothingButSaves) {
  for (auto& w : db().weapons) w.isUnlock = true;
  OpenByVideo({60, 2});
  // Taken after the first opening, so the comparison covers the second draw alone.
  nlohmann::json before = Stored();
  size_t writesBefore = writes->profiles.size();
  // One number is enough: 1 picks the locked half, which has no weapon left to draw. The popup
  // must still move on to the claim button, or the player would be stuck on the offer of another
  // draw.
  Script({1});
  PressButton(chest()->buttonReOpen);
  bridge->Finish();
  Frame();
  EXPECT_TRUE(ScriptUsed());
  EXPECT_EQ(Stored(), before);
  EXPECT_GT(writes->profiles.size(), writesBefore);
  EXPECT_TRUE(Visible(chest()->buttonClaim));
}

TEST_F(FreeChestTest, TheSecondDrawAfterADuplicateCharacterIsWeighted) {
  // With these weights 1 to 5 is char_a, 6 to 10 is char_c, and char_b cannot come up. The second
  // draw for a character goes by the same weights and takes a single number, with no choice of
  // halves before it.
  chest()->rateOpenCharacter = {5, 0, 5};
  OpenByVideo({85, 1});  // char_a, owned
  ASSERT_TRUE(Visible(chest()->buttonReOpen));
  Script({9});           // char_c
  PressButton(chest()->buttonReOpen);
  bridge->Finish();
  Frame();
  EXPECT_TRUE(db().characters.Find("char_c")->isUnlock);
  EXPECT_EQ(Stored().at(nlohmann::json::json_pointer("/tempDictionary/2/value/isUnlock")), true);
  EXPECT_EQ(chest()->imgItemReward->gameObject().transform.localScale().x, -1.f) << "portraits are mirrored";
}

TEST_F(FreeChestTest, TheCooldownRecordIsIsoUtcAndTheOldFormIsRead) {
  chest()->Close();
  Run(0.5f);
  rd::PrefStore& prefs = rd::Services::Of(world).prefs();
  EXPECT_EQ(prefs.GetString(Constant::CHEST_FREE_TIME_COUNTDOWN), ChestTimeText(clock->UtcSeconds()));
  // The default of -1 tells a stored 0 from a key that was not written.
  EXPECT_EQ(prefs.GetInt(Constant::CHEST_FREE_TIME_RECEIVE_REMAIN, -1), 0);

  clock->Set(1798253327 + 1800);  // half an hour after 2026-12-26 02:48:47 UTC
  // Both texts name the same second in the two forms the chest reads.
  const char* stored[] = {"12/26/2026 2:48:47 AM", "2026-12-26T02:48:47Z"};
  for (const char* text : stored) {
    // Closing the popup writes the record again, so both keys are set anew for each form.
    prefs.SetString(Constant::CHEST_FREE_TIME_COUNTDOWN, text);
    prefs.SetInt(Constant::CHEST_FREE_TIME_RECEIVE_REMAIN, 7200);
    chest()->Open();
    Run(0.5f);
    // Half an hour off the stored two: 7200 - 1800 = 5400.
    EXPECT_EQ(chest()->timeRemainFree, 5400) << text;
    EXPECT_TRUE(chest()->isReadyFree) << text;
    chest()->Close();
    Run(0.5f);
  }
  // No elapsed time can be worked out from this text, so the whole stored remainder is kept.
  prefs.SetString(Constant::CHEST_FREE_TIME_COUNTDOWN, "not a date");
  prefs.SetInt(Constant::CHEST_FREE_TIME_RECEIVE_REMAIN, 7200);
  chest()->Open();
  Run(0.5f);
  EXPECT_EQ(chest()->timeRemainFree, 7200) << "an unreadable moment counts as now";
}

}  // namespace
}  // namespace game::testing
