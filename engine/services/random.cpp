#include <algorithm>

#include "engine/services/services.h"

namespace rd {

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The span can exceed INT_MAX; draws below the threshold are rejected so every value in the
  // range is equally likely.
  auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  uint32_t threshold = (0u - span) % span;
  uint32_t r;
  do r = NextU32();
  while (r < threshold);
  return static_cast<int>(static_cast<int64_t>(minInclusive) + r % span);
}

float Random::Range(float min, float max) {
  double unit = NextU32() / 4294967295.0;
  auto value = static_cast<float>(min + (static_cast<double>(max) - min) * unit);
  // Rounding to float may step just past an end.
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

}  // namespace rd
