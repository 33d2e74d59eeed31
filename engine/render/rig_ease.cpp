/*
 * Clamps progress to 0..1 and evaluates one closed formula per curve, keeping nothing between
 * calls; the back and elastic curves pass 1 on their way.
 */
#include "engine/render/rig_ease.h"

#include <cmath>

namespace rd {

namespace {

float Elastic(float t) {
  // At t = 1 the formula gives about 1.0005, so the ends are returned exactly.
  if (t <= 0 || t >= 1) return t;
  return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

float OutBack(float t) {
  constexpr float c1 = 1.70158f, c3 = c1 + 1;
  float u = t - 1;
  return 1 + c3 * u * u * u + c1 * u * u;
}

}  // namespace

float EaseProgress(Ease ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case Ease::kLinear: return t;
    case Ease::kInQuad: return t * t;
    case Ease::kOutQuad: return t * (2 - t);
    case Ease::kInOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::kOutElastic: return Elastic(t);
    // The second half is the elastic curve squeezed into 0.5..1, and the first half is its mirror
    // image.
    case Ease::kInOutElastic: return t < 0.5f ? (1 - Elastic(1 - 2 * t)) / 2 : (1 + Elastic(2 * t - 1)) / 2;
    case Ease::kOutBack: return OutBack(t);
    case Ease::kInOutSine: return (1 - std::cos(t * kPi)) / 2;
  }
  return t;
}

}  // namespace rd
