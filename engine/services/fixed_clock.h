#pragma once
// A clock that stands still until told otherwise, for tests and reproducible runs.
#include "engine/services/services.h"

namespace rd {

class FixedClock final : public Clock {
 public:
  static constexpr int64_t kDefaultUtc = 1700000000;  // 2023-11-14 22:13:20 UTC

  explicit FixedClock(int64_t utcSeconds = kDefaultUtc, int utcOffsetSeconds = 0)
      : utc_(utcSeconds), offset_(utcOffsetSeconds) {}

  int64_t UtcSeconds() const override { return utc_; }
  int UtcOffsetSeconds() const override { return offset_; }

  void Set(int64_t utcSeconds) { utc_ = utcSeconds; }
  void Advance(int64_t seconds) { utc_ += seconds; }
  void SetUtcOffset(int seconds) { offset_ = seconds; }

 private:
  int64_t utc_;
  int offset_;
};

}  // namespace rd
