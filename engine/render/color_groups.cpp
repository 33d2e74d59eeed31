#include "engine/render/color_groups.h"

#include <algorithm>

namespace rd {

namespace {

uint64_t KeyOf(SDL_Color c, bool blend) {
  return uint64_t(c.r) | uint64_t(c.g) << 8 | uint64_t(c.b) << 16 | uint64_t(c.a) << 24 |
         uint64_t(blend) << 32;
}

bool Same(const ColorGroup& g, SDL_Color c, bool blend) {
  return g.blend == blend && g.color.r == c.r && g.color.g == c.g && g.color.b == c.b &&
         g.color.a == c.a;
}

}  // namespace

void ColorGroups::Begin() {
  used_ = 0;
  last_ = 0;
  index_.clear();
}

ColorGroup& ColorGroups::Find(SDL_Color color, bool blend) {
  // Neighbouring pieces mostly share a colour: try the last group before the index.
  if (last_ < used_ && Same(groups_[last_], color, blend)) return groups_[last_];
  auto [it, added] = index_.try_emplace(KeyOf(color, blend), used_);
  if (added) {
    if (used_ == groups_.size()) groups_.emplace_back();
    ColorGroup& g = groups_[used_++];
    g.color = color;
    g.blend = blend;
    g.rects.clear();
  }
  last_ = it->second;
  return groups_[last_];
}

void ColorGroups::Add(SDL_Color color, bool blend, SDL_Rect rect) {
  AddJoined(Find(color, blend).rects, rect);
}

void AddJoined(std::vector<SDL_Rect>& rects, SDL_Rect row) {
  if (!rects.empty()) {
    SDL_Rect& last = rects.back();
    if (last.h == 1 && last.y == row.y && last.x + last.w == row.x) {
      last.w += row.w;
      return;
    }
  }
  // A row holds a few runs, so the one above this run is among the last few added.
  constexpr size_t kLookBack = 4;
  size_t n = rects.size();
  for (size_t k = 1; k <= std::min(n, kLookBack); ++k) {
    SDL_Rect& above = rects[n - k];
    if (above.x == row.x && above.w == row.w && above.y + above.h == row.y) {
      ++above.h;
      return;
    }
  }
  rects.push_back(row);
}

}  // namespace rd
