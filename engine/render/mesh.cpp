#include "engine/render/mesh.h"

#include <cmath>

#include "engine/render/triangulate.h"

namespace rd {

namespace {

constexpr float kFringe = 1.f;  // pixels of soft edge

Vec2 LeftNormal(Vec2 d) { return {-d.y, d.x}; }

// A pie slice around center from offset v0 to offset v1 (same length), turning by sweep
// radians. The end points are v0 and v1 exactly, so the slice meets the quads beside it.
void AddRound(Mesh& mesh, Vec2 center, Vec2 v0, Vec2 v1, float sweep, SDL_Color color,
              const StrokeOptions& o) {
  float radius = v0.Length();
  if (radius <= 0) return;
  int steps = std::max(1, int(std::ceil(std::fabs(sweep) / (2 * kPi) * float(o.segmentsPerTurn))));
  float rim = (radius + kFringe) / radius;
  int hub = mesh.Add(center, color);
  int prevIn = -1, prevOut = -1;
  for (int i = 0; i <= steps; ++i) {
    Vec2 v = i == 0 ? v0 : i == steps ? v1 : Rotate(v0, sweep * float(i) / float(steps));
    int in = mesh.Add(center + v, color);
    int out = o.antialias ? mesh.Add(center + v * rim, Transparent(color)) : -1;
    if (i > 0) {
      mesh.Triangle(hub, prevIn, in);
      if (o.antialias) {
        mesh.Triangle(prevIn, in, out);
        mesh.Triangle(prevIn, out, prevOut);
      }
    }
    prevIn = in;
    prevOut = out;
  }
}

// The edge vertices of a stroke at one point: where the segment arriving ends and where the
// one leaving starts. Gentle bends share one mitred pair, which keeps curves watertight.
struct StrokeEnds {
  int leftIn, rightIn, leftOut, rightOut;              // body edge
  int rimLeftIn, rimRightIn, rimLeftOut, rimRightOut;  // fringe edge (-1 without antialiasing)
};

constexpr float kSharpBendCos = 0.87f;  // bends beyond ~30 degrees get a round join

struct EdgePair {
  int left, right, rimLeft, rimRight;
};

EdgePair AddEdgePair(Mesh& mesh, Vec2 p, Vec2 offset, float half, SDL_Color c,
                     const StrokeOptions& o) {
  EdgePair e{mesh.Add(p + offset, c), mesh.Add(p - offset, c), -1, -1};
  if (o.antialias) {
    Vec2 rim = offset * ((half + kFringe) / half);
    e.rimLeft = mesh.Add(p + rim, Transparent(c));
    e.rimRight = mesh.Add(p - rim, Transparent(c));
  }
  return e;
}

void AddQuad(Mesh& mesh, int a0, int b0, int b1, int a1) {
  if (a0 < 0 || b0 < 0 || a1 < 0 || b1 < 0) return;
  mesh.Triangle(a0, b0, b1);
  mesh.Triangle(a0, b1, a1);
}

}  // namespace

void AddFan(Mesh& mesh, std::span<const Vec2> points, std::span<const SDL_Color> colors) {
  if (points.size() < 3) return;
  int base = int(mesh.vertices.size());
  for (size_t i = 0; i < points.size(); ++i) mesh.Add(points[i], ColorAt(colors, i));
  for (int i = 1; i + 1 < int(points.size()); ++i) mesh.Triangle(base, base + i, base + i + 1);
}

void AddTriangles(Mesh& mesh, std::span<const Vec2> points, std::span<const SDL_Color> colors,
                  std::span<const int> triangles) {
  int base = int(mesh.vertices.size());
  for (size_t i = 0; i < points.size(); ++i) mesh.Add(points[i], ColorAt(colors, i));
  for (int t : triangles) mesh.indices.push_back(base + t);
}

void AddFringe(Mesh& mesh, std::span<const Vec2> points, std::span<const SDL_Color> colors,
               float width) {
  size_t n = points.size();
  if (n < 3) return;
  float outward = SignedArea2(points) > 0 ? -1.f : 1.f;
  int base = int(mesh.vertices.size());
  for (size_t i = 0; i < n; ++i) {
    Vec2 p = points[i], prev = points[(i + n - 1) % n], next = points[(i + 1) % n];
    Vec2 n0 = LeftNormal((p - prev).Normalized()) * outward;
    Vec2 n1 = LeftNormal((next - p).Normalized()) * outward;
    Vec2 dir = (n0 + n1).Normalized();
    // Stretch at corners so the rim keeps its width, but not without bound at sharp spikes.
    float miter = Clamp(1.f / std::max(Dot(dir, n1), 1e-3f), 1.f, 2.f);
    SDL_Color c = ColorAt(colors, i);
    mesh.Add(p, c);
    mesh.Add(p + dir * (width * miter), Transparent(c));
  }
  for (int i = 0; i < int(n); ++i) {
    int j = (i + 1) % int(n);
    int in0 = base + 2 * i, out0 = in0 + 1, in1 = base + 2 * j, out1 = in1 + 1;
    mesh.Triangle(in0, in1, out1);
    mesh.Triangle(in0, out1, out0);
  }
}

void AddStroke(Mesh& mesh, std::span<const Vec2> points, std::span<const SDL_Color> colors,
               const StrokeOptions& o) {
  float half = o.width * 0.5f;
  // Hairlines draw one pixel wide and fade instead of vanishing.
  float fade = o.width < 1.f ? std::max(o.width, 0.f) : 1.f;
  if (o.width < 1.f) half = 0.5f;
  // Drop repeated points: they have no direction.
  std::vector<Vec2> pts;
  std::vector<SDL_Color> cols;
  for (size_t i = 0; i < points.size(); ++i) {
    if (!pts.empty() && (points[i] - pts.back()).LengthSquared() < 1e-6f) continue;
    SDL_Color c = ColorAt(colors, i);
    c.a = Uint8(float(c.a) * fade);
    pts.push_back(points[i]);
    cols.push_back(c);
  }
  if (o.closed && pts.size() > 2 && (pts.front() - pts.back()).LengthSquared() < 1e-6f) {
    pts.pop_back();
    cols.pop_back();
  }
  if (pts.empty()) return;
  size_t n = pts.size();
  if (n == 1) {
    Vec2 v{half, 0};
    AddRound(mesh, pts[0], v, v, 2 * kPi, cols[0], o);
    return;
  }
  bool closed = o.closed && n > 2;
  size_t segments = closed ? n : n - 1;
  auto normalOf = [&](size_t s) { return LeftNormal((pts[(s + 1) % n] - pts[s]).Normalized()); };

  std::vector<StrokeEnds> ends(n);
  for (size_t i = 0; i < n; ++i) {
    bool first = !closed && i == 0, last = !closed && i == n - 1;
    Vec2 nIn = first ? normalOf(0) : normalOf((i + n - 1) % n);
    Vec2 nOut = last ? normalOf(n - 2) : normalOf(i);
    if (first || last || Dot(nIn, nOut) >= kSharpBendCos) {
      Vec2 miter = (nIn + nOut).Normalized();
      float stretch = 1.f / std::max(Dot(miter, nOut), 0.5f);
      EdgePair e = AddEdgePair(mesh, pts[i], miter * (half * stretch), half, cols[i], o);
      ends[i] = {e.left, e.right, e.left, e.right, e.rimLeft, e.rimRight, e.rimLeft, e.rimRight};
      continue;
    }
    EdgePair in = AddEdgePair(mesh, pts[i], nIn * half, half, cols[i], o);
    EdgePair out = AddEdgePair(mesh, pts[i], nOut * half, half, cols[i], o);
    ends[i] = {in.left, in.right, out.left, out.right, in.rimLeft, in.rimRight, out.rimLeft, out.rimRight};
    // Round join on the outside of the bend.
    float side = Cross(nIn, nOut) > 0 ? -1.f : 1.f;
    float sweep = std::atan2(Cross(nIn, nOut), Dot(nIn, nOut));
    AddRound(mesh, pts[i], nIn * (half * side), nOut * (half * side), sweep, cols[i], o);
  }
  for (size_t s = 0; s < segments; ++s) {
    const StrokeEnds& a = ends[s];
    const StrokeEnds& b = ends[(s + 1) % n];
    AddQuad(mesh, a.leftOut, b.leftIn, b.rightIn, a.rightOut);
    AddQuad(mesh, a.rimLeftOut, b.rimLeftIn, b.leftIn, a.leftOut);
    AddQuad(mesh, a.rightOut, b.rightIn, b.rimRightIn, a.rimRightOut);
  }
  if (closed) return;
  Vec2 n0 = normalOf(0) * half, n1 = normalOf(n - 2) * half;
  AddRound(mesh, pts[0], n0, -n0, kPi, cols[0], o);
  AddRound(mesh, pts[n - 1], n1, -n1, -kPi, cols[n - 1], o);
}

}  // namespace rd
