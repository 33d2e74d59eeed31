#include "engine/render/mesh.h"

#include <cmath>

#include "engine/render/triangulate.h"

namespace rd {

namespace {

constexpr float kFringe = 1.f;  // pixels of soft edge

Vec2 LeftNormal(Vec2 d) { return {-d.y, d.x}; }
Vec2 FromAngle(float a) { return {std::cos(a), std::sin(a)}; }
float AngleOf(Vec2 v) { return std::atan2(v.y, v.x); }

// A pie slice of a circle from angle a0 to a1, with a soft rim when antialiased.
void AddRound(Mesh& mesh, Vec2 center, float radius, float a0, float a1, SDL_Color color,
              const StrokeOptions& o) {
  int steps = std::max(1, int(std::ceil(std::fabs(a1 - a0) / (2 * kPi) * o.segmentsPerTurn)));
  int hub = mesh.Add(center, color);
  int prevIn = -1, prevOut = -1;
  for (int i = 0; i <= steps; ++i) {
    Vec2 dir = FromAngle(a0 + (a1 - a0) * float(i) / float(steps));
    int in = mesh.Add(center + dir * radius, color);
    int out = o.antialias ? mesh.Add(center + dir * (radius + kFringe), Transparent(color)) : -1;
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

// One straight piece of a stroke: a quad with optional soft long sides.
void AddSegment(Mesh& mesh, Vec2 a, Vec2 b, SDL_Color ca, SDL_Color cb, float half,
                const StrokeOptions& o) {
  Vec2 n = LeftNormal((b - a).Normalized());
  int a0 = mesh.Add(a + n * half, ca), b0 = mesh.Add(b + n * half, cb);
  int b1 = mesh.Add(b - n * half, cb), a1 = mesh.Add(a - n * half, ca);
  mesh.Triangle(a0, b0, b1);
  mesh.Triangle(a0, b1, a1);
  if (!o.antialias) return;
  for (float side : {1.f, -1.f}) {
    Vec2 edge = n * (side * half), rim = n * (side * (half + kFringe));
    int ea = mesh.Add(a + edge, ca), eb = mesh.Add(b + edge, cb);
    int ra = mesh.Add(a + rim, Transparent(ca)), rb = mesh.Add(b + rim, Transparent(cb));
    mesh.Triangle(ea, eb, rb);
    mesh.Triangle(ea, rb, ra);
  }
}

// Fills the wedge on the outer side of a bend between directions d0 and d1.
void AddJoin(Mesh& mesh, Vec2 p, Vec2 d0, Vec2 d1, SDL_Color c, float half,
             const StrokeOptions& o) {
  float turn = Cross(d0, d1);
  if (std::fabs(turn) < 1e-6f && Dot(d0, d1) > 0) return;
  float side = turn > 0 ? -1.f : 1.f;  // the outside of the bend
  float a0 = AngleOf(LeftNormal(d0) * side), a1 = AngleOf(LeftNormal(d1) * side);
  float sweep = std::remainder(a1 - a0, 2 * kPi);
  AddRound(mesh, p, half, a0, a0 + sweep, c, o);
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
               const StrokeOptions& options) {
  StrokeOptions o = options;
  float half = o.width * 0.5f;
  // Hairlines draw one pixel wide and fade instead of vanishing.
  std::vector<SDL_Color> faded;
  if (o.width < 1.f) {
    for (size_t i = 0; i < colors.size(); ++i) {
      SDL_Color c = colors[i];
      c.a = Uint8(float(c.a) * std::max(o.width, 0.f));
      faded.push_back(c);
    }
    colors = faded;
    half = 0.5f;
  }
  // Drop repeated points: they have no direction.
  std::vector<Vec2> pts;
  std::vector<SDL_Color> cols;
  for (size_t i = 0; i < points.size(); ++i) {
    if (!pts.empty() && (points[i] - pts.back()).LengthSquared() < 1e-6f) continue;
    pts.push_back(points[i]);
    cols.push_back(ColorAt(colors, i));
  }
  if (o.closed && pts.size() > 2 && (pts.front() - pts.back()).LengthSquared() < 1e-6f) {
    pts.pop_back();
    cols.pop_back();
  }
  if (pts.empty()) return;
  if (pts.size() == 1) {
    AddRound(mesh, pts[0], half, 0, 2 * kPi, cols[0], o);
    return;
  }
  size_t n = pts.size();
  size_t segments = o.closed ? n : n - 1;
  auto dirAt = [&](size_t s) { return (pts[(s + 1) % n] - pts[s]).Normalized(); };
  for (size_t s = 0; s < segments; ++s)
    AddSegment(mesh, pts[s], pts[(s + 1) % n], cols[s], cols[(s + 1) % n], half, o);
  for (size_t i = o.closed ? 0 : 1; i < (o.closed ? n : n - 1); ++i)
    AddJoin(mesh, pts[i], dirAt((i + n - 1) % n), dirAt(i), cols[i], half, o);
  if (o.closed) return;
  float start = AngleOf(LeftNormal(dirAt(0)));
  float end = AngleOf(LeftNormal(dirAt(n - 2)));
  AddRound(mesh, pts[0], half, start, start + kPi, cols[0], o);
  AddRound(mesh, pts[n - 1], half, end, end - kPi, cols[n - 1], o);
}

}  // namespace rd
