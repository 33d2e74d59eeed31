/*
 * Tests reading and writing ISO times with a UTC offset, and a clock that starts at a chosen time
 * and can be moved. Times are held as UTC seconds plus an offset in seconds, so the local time is
 * the sum of the two.
 */
#include <gtest/gtest.h>

#include "engine/services/settable_clock.h"

namespace rd {
namespace {

// The offset is subtracted to reach UTC: 09:30 at +02:00 is 07:30 UTC, and 12:00 at -05:30 is
// 17:30 UTC. Seconds may be left out, and times before 1970 are negative.
TEST(ParseIsoTime, ReadsLocalTimeAndOffset) {
  struct Case {
    const char* text;
    int64_t utc;
    int offset;
  } cases[] = {
      {"1970-01-01T00:00:00Z", 0, 0},
      {"1970-01-01T00:00Z", 0, 0},
      {"2026-03-01T09:30:00+02:00", 1772350200, 7200},
      {"2026-03-01T01:00:00+02:00", 1772319600, 7200},   // the previous day in UTC
      {"2024-02-29T12:00:00-05:30", 1709227800, -19800}, // a leap day, a half-hour zone
      {"1969-12-31T23:59:59Z", -1, 0},
      {"2026-12-31T23:59:59+14:00", 1798711199, 14 * 3600},
  };
  for (auto& c : cases) {
    auto start = ParseIsoTime(c.text);
    ASSERT_TRUE(start) << c.text;
    EXPECT_EQ(start->utcSeconds, c.utc) << c.text;
    EXPECT_EQ(start->utcOffsetSeconds, c.offset) << c.text;
  }
}

// The zone is required, fields have fixed widths, days are checked against the month and leap
// year, and nothing may follow the zone. Offsets of +14:00 pass above, while +15:00 is refused
// here.
TEST(ParseIsoTime, RefusesWhatIsNotATime) {
  for (const char* text : {"", "2026-03-01", "2026-03-01T09:30", "2026-03-01 09:30:00Z", "2026-3-01T09:30:00Z",
                           "2026-02-29T00:00:00Z", "2026-04-31T00:00:00Z", "2026-13-01T00:00:00Z",
                           "2026-00-10T00:00:00Z", "2026-03-01T24:00:00Z", "2026-03-01T09:60:00Z",
                           "2026-03-01T09:30:60Z", "2026-03-01T09:30:00+15:00", "2026-03-01T09:30:00+02:60",
                           "2026-03-01T09:30:00+0200", "2026-03-01T09:30:00Zjunk", "2026-03-01T09:30:00+02:00 "})
    EXPECT_FALSE(ParseIsoTime(text)) << '"' << text << '"';
}

TEST(FormatIsoTime, WritesWhatParseReads) {
  for (const char* text : {"2026-03-01T09:30:00+02:00", "2024-02-29T12:00:00-05:30", "1969-12-31T23:59:59Z",
                           "2000-01-01T00:00:00+14:00"}) {
    auto start = ParseIsoTime(text);
    ASSERT_TRUE(start) << text;
    EXPECT_EQ(FormatIsoTime(start->utcSeconds, start->utcOffsetSeconds), text);
  }
}

// Time is the start plus what the driving clock has run since, plus the advances, rounded down
// only when read. The fractions are kept: 1000 + 1.9 + 86400 - 86401.5 is 1000.4, which reads
// 1000, and at run = 50 it is 1000 + 10 - 1.5 = 1008.5, which reads 1008.
TEST(SettableClock, RunsOnFromItsStartAndMovesWhenAdvanced) {
  double run = 40;  // the driving clock has run a while before this one starts
  SettableClock clock(1000, 3600, [&] { return run; });
  EXPECT_EQ(clock.UtcSeconds(), 1000);
  EXPECT_EQ(clock.LocalSeconds(), 4600);
  run = 41.9;
  EXPECT_EQ(clock.UtcSeconds(), 1001);  // whole seconds passed, not rounded up
  clock.Advance(86400);
  EXPECT_EQ(clock.UtcSeconds(), 87401);
  clock.Advance(-86401.5);
  EXPECT_EQ(clock.UtcSeconds(), 1000);
  run = 50;
  EXPECT_EQ(clock.UtcSeconds(), 1008);
}

}  // namespace
}  // namespace rd
