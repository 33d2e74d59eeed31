// The chest's stored moment (written as ISO-8601 UTC, the old general form still read) and the
// remainder worked out from it.
#include "game/rewards/chest/chest_clock.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

constexpr int64_t kMoment = 1798253327;  // 2026-12-26T02:48:47Z

TEST(ChestClock, WritesIsoUtcAndReadsItBack) {
  EXPECT_EQ(ChestTimeText(kMoment), "2026-12-26T02:48:47Z");
  EXPECT_EQ(ReadChestTime(ChestTimeText(kMoment)), kMoment);
  // Zero is a real moment, 1970-01-01T00:00:00Z, and must come back as 0 and not as the empty
  // optional that marks unreadable text.
  EXPECT_EQ(ReadChestTime(ChestTimeText(0)), 0);
}

TEST(ChestClock, ReadsTheOldGeneralFormsAndRefusesTheRest) {
  struct Case {
    const char* text;
    std::optional<int64_t> utc;
  };
  // With an AM or PM mark the hour runs from 1 to 12, so 13:48:47 PM is refused, while 14:48:47
  // without a mark is a 24-hour time. The whole text has to match: anything after a good date
  // refuses it.
  const Case cases[] = {
      {"12/26/2026 2:48:47 AM", kMoment},
      {"12/26/2026 12:48:47 AM", kMoment - 2 * 3600},  // 12 AM is the hour after midnight
      {"12/26/2026 12:48:47 PM", kMoment + 10 * 3600},
      {"12/26/2026 2:48:47 PM", kMoment + 12 * 3600},
      {"26.12.2026 02:48:47", kMoment},
      {"26/12/2026 14:48:47", kMoment + 12 * 3600},
      {"", std::nullopt},
      {"yesterday", std::nullopt},
      {"2026-12-26T02:48:47", std::nullopt},  // no zone: not ours
      {"2026-13-26T02:48:47Z", std::nullopt},
      {"12/26/2026 13:48:47 PM", std::nullopt},
      {"12/26/2026 2:48:47 AM trailing", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadChestTime(c.text), c.utc) << c.text;
}

TEST(ChestClock, TheRemainderLosesTheElapsedTimeAndStaysInItsRange) {
  struct Case {
    const char* name;
    int stored;
    int64_t elapsed;
    int left;
  };
  // The result is the stored seconds less the elapsed ones, held between 0 and the cool-down:
  // 10800 - 3600 = 7200, while 600 - 3600 stops at 0. Negative elapsed time counts as none, so
  // setting the clock back cannot lengthen the wait.
  const Case cases[] = {
      {"an hour of three gone", 10800, 3600, 7200},
      {"more time gone than was left", 600, 3600, 0},
      {"a clock set back takes nothing off", 5000, -7200, 5000},
      {"a damaged remainder above the cool-down", 999999, 0, kChestCooldownSeconds},
      {"a negative remainder", -50, 0, 0},
      {"nothing left", 0, 10, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ChestRemainder(c.stored, kMoment, kMoment + c.elapsed), c.left) << c.name;
}

}  // namespace
}  // namespace game::testing
