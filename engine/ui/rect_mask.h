#pragma once
// Clips what its object and children draw to the object's rectangle, grown by padding reference
// pixels on each side: a picture whose art reaches past its box stays inside its tile.
#include "engine/core/component.h"
#include "engine/core/field_reader.h"

namespace rd {

class RectMask : public Component {
 public:
  static void Fields(RectMask& m, FieldReader& f) { f.Float("padding", &m.padding, 0, 1000); }

  float padding = 0;
};

}  // namespace rd
