/*
 * Converts the chest's stored time between UTC seconds and text, and works out how much cool-down
 * is left. Reading tries the ISO form first and the general forms second; both only split the text
 * into a Moment, whose ranges are checked before it becomes seconds.
 */
#include "game/rewards/chest/chest_clock.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/services/settable_clock.h"

namespace game {

namespace {

struct Moment {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Second 60 is let through for leap seconds; 23:59:60 then counts as the following midnight.
bool ValidMoment(const Moment& t) {
  return t.year >= 1970 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31 &&
         t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 60;
}

int64_t MomentSeconds(const Moment& t) {
  return rd::DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

std::optional<Moment> ReadIso(const std::string& s) {
  Moment t;
  int used = 0;
  // The six numbers can match even when the Z is missing, but %n is reached only after it. The
  // length check therefore refuses both a missing Z and trailing text.
  if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second,
                  &used) == 6 && used == static_cast<int>(s.size()))
    return t;
  return std::nullopt;
}

// "12/26/2026 2:48:47 AM" (month first, 12-hour clock) or "26.12.2026 14:48:47" / "26/12/2026
// 14:48:47" (day first, 24-hour clock).
std::optional<Moment> ReadGeneral(const std::string& s) {
  Moment t;
  char sep = 0, ampm[3] = {};
  int a = 0, b = 0, used = 0;
  if (std::sscanf(s.c_str(), "%d%c%d%*c%d %d:%d:%d %2s%n", &a, &sep, &b, &t.year, &t.hour, &t.minute, &t.second, ampm,
                  &used) == 8 && used == static_cast<int>(s.size())) {
    std::string half(ampm);
    if ((half != "AM" && half != "PM") || t.hour < 1 || t.hour > 12) return std::nullopt;
    t.month = a;
    t.day = b;
    // The remainder turns hour 12 into 0 before the half day is added: 12 AM gives 0, 12 PM gives
    // 12 and 2 PM gives 14.
    t.hour = t.hour % 12 + (half == "PM" ? 12 : 0);
    return t;
  }
  if (std::sscanf(s.c_str(), "%d%c%d%*c%d %d:%d:%d%n", &a, &sep, &b, &t.year, &t.hour, &t.minute, &t.second, &used) == 7 &&
      used == static_cast<int>(s.size())) {
    // A day-first date is the form of clocks without AM/PM; a first number above 12 can only be a day.
    t.day = a;
    t.month = b;
    return t;
  }
  return std::nullopt;
}

}  // namespace

std::string ChestTimeText(int64_t utcSeconds) {
  std::time_t when = static_cast<std::time_t>(utcSeconds);
  std::tm parts{};
  gmtime_r(&when, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

std::optional<int64_t> ReadChestTime(std::string_view text) {
  std::string s(text);
  std::optional<Moment> t = ReadIso(s);
  if (!t) t = ReadGeneral(s);
  if (!t || !ValidMoment(*t)) return std::nullopt;
  return MomentSeconds(*t);
}

int ChestRemainder(int storedRemainder, int64_t storedAt, int64_t now) {
  int64_t elapsed = std::max<int64_t>(now - storedAt, 0);
  // A remainder of 10800 read 3600 seconds later leaves 7200; after 20000 seconds the difference
  // is negative and the clamp makes it 0.
  int64_t left = static_cast<int64_t>(storedRemainder) - elapsed;
  return static_cast<int>(std::clamp<int64_t>(left, 0, kChestCooldownSeconds));
}

}  // namespace game
