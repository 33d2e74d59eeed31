/*
 * Steps a 64-bit state and scrambles the value it held before the step into 32 output bits.
 */
#include "engine/services/pcg32_random.h"

namespace rd {

// Forcing the low bit keeps the increment odd, which the full period needs.
Pcg32Random::Pcg32Random(uint64_t seed, uint64_t stream) : increment_((stream << 1) | 1u) {
  NextU32();
  state_ += seed;
  NextU32();
}

uint32_t Pcg32Random::NextU32() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ull + increment_;
  auto xorshifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
  auto rotation = static_cast<uint32_t>(old >> 59);
  return (xorshifted >> rotation) | (xorshifted << ((32 - rotation) & 31));
}

}  // namespace rd
