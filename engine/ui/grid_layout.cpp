/*
 * Works out how many tiles fit across this object's rectangle, places each active child that has a
 * RectTransform, and then resizes the object to the rows used. Arrange asks ColumnCount first,
 * since every tile position and the final height depend on it. Skipped children take no cell, so
 * the tiles close up without gaps.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace rd {

int GridLayout::ColumnCount() const {
  if (columns > 0) return columns;
  auto* rt = gameObject().GetComponent<RectTransform>();
  float width = rt ? rt->rect().w - 2 * padding.x : 0;
  // N tiles need only N - 1 gaps, so one spacing is added to the width before dividing. With 600
  // inside the padding, 200 cells and 20 spacing, 620 / 220 gives 2.
  int fit = static_cast<int>(std::floor((width + spacing.x) / std::max(1.f, cellSize.x + spacing.x)));
  return std::max(1, fit);
}

void GridLayout::Arrange() {
  auto* self = gameObject().GetComponent<RectTransform>();
  if (!self) return;
  int cols = ColumnCount();
  int index = 0;
  for (GameObject* child : gameObject().children()) {
    auto* rt = child->GetComponent<RectTransform>();
    if (!rt || !child->activeSelf()) continue;
    int col = index % cols, row = index / cols;
    rt->SetFixed({0, 0}, {0, 0},
                 {padding.x + col * (cellSize.x + spacing.x), padding.y + row * (cellSize.y + spacing.y)}, cellSize);
    ++index;
  }
  // Rounds up, so 7 tiles in 3 columns take 3 rows; no tiles give 0 rows and a height of just the
  // padding.
  int rows = (index + cols - 1) / cols;
  float height = 2 * padding.y + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
  // The height follows the tiles whatever the vertical anchors are.
  float anchoredHeight = self->rect().h - self->sizeDelta.y;
  // rect().h is the anchors' span plus sizeDelta.y, so only the part the span does not cover goes
  // in here: 500 wanted over a span of 300 stores 200.
  self->sizeDelta.y = height - anchoredHeight;
}

void GridLayout::Fields(GridLayout& g, FieldReader& f) {
  f.Vec2("cellSize", &g.cellSize).Vec2("spacing", &g.spacing).Vec2("padding", &g.padding).Int("columns", &g.columns, 0, 100);
}

}  // namespace rd
