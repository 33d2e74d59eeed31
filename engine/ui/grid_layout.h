#pragma once
// Lays the active children out as tiles, row by row from the top left, and grows this object's
// height to hold them all (a shop page, a level picker inside a scroll view).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rd {

class FieldReader;

class GridLayout : public Component {
 public:
  static void Fields(GridLayout& g, FieldReader& f);

  Vec2 cellSize{200, 200};
  Vec2 spacing{20, 20};
  Vec2 padding{20, 20};  // around the tiles, left/right and top/bottom
  int columns = 0;       // 0: as many as the width holds (at least one)

  // The interface system calls this before input and drawing each frame.
  void Arrange();
  int ColumnCount() const;
};

}  // namespace rd
