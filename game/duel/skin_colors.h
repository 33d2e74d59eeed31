#pragma once
// The fighter colour table the colour options step through.
#include <array>

#include "engine/core/math.h"

namespace game {

inline constexpr std::array<rd::Color, 15> kSkinColors{{
    {1, 1, 1, 1}, {0.8f, 0.8f, 0.8f, 1}, {0.1f, 0.2f, 0.5f, 1}, {0.4f, 0, 0, 1}, {0, 1, 1, 1},
    {1, 0.7f, 0, 1}, {0, 0, 0, 1}, {1, 1, 0, 1}, {0.5f, 1, 0.5f, 1}, {1, 0.7f, 1, 1},
    {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {0.5f, 0, 0.5f, 1}, {1, 0, 1, 1},
}};

// The colour at a table index; an index outside the table wraps into it.
rd::Color SkinColor(int index);

}  // namespace game
