#pragma once
// The machine's clock and time zone.
#include "engine/services/services.h"

namespace rd {

class SystemClock final : public Clock {
 public:
  int64_t UtcSeconds() const override;
  int UtcOffsetSeconds() const override;
};

}  // namespace rd
