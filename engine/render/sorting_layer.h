#pragma once
// Named depth bands for world drawing, back to front. Data names them ("sortingLayer":
// "Background"); the numbers only fix their order.
#include <string_view>
#include <utility>

namespace rd {

constexpr int kSortingBackground = 0;
constexpr int kSortingDefault = 1;
constexpr int kSortingForeground = 2;
constexpr int kSortingEffects = 3;

inline constexpr std::pair<std::string_view, int> kSortingLayerNames[] = {
    {"Background", kSortingBackground},
    {"Default", kSortingDefault},
    {"Foreground", kSortingForeground},
    {"Effects", kSortingEffects},
};

}  // namespace rd
