#pragma once
// Conversions between the engine's value types and Box2D's.
#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace rd {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace rd
