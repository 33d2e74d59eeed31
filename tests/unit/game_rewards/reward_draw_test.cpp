// The shared draws: a weighted pick, a pick among locked items, and the stream they read.
#include "game/rewards/reward_draw.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "engine/services/pcg32_random.h"
#include "tests/unit/game_rewards/scripted_numbers.h"

namespace game::testing {
namespace {

// One draw and the position it must give. The cases sit on both edges of each weight's share,
// where an off-by-one error would show first.
struct WeightedCase {
  const char* name;
  std::vector<int> weights;
  int b;         // the scripted draw
  int expected;  // the position chosen
};

// Weights {3, 5, 2} have running sums 3, 8 and 10. A draw of 3 stops at position 0 and a draw of 4
// passes 3 and stops at 8, so position 1. A zero weight adds nothing to the sum, so no draw can
// stop on it.
TEST(WeightedPick, TheFirstPositionWhoseRunningSumReachesTheDraw) {
  const WeightedCase cases[] = {
      {"lowest draw", {3, 5, 2}, 1, 0},
      {"end of the first weight", {3, 5, 2}, 3, 0},
      {"start of the second", {3, 5, 2}, 4, 1},
      {"end of the second", {3, 5, 2}, 8, 1},
      {"highest draw", {3, 5, 2}, 10, 2},
      {"a zero weight is never chosen", {0, 4, 0, 1}, 4, 1},
      {"a zero weight before the last", {2, 0, 1}, 3, 2},
      {"a negative weight counts as nothing", {-5, 2, 1}, 1, 1},
  };
  for (const auto& c : cases) {
    ScriptedNumbers numbers{c.b};
    EXPECT_EQ(WeightedPick(numbers, c.weights), c.expected) << c.name;
    ASSERT_EQ(numbers.asked.size(), 1u) << c.name;
    // The single draw must run from 1 to the sum with negatives taken as zero. For {-5, 2, 1} that
    // is 1 to 3; adding the -5 would give an upper end of -2.
    long long total = 0;
    for (int w : c.weights) total += std::max(w, 0);
    EXPECT_EQ(numbers.asked[0], std::make_pair(1, static_cast<int>(total))) << c.name;
  }
}

// The script is empty, so a draw would fail here even before the check on the recorded ranges.
TEST(WeightedPick, NoWeightToDrawByGivesPositionZeroWithoutADraw) {
  const std::vector<std::vector<int>> lists = {{}, {0}, {0, 0, 0}, {-1, 0}};
  for (const auto& weights : lists) {
    ScriptedNumbers numbers{};
    EXPECT_EQ(WeightedPick(numbers, weights), 0);
    EXPECT_TRUE(numbers.asked.empty()) << "no number is drawn from 1 to 0";
  }
}

// Unlike the weighted pick, this draw is the position itself, counted from 0: three entries ask
// for 0 to 2.
TEST(PickOne, EachEntryByItsDrawAndNothingFromAnEmptyList) {
  const std::vector<int> choices = {4, 9, 17};
  for (int at = 0; at < 3; ++at) {
    ScriptedNumbers numbers{at};
    EXPECT_EQ(PickOne(numbers, choices), choices[static_cast<size_t>(at)]);
    EXPECT_EQ(numbers.asked[0], std::make_pair(0, 2));
  }
  ScriptedNumbers none{};
  EXPECT_EQ(PickOne(none, std::vector<int>{}), std::nullopt);
  EXPECT_TRUE(none.asked.empty());
}

// Weapons 1, 3 and 4 and characters char_b and char_c are locked. The tests below expect these
// exact positions.
Database ProfileWithLocks() {
  Database profile;
  for (bool owned : {true, false, true, false, false}) profile.weapons.emplace_back(owned);
  for (auto [id, owned] : {std::pair{"char_a", true}, {"char_b", false}, {"char_c", false}})
    profile.characters.Add(id, std::make_shared<CharacterDB>(id, owned));
  return profile;
}

TEST(PickLocked, OnlyLockedRecordsAreOffered) {
  Database profile = ProfileWithLocks();
  EXPECT_EQ(LockedWeaponIndexes(profile), (std::vector<int>{1, 3, 4}));
  // "char_x" has no record: there is nothing to unlock, so it is not offered.
  const std::vector<std::string> ids = {"char_a", "char_x", "char_b", "char_c"};
  // The results are positions in the list of ids, not in the profile, so char_b is 2 because
  // char_x still takes up place 1.
  EXPECT_EQ(LockedCharacterPositions(profile, ids), (std::vector<int>{2, 3}));

  // The weapon draw takes 2, the third of {1, 3, 4}; the character draw takes 0, the first of {2,
  // 3}. Swapping the two calls would put 2 outside the character range of 0 to 1.
  ScriptedNumbers numbers{2, 0};
  EXPECT_EQ(PickLockedWeapon(numbers, profile), 4);
  EXPECT_EQ(PickLockedCharacter(numbers, profile, ids), 2);
}

TEST(PickLocked, NothingWhenEverythingIsOwned) {
  Database profile = ProfileWithLocks();
  for (auto& w : profile.weapons) w.isUnlock = true;
  for (const auto& [id, record] : profile.characters) record->isUnlock = true;
  ScriptedNumbers numbers{};
  EXPECT_EQ(PickLockedWeapon(numbers, profile), std::nullopt);
  EXPECT_EQ(PickLockedCharacter(numbers, profile, std::vector<std::string>{"char_a", "char_b"}), std::nullopt);
  EXPECT_TRUE(numbers.asked.empty());
}

TEST(StreamNumbers, StaysInsideItsClosedRangeAndReachesBothEnds) {
  rd::Pcg32Random random(7);
  StreamNumbers numbers(random);
  bool sawMin = false, sawMax = false;
  for (int i = 0; i < 2000; ++i) {
    int n = numbers.Between(3, 5);
    ASSERT_GE(n, 3);
    ASSERT_LE(n, 5);
    sawMin |= n == 3;
    sawMax |= n == 5;
  }
  EXPECT_TRUE(sawMin && sawMax);
  EXPECT_EQ(numbers.Between(4, 4), 4);
  // A range whose ends are reversed gives its first argument.
  EXPECT_EQ(numbers.Between(9, 2), 9);
  // Here the upper end plus one does not fit in an int, so the width of the range must be worked
  // out without that step.
  int top = numbers.Between(INT_MAX - 1, INT_MAX);
  EXPECT_GE(top, INT_MAX - 1);
}

}  // namespace
}  // namespace game::testing
