#pragma once
// A run of pixels on one row in one colour, and writing runs straight into an ARGB8888 surface.
// The writes blend exactly as SDL's software renderer blends filled rectangles, so a run put
// here and the same rectangle sent through SDL leave the same pixels, without the cost of a call
// and a clip per rectangle.
#include <SDL.h>

namespace rd {

struct PixelRun {
  int y, x0, x1;  // pixels x0 <= x < x1 on row y
  SDL_Color color;
  bool blend;     // false overwrites, colour and alpha
};

// Surfaces runs can be written into directly.
bool WritableByRuns(const SDL_Surface* surface);
// The run must lie inside the surface.
void WriteRun(SDL_Surface* surface, const PixelRun& run);

}  // namespace rd
