#pragma once
// Pixel rectangles gathered by colour and blend mode, so a fill whose pieces never overlap can
// send each colour in one call however its pieces were found. Storage is kept between fills.
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include <SDL.h>

namespace rd {

// Adds a one-row rectangle, joined to a recent one it continues: right beside it on the same
// row, or right below it with the same columns. Fewer, larger rectangles fill much faster.
void AddJoined(std::vector<SDL_Rect>& rects, SDL_Rect row);

struct ColorGroup {
  SDL_Color color;
  bool blend;
  std::vector<SDL_Rect> rects;
};

class ColorGroups {
 public:
  // Forgets the groups of the last fill.
  void Begin();
  void Add(SDL_Color color, bool blend, SDL_Rect rect);
  std::span<ColorGroup> groups() { return {groups_.data(), used_}; }

 private:
  ColorGroup& Find(SDL_Color color, bool blend);

  std::vector<ColorGroup> groups_;
  size_t used_ = 0;
  size_t last_ = 0;
  std::unordered_map<uint64_t, size_t> index_;
};

}  // namespace rd
