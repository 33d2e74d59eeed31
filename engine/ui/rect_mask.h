#pragma once
// Clips what its object and children draw to the object's rectangle, grown by padding reference
// pixels on each side: a picture whose art reaches past its box stays inside its tile.
#include "engine/core/component.h"

namespace rd {

class RectMask : public Component {
 public:
  float padding = 0;
};

}  // namespace rd
