#pragma once
// Text set into lines: pieces of rendered text placed in pixels from the block's top-left.
#include <vector>

#include <SDL.h>

#include "engine/core/math.h"

namespace rd {

struct TextPiece {
  SDL_Texture* texture = nullptr;  // owned by the text cache; white glyphs, tinted when drawn
  Vec2 position;
  Vec2 size;
  Color color;
};

struct TextLayout {
  std::vector<TextPiece> pieces;
  Vec2 size;                       // the whole block
  std::vector<float> lineWidths;   // for alignment, one per line
  std::vector<int> lineOfPiece;    // which line each piece sits on
};

}  // namespace rd
