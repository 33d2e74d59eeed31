// The slot machine's draws over the shipped reel tables: every reel outcome enumerated against the
// stated jackpot chances, the prizes' ranges, and the table checks.
#include "game/rewards/slot/slot_spin.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/assets_dir.h"
#include "engine/services/file_resources.h"

#include "tests/unit/game_rewards/scripted_numbers.h"

namespace game::testing {
namespace {

// EXPECT_TRUE does not stop the caller, so if the catalogue fails to load the tests carry on with
// whatever the slot table holds and report their own failures after this one.
const SlotTable& Shipped() {
  const RewardsCatalogue& catalogue = RewardsCatalogue::Get();
  EXPECT_TRUE(catalogue.loaded) << "assets/catalogue/rewards.json did not load";
  return catalogue.slot;
}

// The chance of each jackpot over every reel outcome: reel 1 from 0 to 4, then each later reel's
// whole range as the table draws it, each outcome weighted by its own chance.
std::map<SlotSymbol, double> JackpotChances(bool video) {
  std::map<SlotSymbol, double> chance;
  const SlotTable& table = Shipped();
  for (int r1 = 0; r1 < kSlotSymbolCount; ++r1) {
    // The first reel's value picks the row of rules for the other two: rules[0] belongs to reel 2
    // and rules[1] to reel 3. A video spin reads its own draw sizes from the same rules.
    const auto& rules = table.reels[static_cast<size_t>(r1)];
    int draw2 = video ? rules[0].videoDraw : rules[0].draw, draw3 = video ? rules[1].videoDraw : rules[1].draw;
    for (int r2 = 0; r2 < draw2; ++r2)
      for (int r3 = 0; r3 < draw3; ++r3) {
        ScriptedNumbers numbers{r1, r2, r3};
        SlotLines lines = DrawReels(numbers, table, video);
        // The ranges asked for include both ends, so a draw of 20 has to appear as 0 to 19.
        // Checking them for every outcome proves that the loops above cover exactly what a real
        // spin can draw, which the weights below rely on.
        EXPECT_EQ(numbers.asked, (std::vector<std::pair<int, int>>{{0, 4}, {0, draw2 - 1}, {0, draw3 - 1}}));
        // All outcomes after one first symbol are equally likely, so each weighs one over the
        // product of the three ranges. With draws of 20 and 20 that is 1 / (5 * 20 * 20) = 0.0005,
        // and the weights of all outcomes add up to 1.
        if (IsJackpot(lines)) chance[lines[0]] += 1.0 / (kSlotSymbolCount * draw2 * draw3);
      }
  }
  return chance;
}

// The coin and video spins may use different draw sizes, yet both must give the same chances. The
// four add up to 0.208, so roughly one spin in five is a jackpot.
TEST(SlotReels, JackpotChancesOverEveryOutcomeAreTheStatedOnes) {
  for (bool video : {false, true}) {
    std::map<SlotSymbol, double> chance = JackpotChances(video);
    EXPECT_NEAR(chance[SlotSymbol::Coin], 0.112, 1e-12) << "video " << video;
    EXPECT_NEAR(chance[SlotSymbol::Weapon], 0.06, 1e-12) << "video " << video;
    EXPECT_NEAR(chance[SlotSymbol::Gem], 0.024, 1e-12) << "video " << video;
    EXPECT_NEAR(chance[SlotSymbol::Character], 0.012, 1e-12) << "video " << video;
    // Indexing the map creates a missing symbol with 0.0, so a wing jackpot that never came up
    // compares exactly equal and needs no tolerance.
    EXPECT_EQ(chance[SlotSymbol::Wing], 0.0) << "video " << video;
  }
}

// A first value of 4 lands on the wing. The third reel is then asked for 0 to 4 on a coin spin but
// 0 to 5 on a video spin, so the 5 in the second script is only in range with video set.
TEST(SlotReels, AFirstWingDrawsItsThirdReelFromTheSpinsOwnRange) {
  const SlotTable& table = Shipped();
  ScriptedNumbers coin{4, 19, 4};
  EXPECT_EQ(DrawReels(coin, table, false), (SlotLines{SlotSymbol::Wing, SlotSymbol::Wing, SlotSymbol::Weapon}));
  EXPECT_EQ(coin.asked.back(), std::make_pair(0, 4));
  ScriptedNumbers video{4, 0, 5};
  EXPECT_EQ(DrawReels(video, table, true), (SlotLines{SlotSymbol::Wing, SlotSymbol::Coin, SlotSymbol::Weapon}));
  EXPECT_EQ(video.asked.back(), std::make_pair(0, 5));
}

// One weapon of three is locked, at index 1, one character of two, also at index 1, and both
// wings. The jackpot cases below depend on these positions, so changing the profile changes the
// items they expect.
Database Profile() {
  Database profile;
  for (bool owned : {true, false, true}) profile.weapons.emplace_back(owned);
  profile.characters.Add("char_a", std::make_shared<CharacterDB>("char_a", true));
  profile.characters.Add("char_b", std::make_shared<CharacterDB>("char_b", false));
  profile.wings.assign(2, CharacterDB(false));
  return profile;
}

// Each reel draws one number in reel order, and ten times that number is added to the coins. Gem,
// Coin, Character with 8, 1 and 10 pays 80 + 10 + 100 = 190, all of it in coins whatever the
// symbols are.
TEST(SlotPrize, NoJackpotPaysEachReelsSmallAmount) {
  using S = SlotSymbol;
  struct Case {
    SlotLines lines;
    std::initializer_list<int> draws;
    int coins;
  };
  const Case cases[] = {
      {{S::Gem, S::Coin, S::Character}, {8, 1, 10}, 190},
      {{S::Gem, S::Coin, S::Character}, {12, 5, 15}, 320},
      {{S::Wing, S::Wing, S::Coin}, {15, 25, 1}, 150 + 250 + 10},
      {{S::Weapon, S::Coin, S::Coin}, {5, 1, 1}, 70},
  };
  Database profile = Profile();
  // The order of the ids gives a character its item number, so char_b is item 1.
  const std::vector<std::string> ids = {"char_a", "char_b"};
  for (const auto& c : cases) {
    ScriptedNumbers numbers(c.draws);
    SlotPrize prize = DecidePrize(numbers, Shipped(), c.lines, profile, ids);
    EXPECT_FALSE(prize.jackpot);
    EXPECT_EQ(prize.kind, S::Coin);
    EXPECT_EQ(prize.amount, c.coins);
    // No scripted number may be left over, which catches a prize that draws fewer times than
    // expected.
    EXPECT_TRUE(numbers.finished());
  }
}

// Coins and gems draw an amount and leave the item at -1: a 5 pays 5000 coins or 50 gems. The
// other symbols draw a position among the locked items only and leave the amount at 0. Weapon draw
// 0 therefore gives item 1, the first locked one, and wing draw 1 gives item 2, because wing item
// numbers run one above the index in the profile's list.
TEST(SlotPrize, AJackpotPaysItsSymbol) {
  using S = SlotSymbol;
  struct Case {
    const char* name;
    S symbol;
    std::initializer_list<int> draws;
    int amount, item;
  };
  const Case cases[] = {
      {"fewest coins", S::Coin, {5}, 5000, -1},
      {"most coins", S::Coin, {10}, 10000, -1},
      {"fewest gems", S::Gem, {5}, 50, -1},
      {"most gems", S::Gem, {15}, 150, -1},
      {"the one locked weapon", S::Weapon, {0}, 0, 1},
      {"the one locked character", S::Character, {0}, 0, 1},
      {"the second locked wing", S::Wing, {1}, 0, 2},
  };
  Database profile = Profile();
  const std::vector<std::string> ids = {"char_a", "char_b"};
  for (const auto& c : cases) {
    ScriptedNumbers numbers(c.draws);
    SlotPrize prize = DecidePrize(numbers, Shipped(), {c.symbol, c.symbol, c.symbol}, profile, ids);
    EXPECT_TRUE(prize.jackpot) << c.name;
    EXPECT_EQ(prize.kind, c.symbol) << c.name;
    EXPECT_EQ(prize.amount, c.amount) << c.name;
    EXPECT_EQ(prize.item, c.item) << c.name;
    EXPECT_TRUE(numbers.finished()) << c.name;
  }
}

// With nothing locked the draw covers all three weapons, 0 to 2, and the number drawn is the item
// itself. The jackpot still has something to show, and no empty range is asked for.
TEST(SlotPrize, WithEverythingOwnedAJackpotShowsAnyItem) {
  Database profile = Profile();
  for (auto& w : profile.weapons) w.isUnlock = true;
  ScriptedNumbers numbers{2};
  SlotPrize prize = DecidePrize(numbers, Shipped(), {SlotSymbol::Weapon, SlotSymbol::Weapon, SlotSymbol::Weapon}, profile, {});
  EXPECT_EQ(prize.item, 2);
  EXPECT_EQ(numbers.asked, (std::vector<std::pair<int, int>>{{0, 2}}));
}

TEST(RewardsCatalogueCheck, ABrokenReelTableIsRefusedAtItsPointer) {
  auto shipped = nlohmann::json::parse(*rd::FileResources(rd::AssetsPath()).ReadText(kRewardsCataloguePath));
  struct Case {
    const char* name;
    const char* pointer;  // the value changed
    nlohmann::json value;
    const char* error;    // where the refusal points
  };
  // Each case breaks one value. The gap starts the second symbol's range at 2, away from the end
  // of the one before it. Raising the draw to 21 is reported at the symbols, which no longer cover
  // it, and not at the draw that was changed. The upside-down prize has its least value, 10, above
  // its most, 5.
  const Case cases[] = {
      {"a gap", "/slotMachine/reels/Coin/reel2/symbols/1", nlohmann::json::array({"Gem", 2, 2}),
       "/slotMachine/reels/Coin/reel2/symbols/1"},
      {"short of the draw", "/slotMachine/reels/Gem/reel3/draw", 21, "/slotMachine/reels/Gem/reel3/symbols"},
      {"an unknown symbol", "/slotMachine/reels/Wing/reel3/symbols/0", nlohmann::json::array({"Star", 0, 3}),
       "/slotMachine/reels/Wing/reel3/symbols/0"},
      {"a stop outside the loop", "/slotMachine/stops/Coin", 1.5, "/slotMachine/stops/Coin"},
      {"an upside-down prize", "/slotMachine/coinJackpot", nlohmann::json::array({10, 5, 1000}), "/slotMachine/coinJackpot"},
  };
  RewardsCatalogue good;
  // The unchanged document has to load first, so that each refusal below can only come from the
  // one value changed.
  ASSERT_TRUE(good.Load(shipped, nullptr));
  for (const auto& c : cases) {
    nlohmann::json doc = shipped;
    doc[nlohmann::json::json_pointer(c.pointer)] = c.value;
    RewardsCatalogue catalogue;
    std::vector<std::string> errors;
    EXPECT_FALSE(catalogue.Load(doc, &errors)) << c.name;
    ASSERT_EQ(errors.size(), 1u) << c.name;
    // The colon after the pointer makes the match exact: without it an error at ".../symbols/1"
    // would also pass for one expected at ".../symbols".
    EXPECT_NE(errors[0].find(std::string("rewards.json: ") + c.error + ":"), std::string::npos) << c.name << ": " << errors[0];
    EXPECT_FALSE(catalogue.loaded) << c.name;
  }
}

}  // namespace
}  // namespace game::testing
