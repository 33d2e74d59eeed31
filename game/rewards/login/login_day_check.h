#pragma once
// The seven-day login reward's calendar: which reward day it is and whether today's reward was
// claimed, kept in three preference keys. A day advances only once its reward was claimed and a
// later local date has begun, so missed days keep the progress, and a clock set back pays nothing.
//
// The stamp is the local date and time, with its offset, of the last day change or claim
// ("2026-03-01T09:30:00+02:00"). Profiles of earlier versions wrote the device's general
// date-time form ("3/1/2026 9:30:00 AM"); it is still read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/services.h"

namespace game {

struct LoginKeys {
  static constexpr const char* kCount = "count_login";          // int: the reward day, 0 before any check
  static constexpr const char* kLastDay = "last_day_play";      // string: the stamp
  static constexpr const char* kClaimed = "login_7_claimed";    // int: 1 once today's reward is claimed
};

inline constexpr int kLoginDays = 7;

// The local calendar day (days since 1970-01-01) a stamp names, in the stamp's own offset (an old
// stamp is a local time already); nothing when it is unreadable.
std::optional<int64_t> StampLocalDay(std::string_view stamp);

// The local calendar day of a clock's now.
int64_t LocalDay(const rd::Clock& clock);

// "count_login", 0 before the first check.
int LoginDayCount(const rd::PrefStore& prefs);

// Today's reward was already claimed. It also starts the first day (day 1, unclaimed) and moves
// to the next day on the first check of a later local date after a claim.
bool CheckClaimedLogin(rd::PrefStore& prefs, const rd::Clock& clock);

// Records the claim of today's reward, stamped now: the next day begins on a later date than the
// claim, never on the date it was made.
void MarkLoginClaimed(rd::PrefStore& prefs, const rd::Clock& clock);

}  // namespace game
