#pragma once
// Cutting a recording (run_recording.h) down to the part inside an outline: what a radial fill
// shows of a sprite.
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/run_recording.h"

namespace rd {

// The recording's pixels whose centres lie inside `outline`, and its triangles cut to the
// convex `pieces` that together make the outline; all in screen pixels.
void MaskRecording(const RunRecording& in, std::span<const Vec2> outline,
                   std::span<const std::vector<Vec2>> pieces, RunRecording* out);

// The part of a triangle inside a convex outline, as a fan of points with their colours.
struct ClippedVertex {
  Vec2 at;
  float r, g, b, a;
};
std::vector<ClippedVertex> ClipTriangle(const SDL_Vertex (&triangle)[3], std::span<const Vec2> convex);

}  // namespace rd
