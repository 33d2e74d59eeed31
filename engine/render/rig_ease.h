#pragma once
// The tween curves as plain functions of progress, for sampling keyframes at any time.
#include "engine/core/tween.h"

namespace rd {

// t in 0..1 (clamped); 0 maps to 0 and 1 to 1 for every curve.
float EaseProgress(Ease ease, float t);

}  // namespace rd
