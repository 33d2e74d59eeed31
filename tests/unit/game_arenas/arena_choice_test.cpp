#include <algorithm>
#include <deque>

#include <gtest/gtest.h>

#include "engine/services/services.h"
#include "game/arenas/arena_choice.h"
#include "game/arenas/arena_table.h"

namespace game {
namespace {

// Hands out the pool indices a test wants, whatever range they are drawn from.
class ScriptedRandom final : public rd::Random {
 public:
  ScriptedRandom(std::initializer_list<int> picks, int span) : picks_(picks), span_(span) {}
  uint32_t NextU32() override {
    int pick = picks_.empty() ? 0 : picks_.front();
    if (!picks_.empty()) picks_.pop_front();
    return static_cast<uint32_t>(span_ * 1000 + pick);  // above any rejection threshold
  }

 private:
  std::deque<int> picks_;
  int span_;
};

bool Contains(const std::vector<int>& v, int n) { return std::find(v.begin(), v.end(), n) != v.end(); }

// A table of the given numbers, listed in that order, every row on one template.
ArenaTable TableOf(std::initializer_list<int> numbers) {
  nlohmann::json rows = nlohmann::json::array();
  for (int n : numbers) rows.push_back({{"number", n}, {"template", "Map" + std::to_string(n)}});
  ArenaTable table;
  std::vector<std::string> errors;
  EXPECT_TRUE(table.Load({{"rows", rows}, {"stripColorUpTo", -1}}, &errors)) << errors.front();
  return table;
}

// The shipped shape: the survival arena and 0..39 without the random request.
const ArenaTable& ShippedShape() {
  static const ArenaTable table = [] {
    nlohmann::json rows = nlohmann::json::array();
    for (int n = kSurvivalArena; n <= 39; ++n)
      if (n != kRandomArenaCode) rows.push_back({{"number", n}, {"template", "Map" + std::to_string(n)}});
    ArenaTable t;
    EXPECT_TRUE(t.Load({{"rows", rows}}, nullptr));
    return t;
  }();
  return table;
}

TEST(ArenaChoiceTest, DrawPoolLeavesOutTheRandomRequestAndTheCalmArenaWithoutHealthBars) {
  struct Case {
    int lowest;
    bool bars;
    int first, size;
    bool has22;
  } cases[] = {
      {0, true, 0, 39, true},     // 0..39 without 21
      {0, false, 0, 38, false},   // and without 22
      {-1, true, -1, 40, true},   // survival's range starts at the survival arena
      {-7, true, -1, 40, true},   // a lowest number below the table is clamped
      {60, true, 39, 1, false},   // and one above it still leaves a real arena
  };
  for (const Case& c : cases) {
    auto pool = ArenaDrawPool(ShippedShape(), c.lowest, c.bars);
    SCOPED_TRACE(::testing::Message() << "lowest " << c.lowest << " bars " << c.bars);
    ASSERT_EQ(static_cast<int>(pool.size()), c.size);
    EXPECT_EQ(pool.front(), c.first);
    EXPECT_FALSE(Contains(pool, 21));
    EXPECT_EQ(Contains(pool, 22), c.has22);
  }
}

TEST(ArenaChoiceTest, EveryDrawIsARealArena) {
  rd::Random& any = rd::Services::Current().random();
  for (int i = 0; i < 2000; ++i) {
    int n = DrawArena(ShippedShape(), 0, false, any);
    ASSERT_TRUE(ShippedShape().Has(n) && n >= 0 && n != 22) << n;
  }
}

// A row added past the last arena joins the draw and the clamp of an asked number, whatever order
// the rows are listed in: the range comes from the table, not from the code.
TEST(ArenaChoiceTest, TheRangeFollowsTheTableRows) {
  ArenaTable table = TableOf({-1, 3, 0, 1, 2, 5, 4});
  EXPECT_EQ(table.highest(), 5);
  EXPECT_EQ(ArenaDrawPool(table, 0, true), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(ArenaDrawPool(table, 9, true), (std::vector<int>{5}));
  ScriptedRandom random({0}, 1);
  EXPECT_EQ(ChooseArena(table, {.asked = 99}, random).number, 5);
  EXPECT_EQ(ChooseArena(ShippedShape(), {.asked = 99}, random).number, 39);
}

// The test arena sits in the table as a showcase: asked for by number it is played, but the random
// draw never lands on it, even when the lowest number asked for lies above every other arena.
TEST(ArenaChoiceTest, AShowcaseArenaIsPlayedWhenAskedAndNeverDrawn) {
  nlohmann::json rows = nlohmann::json::array();
  for (int n : {-1, 0, 1, 2}) rows.push_back({{"number", n}, {"template", "Map" + std::to_string(n)}});
  rows.push_back({{"number", 3}, {"template", "ArenaTest"}, {"showcase", true}});
  ArenaTable table;
  ASSERT_TRUE(table.Load({{"rows", rows}, {"stripColorUpTo", 0}}, nullptr));
  EXPECT_EQ(ArenaDrawPool(table, 0, true), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(ArenaDrawPool(table, 3, true), (std::vector<int>{2}));
  ScriptedRandom random({0, 1, 2}, 3);
  EXPECT_EQ(ChooseArena(table, {.asked = 3}, random).number, 3);
  for (int draw = 0; draw < 3; ++draw) EXPECT_NE(ChooseArena(table, {}, random).number, 3);
}

TEST(ArenaChoiceTest, OverridesApplyInOrderMenuThenRevivalThenTutorial) {
  struct Case {
    const char* what;
    ArenaRequest request;
    int number;
    bool clears;
  } cases[] = {
      {"asked arena", {.asked = 7}, 7, false},
      {"random draw", {.asked = std::nullopt}, 5, false},
      {"survival always plays its own arena", {.survival = true, .asked = std::nullopt, .lowest = -1}, -1, false},
      {"survival with a number asked", {.survival = true, .asked = 3, .lowest = -1}, -1, false},
      {"menu background", {.asked = 7, .inMenuScene = true}, 22, false},
      {"revival replay beats the menu", {.asked = 7, .inMenuScene = true, .useRevivalCache = true, .revivalCache = 12}, 12, true},
      {"tutorial beats everything", {.asked = 7, .useRevivalCache = true, .revivalCache = 12, .tutorial = true}, 22, true},
  };
  for (const Case& c : cases) {
    ScriptedRandom random({5}, 39);
    ArenaChoice choice = ChooseArena(ShippedShape(), c.request, random);
    EXPECT_EQ(choice.number, c.number) << c.what;
    EXPECT_EQ(choice.clearRevivalCache, c.clears) << c.what;
  }
}

}  // namespace
}  // namespace game
