#pragma once
// Whole numbers from a script: each draw takes the next number and records the range it was asked
// for. A number outside its range, or a draw past the end of the script, fails the test.
#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

#include "game/rewards/reward_draw.h"

namespace game::testing {

class ScriptedNumbers final : public WholeNumbers {
 public:
  ScriptedNumbers(std::initializer_list<int> script) : script_(script) {}

  int Between(int min, int max) override {
    asked.emplace_back(min, max);
    if (script_.empty()) {
      ADD_FAILURE() << "a draw from " << min << " to " << max << " past the end of the script";
      return min;
    }
    int n = script_.front();
    script_.pop_front();
    EXPECT_GE(n, min) << "scripted " << n << " for a draw from " << min << " to " << max;
    EXPECT_LE(n, max) << "scripted " << n << " for a draw from " << min << " to " << max;
    return n;
  }
  bool finished() const { return script_.empty(); }

  std::vector<std::pair<int, int>> asked;  // the range of each draw, in order

 private:
  std::deque<int> script_;
};

}  // namespace game::testing
