/*
 * Checks the random generator and the ranges built on its draws. Exact expectations come from a
 * scripted source, which hands Range chosen 32-bit draws and shows how many it used; broader
 * properties are checked with seeded PCG32 generators. How many draws a call takes matters as much
 * as its result, because one draw more or less shifts everything that follows in a seeded
 * sequence.
 */
#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <set>

#include "engine/services/pcg32_random.h"

namespace rd {
namespace {

TEST(Pcg32Random, MatchesTheReferenceSequence) {
  // The first outputs of the reference PCG32 for seed 42, stream 54.
  Pcg32Random random(42, 54);
  for (uint32_t expected : {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu})
    EXPECT_EQ(random.NextU32(), expected);
}

TEST(Pcg32Random, ASeedRepeatsAndAnotherSeedDiffers) {
  Pcg32Random a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    uint32_t x = a.NextU32();
    EXPECT_EQ(x, b.NextU32());
    // Single draws of two seeds may happen to agree, so one difference in a hundred is enough.
    // Drawing from c on each turn keeps the three generators in step.
    differs |= x != c.NextU32();
  }
  EXPECT_TRUE(differs);
}

// Hands out the given draws, to check how ranges use them.
class ScriptedRandom final : public Random {
 public:
  explicit ScriptedRandom(std::deque<uint32_t> draws) : draws_(std::move(draws)) {}
  uint32_t NextU32() override {
    // Running out fails the test without reading the front of an empty deque.
    if (draws_.empty()) {
      ADD_FAILURE() << "more draws taken than scripted";
      return 0;
    }
    uint32_t v = draws_.front();
    draws_.pop_front();
    return v;
  }
  size_t left() const { return draws_.size(); }

 private:
  std::deque<uint32_t> draws_;
};

// The result is min plus the draw modulo the span, after dropping draws below 2^32 modulo the
// span. For 0..3 that threshold is 1, so 0 is dropped and 5 gives 5 % 3 = 2. From INT_MIN to
// INT_MAX the span is 2^32 - 1, which overflows an int; there 0xFFFFFFFF wraps to 0 and gives
// INT_MIN.
TEST(RandomRange, WholeNumbersFromScriptedDraws) {
  struct Case {
    int min, max;
    std::deque<uint32_t> draws;
    int expected;
    size_t left;
  } cases[] = {
      {0, 3, {0, 5}, 2, 0},            // 0 lies below the fairness threshold of a span of 3
      {0, 3, {4, 9}, 1, 1},
      {-4, 4, {0}, -4, 0},             // a power-of-two span keeps every draw
      {5, 5, {1}, 5, 1},               // empty range: no draw taken
      {7, 3, {1}, 7, 1},
      {INT_MIN, INT_MAX, {0xFFFFFFFEu}, INT_MAX - 1, 0},
      {INT_MIN, INT_MAX, {0xFFFFFFFFu}, INT_MIN, 0},
      {INT_MIN, INT_MAX, {0, 3}, INT_MIN + 3, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
    ScriptedRandom random(c.draws);
    EXPECT_EQ(random.Range(c.min, c.max), c.expected);
    EXPECT_EQ(random.left(), c.left);
  }
}

// Unlike the whole-number range, the upper end can be reached, by the largest draw. Reversed
// bounds are followed from the first to the second, so draw 0 gives 5 and the largest gives -5.
TEST(RandomRange, RealNumbersReachBothEnds) {
  struct Case {
    float min, max;
    uint32_t draw;
    float expected;
  } cases[] = {
      {0.f, 1.f, 0u, 0.f},
      {0.f, 1.f, 0xFFFFFFFFu, 1.f},
      {-2.f, 2.f, 0x80000000u, 0.f},
      {3.f, 3.f, 12345u, 3.f},
      {5.f, -5.f, 0u, 5.f},
      {5.f, -5.f, 0xFFFFFFFFu, -5.f},
  };
  for (auto& c : cases) {
    ScriptedRandom random({c.draw});
    // The tolerance is needed because 0x80000000 need not land exactly on the middle of the range.
    EXPECT_NEAR(random.Range(c.min, c.max), c.expected, 1e-6f) << c.min << ".." << c.max << " draw " << c.draw;
  }
}

TEST(RandomRange, SeededDrawsStayInRangeAndCoverIt) {
  Pcg32Random random(2024);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = random.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
    float f = random.Range(0.25f, 0.5f);
    ASSERT_GE(f, 0.25f);
    ASSERT_LE(f, 0.5f);
    float unit = random.Value();
    ASSERT_GE(unit, 0.f);
    ASSERT_LE(unit, 1.f);
  }
  // The five values from -2 to 2 must each turn up in 2000 draws; 3 is excluded as the upper
  // bound.
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

}  // namespace
}  // namespace rd
