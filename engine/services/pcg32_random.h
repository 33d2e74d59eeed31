#pragma once
// The random source: PCG32 (64-bit linear congruential state, XSH-RR 32-bit output), fixed here
// so that a seed gives the same run on every machine and compiler.
#include "engine/services/services.h"

namespace rd {

class Pcg32Random final : public Random {
 public:
  static constexpr uint64_t kDefaultStream = 0x5eedu;

  explicit Pcg32Random(uint64_t seed, uint64_t stream = kDefaultStream);
  uint32_t NextU32() override;

 private:
  uint64_t state_ = 0;
  uint64_t increment_;
};

}  // namespace rd
