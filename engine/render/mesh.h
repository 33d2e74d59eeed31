#pragma once
// Triangles in screen pixels waiting for one SDL_RenderGeometry call, and the builders that add
// the pieces of vector shapes to it (fans, soft edge fringes, thick round-capped strokes).
#include <span>
#include <vector>

#include <SDL.h>

#include "engine/core/math.h"

namespace rd {

struct Mesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;

  int Add(Vec2 p, SDL_Color c, Vec2 uv = {}) {
    vertices.push_back({{p.x, p.y}, c, {uv.x, uv.y}});
    return int(vertices.size()) - 1;
  }
  void Triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
  // Another mesh's triangles, moved by offset.
  void Append(std::span<const SDL_Vertex> v, std::span<const int> idx, Vec2 offset = {}) {
    int base = int(vertices.size());
    for (SDL_Vertex p : v) {
      p.position.x += offset.x;
      p.position.y += offset.y;
      vertices.push_back(p);
    }
    for (int i : idx) indices.push_back(base + i);
  }
  void Clear() { vertices.clear(); indices.clear(); }
  bool empty() const { return indices.empty(); }
};

// Colour lists hold one colour for all points or one per point.
inline SDL_Color ColorAt(std::span<const SDL_Color> colors, size_t i) {
  return colors.size() == 1 ? colors[0] : colors[i];
}
inline SDL_Color Transparent(SDL_Color c) { return {c.r, c.g, c.b, 0}; }

// A convex outline as a fan from its first point.
void AddFan(Mesh& mesh, std::span<const Vec2> points, std::span<const SDL_Color> colors);
// Any outline with triangles from Triangulate().
void AddTriangles(Mesh& mesh, std::span<const Vec2> points, std::span<const SDL_Color> colors,
                  std::span<const int> triangles);
// A strip fading to transparent just outside a closed outline, which hides the stair-steps of
// the hard edge.
void AddFringe(Mesh& mesh, std::span<const Vec2> points, std::span<const SDL_Color> colors,
               float width);

struct StrokeOptions {
  float width = 1;
  bool closed = false;
  bool antialias = true;
  int segmentsPerTurn = 32;  // detail of caps and round joins
};
// A thick line through the points with round caps and round joins.
void AddStroke(Mesh& mesh, std::span<const Vec2> points, std::span<const SDL_Color> colors,
               const StrokeOptions& options);

}  // namespace rd
