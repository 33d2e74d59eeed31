/*
 * Decides which login reward day the player is on and whether it has been claimed.
 * CheckClaimedLogin sets up the first day and later moves the count on, while MarkLoginClaimed
 * ends a day; the next check on a later local date opens the following one. Stamps of either form
 * are reduced to whole local day numbers, so the comparison ignores the time of day.
 */
#include "game/rewards/login/login_day_check.h"

#include <array>
#include <charconv>

#include "engine/services/settable_clock.h"

namespace game {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int kCountWrapFrom = 14, kCountWrapTo = 8;  // the count keeps running after day 7

int64_t FloorDay(int64_t localSeconds) {
  // Division in C++ rounds toward zero, which would put the second before 1970 into day 0. The
  // negative branch rounds down instead: -1 gives day -1, and so does -86400.
  return localSeconds >= 0 ? localSeconds / kSecondsPerDay : -((-localSeconds + kSecondsPerDay - 1) / kSecondsPerDay);
}

bool ValidDate(int y, int m, int d) {
  static constexpr std::array<int, 12> kDays = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 1900 || y > 9999 || m < 1 || m > 12 || d < 1 || d > kDays[static_cast<size_t>(m - 1)]) return false;
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // The table allows 29 days in February, and this line refuses the 29th outside leap years: 2000
  // has one, 1900 does not.
  return m != 2 || d <= 28 || leap;
}

// Reads the whole numbers of `text` split by any of `separators`; false on anything else.
bool ReadNumbers(std::string_view text, std::string_view separators, int* out, size_t count) {
  size_t n = 0;
  const char* p = text.data();
  const char* end = text.data() + text.size();
  while (p < end && n < count) {
    auto [next, error] = std::from_chars(p, end, out[n]);
    if (error != std::errc()) return false;
    ++n;
    p = next;
    if (p < end) {
      if (separators.find(*p) == std::string_view::npos) return false;
      ++p;
    }
  }
  // Both too few and too many numbers fail: "3/1" stops at two, and "1/2/3/4" leaves the 4 unread.
  return n == count && p == end;
}

// The old general form: "M/d/yyyy h:mm:ss AM" (or a 24-hour time without the marker), and the
// day-first "dd.MM.yyyy HH:mm:ss". Only the date matters for the day count.
std::optional<int64_t> OldStampDay(std::string_view stamp) {
  size_t space = stamp.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  std::string_view date = stamp.substr(0, space);
  std::string_view time = stamp.substr(space + 1);
  // The marker is dropped without shifting the hour, which is enough because the time is only
  // checked and never used.
  if (time.ends_with(" AM") || time.ends_with(" PM")) time.remove_suffix(3);
  int t[3];
  if (!ReadNumbers(time, ":", t, 3) || t[0] > 23 || t[1] > 59 || t[2] > 59 || t[0] < 0 || t[1] < 0 || t[2] < 0)
    return std::nullopt;
  int v[3];
  // A dot decides the order: "1.3.2026" and "3/1/2026" both mean the first of March.
  bool dayFirst = date.find('.') != std::string_view::npos;
  if (!ReadNumbers(date, dayFirst ? "." : "/", v, 3)) return std::nullopt;
  int month = dayFirst ? v[1] : v[0], day = dayFirst ? v[0] : v[1];
  if (!ValidDate(v[2], month, day)) return std::nullopt;
  return rd::DaysFromCivil(v[2], month, day);
}

void Stamp(rd::PrefStore& prefs, const rd::Clock& clock) {
  prefs.SetString(LoginKeys::kLastDay, rd::FormatIsoTime(clock.UtcSeconds(), clock.UtcOffsetSeconds()));
}

}  // namespace

std::optional<int64_t> StampLocalDay(std::string_view stamp) {
  // Adding the stamp's own offset restores its local date: 00:30 on March 1 at +02:00 is still
  // February 28 in UTC.
  if (std::optional<rd::ClockStart> iso = rd::ParseIsoTime(stamp))
    return FloorDay(iso->utcSeconds + iso->utcOffsetSeconds);
  return OldStampDay(stamp);
}

int64_t LocalDay(const rd::Clock& clock) { return FloorDay(clock.UtcSeconds() + clock.UtcOffsetSeconds()); }

int LoginDayCount(const rd::PrefStore& prefs) { return prefs.GetInt(LoginKeys::kCount, 0); }

bool CheckClaimedLogin(rd::PrefStore& prefs, const rd::Clock& clock) {
  if (!prefs.HasKey(LoginKeys::kLastDay)) {
    Stamp(prefs, clock);
    prefs.SetInt(LoginKeys::kCount, 1);
    prefs.SetInt(LoginKeys::kClaimed, 0);
    return false;
  }
  std::optional<int64_t> stampDay = StampLocalDay(prefs.GetString(LoginKeys::kLastDay));
  if (!stampDay) Stamp(prefs, clock);  // unreadable: today starts the wait afresh, no day is skipped
  // An unclaimed day returns before the dates are compared, so it waits however many days pass.
  if (prefs.GetInt(LoginKeys::kClaimed, 0) != 1) return false;
  // The empty case must be tested first, since the comparison reads the value. A claim at 23:50
  // lets the next day begin at 00:10.
  if (!stampDay || LocalDay(clock) <= *stampDay) return true;
  prefs.SetInt(LoginKeys::kClaimed, 0);
  Stamp(prefs, clock);
  int count = LoginDayCount(prefs) + 1;
  // After 13 the count goes back to 8, so it cycles from 8 to 13 and never returns to the first
  // seven days.
  prefs.SetInt(LoginKeys::kCount, count == kCountWrapFrom ? kCountWrapTo : count);
  return false;
}

void MarkLoginClaimed(rd::PrefStore& prefs, const rd::Clock& clock) {
  prefs.SetInt(LoginKeys::kClaimed, 1);
  // Stamping again moves the wait to the claim: a day begun on Monday but claimed on Wednesday is
  // followed by the next on Thursday.
  Stamp(prefs, clock);
}

}  // namespace game
