#include "engine/render/triangulate.h"

#include <cmath>

namespace rd {

float SignedArea2(std::span<const Vec2> points) {
  float sum = 0;
  for (size_t i = 0, n = points.size(); i < n; ++i) sum += Cross(points[i], points[(i + 1) % n]);
  return sum;
}

namespace {

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Points on an edge count as inside so that touching vertices block an ear.
  return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

bool IsEar(std::span<const Vec2> pts, const std::vector<int>& ring, size_t i) {
  size_t n = ring.size();
  Vec2 a = pts[ring[(i + n - 1) % n]], b = pts[ring[i]], c = pts[ring[(i + 1) % n]];
  if (Cross(b - a, c - b) <= 0) return false;  // reflex or flat corner
  for (size_t j = 0; j < n; ++j) {
    if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
    Vec2 p = pts[ring[j]];
    if (p == a || p == b || p == c) continue;
    if (InTriangle(p, a, b, c)) return false;
  }
  return true;
}

}  // namespace

std::vector<int> Triangulate(std::span<const Vec2> points) {
  std::vector<int> out;
  size_t n = points.size();
  if (n < 3 || std::fabs(SignedArea2(points)) < 1e-9f) return out;
  std::vector<int> ring(n);
  bool ccw = SignedArea2(points) > 0;
  for (size_t i = 0; i < n; ++i) ring[i] = ccw ? int(i) : int(n - 1 - i);
  out.reserve((n - 2) * 3);
  size_t i = 0, sinceEar = 0;
  while (ring.size() > 3) {
    size_t m = ring.size();
    // A full lap without an ear means the outline crosses itself: cut the corner anyway.
    if (IsEar(points, ring, i % m) || sinceEar > m) {
      size_t k = i % m;
      out.insert(out.end(), {ring[(k + m - 1) % m], ring[k], ring[(k + 1) % m]});
      ring.erase(ring.begin() + long(k));
      sinceEar = 0;
    } else {
      ++i;
      ++sinceEar;
    }
  }
  out.insert(out.end(), {ring[0], ring[1], ring[2]});
  return out;
}

}  // namespace rd
