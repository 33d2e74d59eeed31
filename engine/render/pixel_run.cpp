#include "engine/render/pixel_run.h"

#include <cstdint>
#include <cstring>

namespace rd {

namespace {

// SDL's blend arithmetic: products divided by 255, rounded down.
inline uint32_t Mul(uint32_t a, uint32_t b) { return a * b / 255; }

// Four pixels a store: rows of a large fill are most of what a frame writes.
void FillPixels(uint32_t* p, uint32_t* end, uint32_t value) {
  typedef uint32_t Quad __attribute__((vector_size(16)));
  const Quad quad = {value, value, value, value};
  for (; end - p >= 4; p += 4) std::memcpy(p, &quad, sizeof quad);
  for (; p < end; ++p) *p = value;
}

}  // namespace

bool WritableByRuns(const SDL_Surface* surface) {
  return surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(surface);
}

void WriteRun(SDL_Surface* surface, const PixelRun& run) {
  auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + run.y * surface->pitch);
  uint32_t* p = row + run.x0;
  uint32_t* end = row + run.x1;
  const SDL_Color c = run.color;
  if (!run.blend || c.a == 255) {
    FillPixels(p, end, uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
    return;
  }
  if (c.a == 0) return;
  // Source premultiplied once, the destination scaled by what the source leaves showing.
  const uint32_t r = Mul(c.r, c.a), g = Mul(c.g, c.a), b = Mul(c.b, c.a), a = c.a, inva = 255 - a;
  for (; p < end; ++p) {
    uint32_t d = *p;
    uint32_t da = Mul(inva, d >> 24) + a;
    uint32_t dr = Mul(inva, d >> 16 & 0xff) + r;
    uint32_t dg = Mul(inva, d >> 8 & 0xff) + g;
    uint32_t db = Mul(inva, d & 0xff) + b;
    *p = da << 24 | dr << 16 | dg << 8 | db;
  }
}

}  // namespace rd
