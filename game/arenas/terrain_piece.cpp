/*
 * Builds one piece of arena ground from its fields: a collider for the physics and a drawing for
 * the screen, both from the same shape and named terrain style. Fields checks the values as they
 * are read, Awake adds the collider, and Draw paints through a cache that is keyed by LookKey.
 * DrawShapes lays down fill, pattern, cap and outline, with Outline giving the shape in the
 * object's own coordinates.
 */
#include "game/arenas/terrain_piece.h"

#include <algorithm>
#include <cmath>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/shape_desc.h"
#include "engine/render/painter.h"
#include "game/arenas/terrain_style.h"

namespace game {

namespace {

constexpr float kPi = 3.14159265f;

struct Bounds {
  float minX, minY, maxX, maxY;
};

Bounds BoundsOf(const std::vector<rd::Vec2>& pts) {
  // Starts inside out so that the first point sets all four sides; an empty list would leave it
  // that way.
  Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
  for (auto p : pts) {
    b.minX = std::min(b.minX, p.x);
    b.maxX = std::max(b.maxX, p.x);
    b.minY = std::min(b.minY, p.y);
    b.maxY = std::max(b.maxY, p.y);
  }
  return b;
}

// The part of a horizontal band [y0, y1] inside a convex polygon, as a polygon (empty if none).
std::vector<rd::Vec2> ClipToBand(const std::vector<rd::Vec2>& poly, float y0, float y1) {
  // Walks the edges, the last one joining back to the first point, and keeps the corners on the
  // wanted side plus the point where an edge crosses the line.
  auto clip = [](const std::vector<rd::Vec2>& in, float y, bool keepAbove) {
    std::vector<rd::Vec2> out;
    for (size_t i = 0; i < in.size(); ++i) {
      rd::Vec2 a = in[i], b = in[(i + 1) % in.size()];
      bool ina = keepAbove ? a.y >= y : a.y <= y;
      bool inb = keepAbove ? b.y >= y : b.y <= y;
      if (ina) out.push_back(a);
      if (ina != inb) {
        // The ends lie on different sides of the line, so their heights differ and the division
        // cannot be by zero. From y 0 to y 4 with the line at 1, t is 0.25.
        float t = (y - a.y) / (b.y - a.y);
        out.push_back({a.x + (b.x - a.x) * t, y});
      }
    }
    return out;
  };
  auto band = clip(clip(poly, y0, true), y1, false);
  // Fewer than three points enclose no area, as when the band only touches a corner.
  return band.size() >= 3 ? band : std::vector<rd::Vec2>{};
}

}  // namespace

void TerrainPiece::Fields(TerrainPiece& piece, rd::FieldReader& fields) {
  fields.Enum("shape", &piece.shape, {{"box", Shape::kBox}, {"polygon", Shape::kPolygon}, {"circle", Shape::kCircle}});
  fields.Vec2("size", &piece.size).Vec2List("points", &piece.points).Float("radius", &piece.radius, 0.05f, 1000);
  // A friction below 0 means "take it from the style", which is why the range reaches down to -1.
  fields.String("style", &piece.style).Float("friction", &piece.friction, -1, 2);
  fields.Int("sortingOrder", &piece.orderInLayer);
  if (piece.shape == Shape::kBox && (piece.size.x < 0.05f || piece.size.y < 0.05f))
    fields.Error("size", "a box needs both sides of at least 0.05");
  if (piece.shape == Shape::kPolygon) {
    std::string problem = rd::CheckPolygon(piece.points);
    if (!problem.empty()) fields.Error("points", problem);
  }
  // The name can only be checked once styles are loaded; with none loaded, any name passes.
  if (!TerrainStyles::Global().names().empty() && !TerrainStyles::Global().Find(piece.style))
    fields.Error("style", "no terrain style \"" + piece.style + "\"");
}

void TerrainPiece::Awake() {
  const TerrainStyle* look = TerrainStyles::Global().Find(style);
  AddCollider(look);
}

void TerrainPiece::AddCollider(const TerrainStyle* look) {
  rd::Collider* collider = nullptr;
  switch (shape) {
    case Shape::kBox: {
      auto* box = gameObject().AddComponent<rd::BoxCollider>();
      box->SetSize(size);
      collider = box;
      break;
    }
    case Shape::kPolygon: {
      auto* polygon = gameObject().AddComponent<rd::PolygonCollider>();
      polygon->SetPoints(points);
      collider = polygon;
      break;
    }
    case Shape::kCircle: {
      auto* circle = gameObject().AddComponent<rd::CircleCollider>();
      circle->SetRadius(radius);
      collider = circle;
      break;
    }
  }
  // The piece's own value wins, then the style's, then 0.6. A friction of 0 counts as set and
  // gives a frictionless surface.
  float f = friction >= 0 ? friction : (look ? look->friction : 0.6f);
  collider->SetFriction(f);
  if (look) collider->SetBounciness(look->bounciness);
}

std::vector<rd::Vec2> TerrainPiece::Outline() const {
  switch (shape) {
    case Shape::kBox: {
      float hx = size.x / 2, hy = size.y / 2;
      return {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    }
    case Shape::kPolygon:
      return points;
    case Shape::kCircle: {
      std::vector<rd::Vec2> out;
      // The circle becomes 32 points, used for the bounds and the outline stroke; its fill and
      // collider use the true radius.
      for (int i = 0; i < 32; ++i) {
        float a = 2 * kPi * i / 32;
        out.push_back({radius * std::cos(a), radius * std::sin(a)});
      }
      return out;
    }
  }
  return {};
}

// Chains every field that DrawShapes depends on into one key. A new field that changes the picture
// must be mixed in too, or the cache could go on showing the old drawing. The style goes in by
// name, not by its colours.
uint64_t TerrainPiece::LookKey() const {
  using Cache = rd::StillDrawingCache;
  uint64_t key = Cache::MixKey(Cache::kFirstKey, &shape, sizeof shape);
  key = Cache::MixKey(key, &size, sizeof size);
  key = Cache::MixKey(key, &radius, sizeof radius);
  key = Cache::MixKey(key, points.data(), points.size() * sizeof(rd::Vec2));
  return Cache::MixKey(key, style.data(), style.size());
}

void TerrainPiece::Draw(rd::Painter& painter, const rd::DrawContext&) {
  // Placement and tint are applied outside the cached drawing, so moving or tinting a piece needs
  // no new key. They are popped in reverse order.
  painter.PushTransform(Placement());
  painter.PushTint(DrawColor());
  cache_.Draw(painter, LookKey(), [&] { DrawShapes(painter); });
  painter.PopTint();
  painter.PopTransform();
}

void TerrainPiece::DrawShapes(rd::Painter& painter) const {
  const TerrainStyle* found = TerrainStyles::Global().Find(style);
  // An unknown style falls back on a default-built one, so the piece is still drawn.
  TerrainStyle look = found ? *found : TerrainStyle{};
  std::vector<rd::Vec2> outline = Outline();
  Bounds b = BoundsOf(outline);
  rd::Fill fill = rd::Fill::Linear({0, b.maxY}, look.top, {0, b.minY}, look.bottom);
  if (shape == Shape::kCircle)
    painter.FillCircle({0, 0}, radius, fill);
  else
    painter.FillPolygon(outline, fill);
  DrawPattern(painter, look);
  DrawCap(painter, look);
  // Stroked last so that the fill, pattern and cap do not cover it.
  painter.StrokePolyline(outline, look.outlineWidth, look.outline, true);
}

// Top strip (grass, snow, a lit edge): the band of the shape just under its highest point.
void TerrainPiece::DrawCap(rd::Painter& painter, const TerrainStyle& look) const {
  if (look.cap.a <= 0 || shape == Shape::kCircle) return;
  auto outline = Outline();
  Bounds b = BoundsOf(outline);
  if (shape == Shape::kBox) {
    // Held to half the height, so a thin box keeps some body: at 0.4 high, a cap depth of 0.3
    // becomes 0.2.
    float depth = std::min(look.capDepth, size.y * 0.5f);
    painter.FillRect({b.minX, b.maxY - depth, size.x, depth}, rd::Fill::Solid(look.cap));
    return;
  }
  auto band = ClipToBand(outline, b.maxY - look.capDepth, b.maxY);
  if (!band.empty()) painter.FillPolygon(band, rd::Fill::Solid(look.cap));
}

// Surface detail on boxes, where it reads best: plank seams, brick courses, bouncy stripes, windows.
void TerrainPiece::DrawPattern(rd::Painter& painter, const TerrainStyle& look) const {
  if (shape != Shape::kBox || look.pattern == TerrainStyle::Pattern::kNone) return;
  float hx = size.x / 2, hy = size.y / 2;
  rd::Color c = look.patternColor;
  float w = 0.06f;
  switch (look.pattern) {
    case TerrainStyle::Pattern::kPlanks:
      // Seams stand 1.6 apart, and none falls within 0.2 of the right side, which avoids a sliver
      // of plank. A box 4 wide gets them at -0.4 and 1.2.
      for (float x = -hx + 1.6f; x < hx - 0.2f; x += 1.6f) {
        rd::Vec2 seam[] = {{x, -hy}, {x, hy}};
        painter.StrokePolyline(seam, w, c);
      }
      break;
    case TerrainStyle::Pattern::kBricks: {
      int row = 0;
      for (float y = -hy + 0.7f; y < hy - 0.1f; y += 0.7f, ++row) {
        rd::Vec2 course[] = {{-hx, y}, {hx, y}};
        painter.StrokePolyline(course, w, c);
        // Alternate rows start half a brick apart, so the joints do not line up.
        float start = -hx + (row % 2 ? 0.7f : 1.4f);
        for (float x = start; x < hx - 0.1f; x += 1.4f) {
          // Each joint hangs from its course line to the one below, clamped so that rounding
          // cannot take the first row under the box.
          rd::Vec2 joint[] = {{x, y - 0.7f < -hy ? -hy : y - 0.7f}, {x, y}};
          painter.StrokePolyline(joint, w, c);
        }
      }
      break;
    }
    case TerrainStyle::Pattern::kStripes:
      for (float x = -hx + 0.3f; x < hx - 0.3f; x += 1.2f) {
        // Each stripe leans 0.6 to the right. The 0.15 inset exceeds half the 0.22 stroke width,
        // which keeps the ends within the top and bottom.
        rd::Vec2 stripe[] = {{x, -hy + 0.15f}, {std::min(x + 0.6f, hx - 0.1f), hy - 0.15f}};
        painter.StrokePolyline(stripe, 0.22f, c);
      }
      break;
    case TerrainStyle::Pattern::kWindows:
      // Rows are counted down from the top, y being a window's upper edge. A box 4 high gets rows
      // at 0.6 and -0.9; the next, at -2.4, is past the limit.
      for (float y = hy - 1.4f; y > -hy + 0.5f; y -= 1.5f)
        for (float x = -hx + 0.8f; x < hx - 0.9f; x += 1.3f)
          painter.FillRect({x, y - 0.7f, 0.6f, 0.7f}, rd::Fill::Solid(c));
      break;
    case TerrainStyle::Pattern::kNone:
      break;
  }
}

}  // namespace game
