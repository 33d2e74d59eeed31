/*
 * Cuts a recording to an outline in two ways, chosen by the kind of each piece. Pixel runs are
 * intersected with the spans scanned from the outline, while triangles are clipped against each
 * convex part and added again as fans. MaskRecording walks the pieces in their recorded order and
 * appends to the output as it goes, so what was drawn later still comes later.
 */
#include "engine/render/recording_mask.h"

#include <algorithm>

#include "engine/render/span_fill.h"
#include "engine/render/triangulate.h"

namespace rd {

namespace {

ClippedVertex FromSdl(const SDL_Vertex& v) {
  return {{v.position.x, v.position.y}, float(v.color.r), float(v.color.g), float(v.color.b), float(v.color.a)};
}

ClippedVertex Between(const ClippedVertex& p, const ClippedVertex& q, float t) {
  return {Lerp(p.at, q.at, t), p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
          p.a + (q.a - p.a) * t};
}

// Adding a half makes the cast round instead of cut off: 127.6 becomes 128, and 255 stays 255.
Uint8 ToByte(float v) { return Uint8(std::clamp(v, 0.f, 255.f) + 0.5f); }

// Keeps of each run the pixels that also lie in spans (sorted by row, then x).
void KeepInside(const RunRecording& in, size_t from, size_t to, std::span<const Span> spans,
                RunRecording* out) {
  for (size_t i = from; i < to; ++i) {
    const PixelRun& r = in.runs[i];
    // The search needs the spans sorted by row. An outline can cross a row more than once, so one
    // run may be kept in several parts: a run from 2 to 10 over spans 0 to 4 and 7 to 12 leaves 2
    // to 4 and 7 to 10.
    auto row = std::lower_bound(spans.begin(), spans.end(), r.y, [](const Span& s, int y) { return s.y < y; });
    for (; row != spans.end() && row->y == r.y; ++row) {
      int x0 = std::max(r.x0, row->x0), x1 = std::min(r.x1, row->x1);
      if (x1 > x0) out->runs.push_back({r.y, x0, x1, r.color, r.blend});
    }
  }
  out->EndFill();
}

void ClipMesh(const Mesh& in, std::span<const std::vector<Vec2>> pieces, RunRecording* out) {
  Mesh& mesh = out->MeshToAddTo();
  for (size_t t = 0; t + 2 < in.indices.size(); t += 3) {
    const SDL_Vertex tri[3] = {in.vertices[size_t(in.indices[t])], in.vertices[size_t(in.indices[t + 1])],
                               in.vertices[size_t(in.indices[t + 2])]};
    for (const std::vector<Vec2>& piece : pieces) {
      std::vector<ClippedVertex> fan = ClipTriangle(tri, piece);
      if (fan.size() < 3) continue;
      // The mesh may already hold vertices, so the fan's indices count from its present size.
      int base = int(mesh.vertices.size());
      for (const ClippedVertex& v : fan)
        mesh.Add(v.at, SDL_Color{ToByte(v.r), ToByte(v.g), ToByte(v.b), ToByte(v.a)});
      // A fan of n points gives n - 2 triangles, all sharing its first point: five points give
      // three.
      for (int k = 1; k + 1 < int(fan.size()); ++k) mesh.Triangle(base, base + k, base + k + 1);
    }
  }
}

}  // namespace

std::vector<ClippedVertex> ClipTriangle(const SDL_Vertex (&triangle)[3], std::span<const Vec2> convex) {
  std::vector<ClippedVertex> poly{FromSdl(triangle[0]), FromSdl(triangle[1]), FromSdl(triangle[2])};
  // Each side of the outline in turn cuts away what lies outside it.
  float winding = SignedArea2(convex) >= 0 ? 1.f : -1.f;
  size_t n = convex.size();
  for (size_t e = 0; e < n && !poly.empty(); ++e) {
    Vec2 a = convex[e], b = convex[(e + 1) % n];
    auto inside = [&](Vec2 p) { return Cross(b - a, p - a) * winding >= 0; };
    std::vector<ClippedVertex> kept;
    for (size_t i = 0; i < poly.size(); ++i) {
      const ClippedVertex& p = poly[i];
      const ClippedVertex& q = poly[(i + 1) % poly.size()];
      float dp = Cross(b - a, p.at - a) * winding, dq = Cross(b - a, q.at - a) * winding;
      if (inside(p.at)) kept.push_back(p);
      // The signs differ here, so the divisor cannot be 0. With dp = 3 and dq = -1 the crossing
      // lies at t = 0.75 from p to q.
      if ((dp >= 0) != (dq >= 0)) kept.push_back(Between(p, q, dp / (dp - dq)));
    }
    poly.swap(kept);
  }
  return poly;
}

void MaskRecording(const RunRecording& in, std::span<const Vec2> outline,
                   std::span<const std::vector<Vec2>> pieces, RunRecording* out) {
  // The output is emptied before the input is read, so the two must be different recordings.
  out->Clear();
  out->bounds = in.bounds;
  out->complete = in.complete;
  std::vector<Span> spans;
  ScanPolygon(outline, in.bounds, &spans);
  size_t runsFrom = 0;
  for (const RunRecording::Piece& piece : in.pieces) {
    // For a mesh, end is an index into meshes; for runs it is one past the piece's last run. That
    // is why only run pieces move runsFrom: ends of 4 and 9 cover runs 0 to 3 and 4 to 8.
    if (piece.mesh) {
      ClipMesh(in.meshes[piece.end], pieces, out);
      continue;
    }
    KeepInside(in, runsFrom, piece.end, spans, out);
    runsFrom = piece.end;
  }
}

}  // namespace rd
