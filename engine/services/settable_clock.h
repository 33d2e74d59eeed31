#pragma once
// A wall clock that starts at a chosen instant and runs on from there, and that a script can move
// forward (or back): `--now` starts one, `advance-clock` moves it. Rewards that wait for a new day
// or a cool-down can so be played through in seconds.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/services.h"

namespace rd {

class SettableClock final : public Clock {
 public:
  // Seconds run so far on whatever drives this clock (the frame loop's unscaled clock, simulated
  // when headless, so a headless run reads the same times on every machine).
  using Elapsed = std::function<double()>;

  SettableClock(int64_t startUtcSeconds, int utcOffsetSeconds, Elapsed elapsed);

  int64_t UtcSeconds() const override;
  int UtcOffsetSeconds() const override { return offset_; }
  // Moves the time on by `seconds` (back when negative); it keeps running from there.
  void Advance(double seconds) { advanced_ += seconds; }

 private:
  int64_t start_;
  int offset_;
  Elapsed elapsed_;
  double elapsedAtStart_;
  double advanced_ = 0;
};

// A local date and time with its offset from UTC.
struct ClockStart {
  int64_t utcSeconds = 0;
  int utcOffsetSeconds = 0;
};

// "YYYY-MM-DDTHH:MM[:SS](Z|±HH:MM)", for example "2026-03-01T09:30:00+02:00": the local time and
// its zone's offset. Nothing when the text is not such a time, or names a day or hour that does
// not exist (February 30th, 24:00, an offset beyond ±14:00).
std::optional<ClockStart> ParseIsoTime(std::string_view text);
// Days from 1970-01-01 to a date of the proleptic Gregorian calendar (negative before it).
int64_t DaysFromCivil(int64_t year, int month, int day);
// The local time of a clock in the same form, with seconds and its offset ("...+02:00", "...Z").
std::string FormatIsoTime(int64_t utcSeconds, int utcOffsetSeconds);

}  // namespace rd
