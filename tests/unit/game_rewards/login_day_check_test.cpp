// The seven-day login calendar over a fixed clock: when a day begins, when it does not, and how
// the stamp is written and read.
#include "game/rewards/login/login_day_check.h"

#include <gtest/gtest.h>

#include "engine/services/fixed_clock.h"
#include "engine/services/memory_pref_store.h"
#include "engine/services/settable_clock.h"

namespace game::testing {
namespace {

constexpr int kParis = 3600;  // UTC+01:00

// value() stops the test on a mistyped time instead of letting it run with a wrong moment.
int64_t Utc(const char* iso) { return rd::ParseIsoTime(iso).value().utcSeconds; }

// The stored state before the check. With a null stamp none of the three keys is written, as on a
// first start.
struct Profile {
  int count;
  const char* stamp;  // nullptr: never checked
  int claimed;
};

// claimedToday is the expected result of CheckClaimedLogin, and restamped tells whether the stored
// stamp must now be the current moment.
struct DayCase {
  const char* name;
  Profile before;
  const char* now;  // local time in Paris
  bool claimedToday;
  int countAfter;
  bool restamped;
};

TEST(LoginDayCheck, ADayBeginsOnlyOnALaterDateAfterAClaim) {
  // Dates are compared, not hours: a claim at 23:59 lets day 5 begin two minutes later, while a
  // whole week away moves the count on by one. Without a claim the day waits however long it
  // takes. A clock set back leaves count, claim and stamp as they were, so no new day can be won
  // that way.
  const DayCase cases[] = {
      {"first start", {0, nullptr, 0}, "2026-03-01T09:30:00+01:00", false, 1, true},
      {"unclaimed, same day", {1, "2026-03-01T09:30:00+01:00", 0}, "2026-03-01T20:00:00+01:00", false, 1, false},
      {"unclaimed, days later: the day waits", {2, "2026-03-01T09:30:00+01:00", 0}, "2026-03-09T09:00:00+01:00", false, 2, false},
      {"claimed, same day", {1, "2026-03-01T09:30:00+01:00", 1}, "2026-03-01T23:59:59+01:00", true, 1, false},
      {"claimed, next day", {1, "2026-03-01T09:30:00+01:00", 1}, "2026-03-02T00:00:01+01:00", false, 2, true},
      {"claimed at 23:59, start at 00:01", {4, "2026-03-01T23:59:00+01:00", 1}, "2026-03-02T00:01:00+01:00", false, 5, true},
      {"claimed, a week later: one day on", {2, "2026-03-01T09:30:00+01:00", 1}, "2026-03-08T09:30:00+01:00", false, 3, true},
      {"claimed, clock set back a day", {3, "2026-03-05T09:30:00+01:00", 1}, "2026-03-04T09:30:00+01:00", true, 3, false},
      {"claimed, clock set back a year", {3, "2026-03-05T09:30:00+01:00", 1}, "2025-03-06T09:30:00+01:00", true, 3, false},
      {"the day after the seventh", {7, "2026-03-07T10:00:00+01:00", 1}, "2026-03-08T10:00:00+01:00", false, 8, true},
      {"the count runs on past seven", {13, "2026-03-13T10:00:00+01:00", 1}, "2026-03-14T10:00:00+01:00", false, 8, true},
      // The stamp's own offset decides its date: 23:30 in New York is the next morning in Paris,
      // so the evening it was claimed is still "yesterday" at 08:00 Paris time.
      {"a stamp of another zone", {1, "2026-03-01T23:30:00-05:00", 1}, "2026-03-02T08:00:00+01:00", false, 2, true},
      {"the old general form", {2, "3/1/2026 9:30:00 PM", 1}, "2026-03-02T08:00:00+01:00", false, 3, true},
      {"the old form, same day", {2, "3/1/2026 9:30:00 AM", 1}, "2026-03-01T22:00:00+01:00", true, 2, false},
      {"the old day-first form", {2, "01.03.2026 21:30:00", 1}, "2026-03-02T08:00:00+01:00", false, 3, true},
      {"an unreadable stamp: re-stamped, no day skipped", {2, "garbage", 1}, "2026-03-02T08:00:00+01:00", true, 2, true},
      {"a stamp of a day that does not exist", {2, "2/30/2026 9:00:00 AM", 0}, "2026-03-02T08:00:00+01:00", false, 2, true},
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new store for each case, so no key is carried over.
    rd::MemoryPrefStore prefs;
    if (c.before.stamp) {
      prefs.SetInt(LoginKeys::kCount, c.before.count);
      prefs.SetString(LoginKeys::kLastDay, c.before.stamp);
      prefs.SetInt(LoginKeys::kClaimed, c.before.claimed);
    }
    rd::FixedClock clock(Utc(c.now), kParis);
    EXPECT_EQ(CheckClaimedLogin(prefs, clock), c.claimedToday);
    EXPECT_EQ(LoginDayCount(prefs), c.countAfter);
    std::string stamp = prefs.GetString(LoginKeys::kLastDay);
    // The stamp has to match the current moment to the second in the clock's own offset; the cases
    // that must keep their old stamp expect this comparison to be false.
    EXPECT_EQ(stamp == rd::FormatIsoTime(clock.UtcSeconds(), kParis), c.restamped) << stamp;
    // A new day must come with its claim mark cleared, or it would count as claimed before it was
    // paid. The default of -1 also catches a mark that was not written.
    if (c.countAfter != c.before.count) {
      EXPECT_EQ(prefs.GetInt(LoginKeys::kClaimed, -1), 0);
    }
  }
}

// The claim is stamped too: a day that began at 23:59 and was claimed after midnight is not
// followed by another on that same date.
TEST(LoginDayCheck, AClaimIsStampedSoOneDatePaysOnce) {
  rd::MemoryPrefStore prefs;
  rd::FixedClock clock(Utc("2026-03-01T23:59:00+01:00"), kParis);
  ASSERT_FALSE(CheckClaimedLogin(prefs, clock));  // day 1 begins
  clock.Set(Utc("2026-03-02T00:01:00+01:00"));
  ASSERT_FALSE(CheckClaimedLogin(prefs, clock));  // still day 1, unclaimed
  // This moves the stamp from March 1 to March 2. If it stayed on March 1, the check at noon would
  // see a later date after a claim and begin day 2 on the date that has just been paid.
  MarkLoginClaimed(prefs, clock);
  EXPECT_EQ(prefs.GetString(LoginKeys::kLastDay), "2026-03-02T00:01:00+01:00");
  clock.Set(Utc("2026-03-02T12:00:00+01:00"));
  EXPECT_TRUE(CheckClaimedLogin(prefs, clock));
  EXPECT_EQ(LoginDayCount(prefs), 1);
  // Midnight itself already belongs to the new date.
  clock.Set(Utc("2026-03-03T00:00:00+01:00"));
  EXPECT_FALSE(CheckClaimedLogin(prefs, clock));
  EXPECT_EQ(LoginDayCount(prefs), 2);
}

TEST(LoginDayCheck, StampsNameTheirLocalDay) {
  const int64_t march1 = 20513;  // days from 1970-01-01
  struct Case {
    const char* stamp;
    std::optional<int64_t> day;
  };
  // The day is the date as written, not the UTC one: 23:59:59-10:00 is already March 2 in UTC but
  // counts as March 1. With slashes the month comes first, even before a 24-hour time, and with
  // dots the day does. Days before 1970 round down, so an hour before the epoch is day -1 and not
  // 0. A date without a time is refused, as is February 29 outside a leap year.
  const Case cases[] = {
      {"2026-03-01T00:00:00+01:00", march1},  {"2026-03-01T23:59:59+01:00", march1},
      {"2026-03-01T23:59:59-10:00", march1},  {"2026-03-01T00:00:00Z", march1},
      {"2026-02-28T23:59:59Z", march1 - 1},   {"3/1/2026 12:00:00 AM", march1},
      {"3/1/2026 11:59:59 PM", march1},       {"3/1/2026 14:05:00", march1},
      {"01.03.2026 00:00:00", march1},        {"2/29/2024 10:00:00 AM", march1 - 731},
      {"1969-12-31T23:00:00Z", -1},           {"", std::nullopt},
      {"2/29/2026 10:00:00 AM", std::nullopt}, {"13/1/2026 10:00:00 AM", std::nullopt},
      {"3/1/2026", std::nullopt},             {"3/1/2026 25:00:00", std::nullopt},
      {"3/1/2026 9:30:00 AM trailing", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(StampLocalDay(c.stamp), c.day) << c.stamp;
}

}  // namespace
}  // namespace game::testing
