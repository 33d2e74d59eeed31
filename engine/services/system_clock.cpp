/*
 * Asks the operating system for the time and the zone offset on each call, keeping no state.
 */
#include "engine/services/system_clock.h"

#include <chrono>

namespace rd {

int64_t SystemClock::UtcSeconds() const {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetSeconds() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return 0;
  // Seconds east of UTC, daylight saving included: 7200 for +02:00.
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace rd
