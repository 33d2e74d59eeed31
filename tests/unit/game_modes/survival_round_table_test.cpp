// The round table: how many enemies of each level a round spawns, the last row repeating, and the
// tables refused at load because they are malformed or would leave a round that can never end.
#include <gtest/gtest.h>

#include <string>

#include "game/modes/survival/round_table.h"

namespace game {
namespace {

constexpr int kTemplates = 10;

struct WaveCase {
  const char* table;
  int round;
  int levels, perLevel;
};

class WaveOfRoundTest : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveOfRoundTest, SpawnsTheRowsShareOfEachLevel) {
  const WaveCase& c = GetParam();
  std::string error;
  auto table = ParseRoundTable(c.table, kTemplates, &error);
  ASSERT_TRUE(table) << error;
  RoundWave wave = WaveOfRound(*table, c.round);
  EXPECT_EQ(wave.levels, c.levels);
  EXPECT_EQ(wave.perLevel, c.perLevel);
  EXPECT_EQ(wave.total(), c.levels * c.perLevel);
}

INSTANTIATE_TEST_SUITE_P(Rounds, WaveOfRoundTest,
                         ::testing::Values(WaveCase{"1,2\n2,9", 1, 1, 2},          // two of level 1
                                           WaveCase{"1,2\n2,9", 2, 2, 3},          // 9 div (1+2)
                                           WaveCase{"1,2\n2,9", 3, 2, 3},          // the last row repeats
                                           WaveCase{"1,2\n2,9", 40, 2, 3},
                                           WaveCase{"3,12", 1, 3, 2},              // six in all
                                           WaveCase{"3,13\r\n\n", 1, 3, 2},        // rounded down; blank lines skipped
                                           WaveCase{" 4 , 10 ", 1, 4, 1},          // exactly one of each
                                           WaveCase{"10,55", 1, 10, 1}));          // both bosses

TEST(WaveOfRound, AnEmptyTableOrARoundBeforeTheFirstSpawnsNothing) {
  EXPECT_EQ(WaveOfRound({}, 1).total(), 0);
  EXPECT_EQ(WaveOfRound({{2, 6}}, 0).total(), 0);
}

struct BadTable {
  const char* table;
  const char* says;  // a part of the message
};

class RefusedTableTest : public ::testing::TestWithParam<BadTable> {};

TEST_P(RefusedTableTest, IsALoadErrorNamingTheLine) {
  std::string error;
  EXPECT_FALSE(ParseRoundTable(GetParam().table, kTemplates, &error));
  EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Tables, RefusedTableTest,
                         ::testing::Values(BadTable{"", "no rounds"}, BadTable{"\n \n", "no rounds"},
                                           BadTable{"1,2\n3", "line 2: expected"},
                                           BadTable{"1,2\nthree,12", "line 2: expected"},
                                           BadTable{"1,2,3", "line 1: expected"},
                                           BadTable{"2,5x", "line 1: expected"},
                                           BadTable{"1,2\n2,2", "line 2: SumAttackRound 2 is below 3"},
                                           BadTable{"3,5", "would spawn nobody"},
                                           BadTable{"0,4", "numberAI 0 is outside 1..10"},
                                           BadTable{"11,100", "numberAI 11 is outside 1..10"}));

}  // namespace
}  // namespace game
