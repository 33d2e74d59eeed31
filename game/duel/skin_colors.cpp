/*
 * Looks up a fighter colour by an index that wraps round the table in both directions.
 */
#include "game/duel/skin_colors.h"

namespace game {

rd::Color SkinColor(int index) {
  int n = static_cast<int>(kSkinColors.size());
  // In C++ the remainder of a negative number is not positive, hence the added n: with 15 colours,
  // -1 becomes 14.
  return kSkinColors[((index % n) + n) % n];
}

}  // namespace game
