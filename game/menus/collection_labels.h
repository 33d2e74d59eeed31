#pragma once
// The texts of the collection screen's price labels and item names.
#include <string>
#include <vector>

namespace game {

// A video unlock's progress: "count/price".
inline std::string VideoProgressLabel(int countVideo, int priceVideo) {
  return std::to_string(countVideo) + "/" + std::to_string(priceVideo);
}

// Entry index of names, or "" outside the list.
inline std::string NameAt(const std::vector<std::string>& names, int index) {
  if (index < 0 || index >= static_cast<int>(names.size())) return "";
  return names[static_cast<size_t>(index)];
}

}  // namespace game
