#pragma once
// The texts of the collection screen's price labels (item names: game/core/display_names.h).
#include <string>

#include "game/core/display_names.h"

namespace game {

// A video unlock's progress: "count/price".
inline std::string VideoProgressLabel(int countVideo, int priceVideo) {
  return std::to_string(countVideo) + "/" + std::to_string(priceVideo);
}

}  // namespace game
