#pragma once
// One solid piece of an arena: a box, convex polygon or circle in its object's frame. On waking it
// gives its object the matching collider (with the style's friction and bounce) and it draws
// itself in the style's colours, so an arena file only says where the pieces are.
//
// Tag and layer are the object's: ground is "sol" on the Ground layer (10), other terrain on Terrain (16), bouncy
// surfaces "rebond", walls "mur".
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/drawable.h"
#include "engine/render/still_drawing_cache.h"

namespace rd {
class FieldReader;
}

namespace game {

struct TerrainStyle;

class TerrainPiece final : public rd::Drawable {
 public:
  enum class Shape { kBox, kPolygon, kCircle };
  Shape shape = Shape::kBox;
  rd::Vec2 size{1, 1};            // box
  std::vector<rd::Vec2> points;   // polygon, 3 to 8 convex corners
  float radius = 0.5f;            // circle
  std::string style = "ground";
  float friction = -1;            // < 0: the style's

  // Reads the designer fields; checks the shape so a bad arena is a load error, not an abort.
  static void Fields(TerrainPiece& piece, rd::FieldReader& fields);

  void Awake() override;
  void Draw(rd::Painter& painter, const rd::DrawContext& context) override;

  // The outline of the shape in the object's frame (a circle as a polygon of many corners).
  std::vector<rd::Vec2> Outline() const;

 private:
  void AddCollider(const TerrainStyle* look);
  // What the drawing depends on besides where it is and its colour.
  uint64_t LookKey() const;
  void DrawShapes(rd::Painter& painter) const;
  void DrawPattern(rd::Painter& painter, const TerrainStyle& look) const;
  void DrawCap(rd::Painter& painter, const TerrainStyle& look) const;

  // Terrain mostly stands still, and so does the camera for long stretches: its many shapes
  // (outline, pattern, cap) are worked out once for as long as they hold.
  rd::StillDrawingCache cache_;
};

}  // namespace game
