/*
 * Measures the box around the arena's ground from the outline points of its terrain pieces, taken
 * in world space. The result is a snapshot, so ground that moves later calls for a new
 * measurement.
 */
#include "game/duel/arena_bounds.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/arenas/terrain_piece.h"
#include "game/core/layer.h"

namespace game {

// There is no upper limit on y, so the point may rise above the highest ground.
rd::Vec2 ArenaBounds::Clamp(rd::Vec2 p) const {
  return {std::clamp(p.x, left, right), std::max(p.y, floor)};
}

std::optional<ArenaBounds> MeasureArena(rd::World& world) {
  std::optional<ArenaBounds> out;
  for (TerrainPiece* piece : world.FindObjectsOfType<TerrainPiece>()) {
    rd::GameObject& o = piece->gameObject();
    if (AsLayer(o.layer()) != Layer::Ground && AsLayer(o.layer()) != Layer::Terrain) continue;
    std::optional<float> pieceTop;
    for (rd::Vec2 local : piece->Outline()) {
      rd::Vec2 p = o.transform.TransformPoint(local);
      // Floor starts at the largest float so that the first piece's top replaces it.
      if (!out) out = ArenaBounds{p.x, p.x, p.y, std::numeric_limits<float>::max(), p.y};
      out->left = std::min(out->left, p.x);
      out->right = std::max(out->right, p.x);
      out->bottom = std::min(out->bottom, p.y);
      out->top = std::max(out->top, p.y);
      pieceTop = std::max(pieceTop.value_or(p.y), p.y);
    }
    // Floor is the lowest of the pieces' tops: tops at 3 and 1 give floor 1 and top 3. A piece
    // with an empty outline is passed over.
    if (pieceTop) out->floor = std::min(out->floor, *pieceTop);
  }
  return out;
}

}  // namespace game
