#pragma once
// Reading back what was drawn: one pixel of a renderer or of a 32-bit surface as 0xRRGGBB, and
// whether two surfaces hold the same pixels.
#include <SDL.h>

#include <cstdint>
#include <cstring>

namespace rd::test_support {

// Draw calls still queued in a painter must be flushed first.
inline uint32_t RendererPixel(SDL_Renderer* renderer, int x, int y) {
  SDL_Rect r{x, y, 1, 1};
  uint32_t argb = 0;
  SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
  return argb & 0xffffff;
}

inline uint32_t SurfacePixel(const SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
  return reinterpret_cast<const uint32_t*>(row)[x] & 0xffffff;
}

// Row by row, so the padding at the end of a row (pitch beyond width) does not count.
inline bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
  if (a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const uint8_t*>(a->pixels) + y * a->pitch,
                    static_cast<const uint8_t*>(b->pixels) + y * b->pitch, size_t(a->w) * 4) != 0)
      return false;
  return true;
}

}  // namespace rd::test_support
