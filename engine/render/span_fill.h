#pragma once
// Scanline filling: the pixels of a polygon as horizontal runs. SDL's software renderer fills
// rectangles far faster than it rasterises triangles, so large opaque areas go this way.
#include <span>
#include <vector>

#include <SDL.h>

#include "engine/core/math.h"

namespace rd {

struct Span {
  int y, x0, x1;  // pixels x0 <= x < x1 on row y
};

// Pixels whose centres lie inside the outline (even-odd rule), cut to the clip rectangle.
void ScanPolygon(std::span<const Vec2> points, const SDL_Rect& clip, std::vector<Span>* out);

// The same with soft edges: runs of pixels with the part of each the outline covers (1 inside,
// less along the edges), measured exactly across and on four sub-rows down.
struct CoverageRun {
  int y, x0, x1;
  float coverage;
};
void ScanCoverage(std::span<const Vec2> points, const SDL_Rect& clip, std::vector<CoverageRun>* out);

// The soft-edged pixels of the union of convex outlines (a thick line as the capsules of its
// segments): a pixel several outlines share is counted once, with the part their union covers,
// so a see-through line does not darken where its pieces overlap.
void ScanConvexUnion(std::span<const std::vector<Vec2>> pieces, const SDL_Rect& clip,
                     std::vector<CoverageRun>* out);

// Takes the pixels of spans (by row, then x, as ScanPolygon gives them) out of runs (by row).
void CutOut(std::vector<CoverageRun>* runs, std::span<const Span> spans);

}  // namespace rd
