// The chest's draws over scripted numbers: the four bands of r, their ends and the amounts' ends.
#include "game/rewards/chest/chest_draw.h"

#include <gtest/gtest.h>

#include "tests/unit/game_rewards/scripted_numbers.h"

namespace game::testing {
namespace {

struct ChestCase {
  int r, second;  // the band draw, then the amount, weapon or weight draw
  ChestPrize kind;
  int amount, item;
  // The inclusive ends the draw must ask for, so a wrong range is caught even when the scripted
  // number would fit it.
  std::pair<int, int> secondRange;
};

TEST(DrawChest, EachBandOfTheFirstDrawAndTheEndsOfItsAmount) {
  const std::vector<int> weights = {0, 3, 7};  // b 1-3: position 1, 4-10: position 2
  // The second number is scaled into the amount: coins by 1000, so 3 gives 3000, and gems by 5, so
  // 4 gives 20. For a weapon it is the index itself, 0 to 3 with four weapons.
  const ChestCase cases[] = {
      {1, 3, ChestPrize::Coins, 3000, 0, {3, 5}},
      {50, 5, ChestPrize::Coins, 5000, 0, {3, 5}},
      {51, 0, ChestPrize::Weapon, 0, 0, {0, 3}},
      {70, 3, ChestPrize::Weapon, 0, 3, {0, 3}},
      {71, 1, ChestPrize::Character, 0, 1, {1, 10}},
      {90, 10, ChestPrize::Character, 0, 2, {1, 10}},
      {91, 2, ChestPrize::Gems, 10, 0, {2, 4}},
      {100, 4, ChestPrize::Gems, 20, 0, {2, 4}},
  };
  for (const auto& c : cases) {
    ScriptedNumbers numbers{c.r, c.second};
    ChestOutcome got = DrawChest(numbers, 4, weights);
    EXPECT_EQ(got.kind, c.kind) << "r = " << c.r;
    EXPECT_EQ(got.amount, c.amount) << "r = " << c.r;
    EXPECT_EQ(got.item, c.item) << "r = " << c.r;
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(numbers.asked.size(), 2u) << "r = " << c.r;
    EXPECT_EQ(numbers.asked[0], std::make_pair(1, 100));
    EXPECT_EQ(numbers.asked[1], c.secondRange) << "r = " << c.r;
  }
}

TEST(DrawChest, ACharacterDrawWithoutWeightsIsTheFirstCharacter) {
  // The script holds one number, so finished() shows that no second draw is made when there are no
  // weights to draw from.
  ScriptedNumbers numbers{80};
  ChestOutcome got = DrawChest(numbers, 4, std::vector<int>{});
  EXPECT_EQ(got.kind, ChestPrize::Character);
  EXPECT_EQ(got.item, 0);
  EXPECT_TRUE(numbers.finished());
}

TEST(RedrawWeapon, AnyWeaponOrALockedOneWithEvenOdds) {
  Database profile;
  for (bool owned : {true, true, false, true, false}) profile.weapons.emplace_back(owned);
  // The first number picks the half: 0 draws among all five weapons, 1 among the locked ones.
  ScriptedNumbers any{0, 1};
  EXPECT_EQ(RedrawWeapon(any, profile, 5), 1) << "the any-weapon half may give an owned one";
  EXPECT_EQ(any.asked[1], std::make_pair(0, 4));
  // In the locked half the second number is a position in the list of locked weapons, not a weapon
  // index, hence the range 0 to 1 and the result 4.
  ScriptedNumbers locked{1, 1};
  EXPECT_EQ(RedrawWeapon(locked, profile, 5), 4) << "the second of the locked weapons 2 and 4";
  EXPECT_EQ(locked.asked[1], std::make_pair(0, 1));
  for (auto& w : profile.weapons) w.isUnlock = true;
  // With nothing locked there is no range to draw from, so the result is empty after a single
  // number.
  ScriptedNumbers none{1};
  EXPECT_EQ(RedrawWeapon(none, profile, 5), std::nullopt);
}

}  // namespace
}  // namespace game::testing
