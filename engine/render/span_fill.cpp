#include "engine/render/span_fill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rd {

namespace {

// Rows cross a handful of edges, where insertion sort beats the general one.
template <typename T>
void SortFew(std::vector<T>& v) {
  if (v.size() > 24) {
    std::sort(v.begin(), v.end());
    return;
  }
  for (size_t i = 1; i < v.size(); ++i) {
    T x = v[i];
    size_t j = i;
    for (; j > 0 && x < v[j - 1]; --j) v[j] = v[j - 1];
    v[j] = x;
  }
}

struct Edge {
  Vec2 a, b;
};

// Each edge listed under the pixel rows it crosses (a counting sort into one flat list), so a
// row looks only at its own edges. The buffers are kept between calls: this runs per shape.
struct EdgeRows {
  std::vector<int> start;
  std::vector<Edge> edges;  // copied out per row, so a row reads its edges in one sweep
  int top = 0;

  void Build(std::span<const Vec2> points, int firstRow, int lastRow) {
    top = firstRow;
    size_t n = points.size(), rows = size_t(lastRow - firstRow + 1);
    start.assign(rows + 1, 0);
    auto range = [&](size_t i, int* r0, int* r1) {
      Vec2 a = points[i], b = points[(i + 1) % n];
      *r0 = std::max(firstRow, int(std::floor(std::min(a.y, b.y))));
      *r1 = a.y == b.y ? *r0 - 1 : std::min(lastRow, int(std::ceil(std::max(a.y, b.y))) - 1);
    };
    int r0 = 0, r1 = 0;
    for (size_t i = 0; i < n; ++i) {
      range(i, &r0, &r1);
      for (int r = r0; r <= r1; ++r) ++start[size_t(r - top) + 1];
    }
    for (size_t r = 0; r < rows; ++r) start[r + 1] += start[r];
    edges.resize(size_t(start[rows]));
    fill.assign(start.begin(), start.end() - 1);
    for (size_t i = 0; i < n; ++i) {
      range(i, &r0, &r1);
      Edge e{points[i], points[(i + 1) % n]};
      for (int r = r0; r <= r1; ++r) edges[size_t(fill[size_t(r - top)]++)] = e;
    }
  }
  // Where the outline crosses the line at height yc (within row y), sorted.
  void Crossings(int y, float yc, std::vector<float>* xs) const {
    xs->clear();
    size_t r = size_t(y - top);
    for (int e = start[r]; e < start[r + 1]; ++e) {
      const Edge& edge = edges[size_t(e)];
      // Half-open in y, so a vertex on the line is counted once.
      if ((edge.a.y <= yc) == (edge.b.y <= yc)) continue;
      xs->push_back(edge.a.x + (yc - edge.a.y) * (edge.b.x - edge.a.x) / (edge.b.y - edge.a.y));
    }
    SortFew(*xs);
  }

 private:
  std::vector<int> fill;
};

thread_local EdgeRows edgeRows;
thread_local std::vector<float> crossings;

}  // namespace

void ScanPolygon(std::span<const Vec2> points, const SDL_Rect& clip, std::vector<Span>* out) {
  out->clear();
  if (points.size() < 3) return;
  float minY = points[0].y, maxY = points[0].y;
  for (Vec2 p : points) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  int top = std::max(clip.y, int(std::ceil(minY - 0.5f)));
  int bottom = std::min(clip.y + clip.h - 1, int(std::floor(maxY - 0.5f)));
  if (bottom < top) return;
  edgeRows.Build(points, top, bottom);
  for (int y = top; y <= bottom; ++y) {
    edgeRows.Crossings(y, float(y) + 0.5f, &crossings);
    for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
      int x0 = std::max(clip.x, int(std::ceil(crossings[k] - 0.5f)));
      int x1 = std::min(clip.x + clip.w, int(std::ceil(crossings[k + 1] - 0.5f)));
      if (x1 > x0) out->push_back({y, x0, x1});
    }
  }
}

namespace {

constexpr int kSubRows = 4;

// std::floor is a library call on plain x86-64; x is within the clip here.
int FloorInt(float x) {
  int i = int(x);
  return i - (float(i) > x);
}

// One row's coverage, kept sparse: only the pixels an interval starts or ends in are touched;
// between them the coverage is the running sum of the steps.
struct RowCoverage {
  std::vector<float> acc, steps;  // by pixel index - base
  std::vector<uint8_t> marked;     // already in touched
  std::vector<int> touched;
  int base = 0;

  void Touch(int x) {
    uint8_t& m = marked[size_t(x - base)];
    if (m) return;
    m = 1;
    touched.push_back(x);
  }
  // Adds [xa, xb) on one sub-row.
  void Add(float xa, float xb) {
    constexpr float w = 1.f / kSubRows;
    int ia = FloorInt(xa), ib = FloorInt(xb);
    Touch(ia);
    if (ia == ib) {
      acc[size_t(ia - base)] += (xb - xa) * w;
      return;
    }
    acc[size_t(ia - base)] += (float(ia + 1) - xa) * w;
    steps[size_t(ia + 1 - base)] += w;
    steps[size_t(ib - base)] -= w;
    acc[size_t(ib - base)] += (xb - float(ib)) * w;
    Touch(ia + 1);
    Touch(ib);
  }
  // Ready for the columns of clip between minX and maxX; false when there are none.
  bool Cover(const SDL_Rect& clip, float minX, float maxX) {
    base = std::max(clip.x, int(std::floor(minX)));
    int end = std::min(clip.x + clip.w, int(std::floor(maxX)) + 1);
    if (end <= base) return false;
    // Emit leaves every entry it touched at zero, so growing is all the clearing needed.
    size_t width = size_t(end - base + 2);
    if (acc.size() < width) {
      acc.assign(width, 0.f);
      marked.assign(width, 0);
      steps.assign(width, 0.f);
    }
    return true;
  }
  void Emit(int y, std::vector<CoverageRun>* out) {
    SortFew(touched);
    float running = 0;
    bool open = false;  // a whole-covered run is being gathered (pixels may be left of 0)
    int runStart = 0, runEnd = 0;
    auto full = [&](int a, int b) {
      if (open && a == runEnd) {
        runEnd = b;
        return;
      }
      if (open) out->push_back({y, runStart, runEnd, 1.f});
      open = true;
      runStart = a;
      runEnd = b;
    };
    int prev = INT32_MIN;
    for (int x : touched) {
      if (prev != INT32_MIN && x > prev + 1) {
        // Between touched pixels the coverage is flat: whole, or a band of sub-rows.
        if (running > 0.995f) full(prev + 1, x);
        else if (running > 0.02f) out->push_back({y, prev + 1, x, running});
      }
      size_t i = size_t(x - base);
      running += steps[i];
      float c = running + acc[i];
      if (c > 0.995f) full(x, x + 1);
      else if (c > 0.02f) out->push_back({y, x, x + 1, c});
      acc[i] = steps[i] = 0;
      marked[i] = 0;
      prev = x;
    }
    if (open) out->push_back({y, runStart, runEnd, 1.f});
    touched.clear();
  }
};

thread_local RowCoverage coverageRow;

}  // namespace

void ScanCoverage(std::span<const Vec2> points, const SDL_Rect& clip, std::vector<CoverageRun>* out) {
  out->clear();
  size_t n = points.size();
  if (n < 3 || clip.w <= 0 || clip.h <= 0) return;
  float minY = points[0].y, maxY = points[0].y, minX = points[0].x, maxX = points[0].x;
  for (Vec2 p : points) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
  }
  float left = float(clip.x), right = float(clip.x + clip.w);
  RowCoverage& row = coverageRow;
  if (!row.Cover(clip, minX, maxX)) return;
  int top = std::max(clip.y, int(std::floor(minY)));
  int bottom = std::min(clip.y + clip.h - 1, int(std::ceil(maxY)) - 1);
  if (bottom < top) return;
  edgeRows.Build(points, top, bottom);
  for (int y = top; y <= bottom; ++y) {
    for (int s = 0; s < kSubRows; ++s) {
      edgeRows.Crossings(y, float(y) + (float(s) + 0.5f) / kSubRows, &crossings);
      for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
        float xa = std::max(crossings[k], left), xb = std::min(crossings[k + 1], right);
        if (xb > xa) row.Add(xa, xb);
      }
    }
    row.Emit(y, out);
  }
}

namespace {

struct ConvexPiece {
  std::span<const Vec2> points;
  float minY, maxY;
};

// Where a convex outline crosses the line at height yc: one interval, or none.
bool ConvexCrossing(std::span<const Vec2> points, float yc, float* xa, float* xb) {
  float lo = 1e30f, hi = -1e30f;
  for (size_t i = 0, n = points.size(); i < n; ++i) {
    Vec2 a = points[i], b = points[(i + 1) % n];
    if ((a.y <= yc) == (b.y <= yc)) continue;
    float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  *xa = lo;
  *xb = hi;
  return hi > lo;
}

struct Interval {
  float a, b;
  bool operator<(const Interval& o) const { return a < o.a; }
};

thread_local std::vector<ConvexPiece> unionPieces;
thread_local std::vector<const ConvexPiece*> activePieces;
thread_local std::vector<Interval> intervals;

}  // namespace

void ScanConvexUnion(std::span<const std::vector<Vec2>> pieces, const SDL_Rect& clip,
                     std::vector<CoverageRun>* out) {
  out->clear();
  if (clip.w <= 0 || clip.h <= 0) return;
  unionPieces.clear();
  float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
  for (const std::vector<Vec2>& points : pieces) {
    if (points.size() < 3) continue;
    ConvexPiece piece{points, 1e30f, -1e30f};
    for (Vec2 p : points) {
      piece.minY = std::min(piece.minY, p.y);
      piece.maxY = std::max(piece.maxY, p.y);
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
    }
    minY = std::min(minY, piece.minY);
    maxY = std::max(maxY, piece.maxY);
    unionPieces.push_back(piece);
  }
  if (unionPieces.empty()) return;
  std::sort(unionPieces.begin(), unionPieces.end(),
            [](const ConvexPiece& a, const ConvexPiece& b) { return a.minY < b.minY; });
  float left = float(clip.x), right = float(clip.x + clip.w);
  RowCoverage& row = coverageRow;
  if (!row.Cover(clip, minX, maxX)) return;
  int top = std::max(clip.y, int(std::floor(minY)));
  int bottom = std::min(clip.y + clip.h - 1, int(std::ceil(maxY)) - 1);
  size_t next = 0;  // the first piece not yet reached
  activePieces.clear();
  for (int y = top; y <= bottom; ++y) {
    for (int s = 0; s < kSubRows; ++s) {
      float yc = float(y) + (float(s) + 0.5f) / kSubRows;
      while (next < unionPieces.size() && unionPieces[next].minY <= yc) activePieces.push_back(&unionPieces[next++]);
      std::erase_if(activePieces, [yc](const ConvexPiece* p) { return p->maxY < yc; });
      intervals.clear();
      for (const ConvexPiece* p : activePieces) {
        Interval i{};
        if (ConvexCrossing(p->points, yc, &i.a, &i.b)) intervals.push_back(i);
      }
      SortFew(intervals);
      // Overlapping intervals join, so each stretch of the sub-row is counted once.
      for (size_t k = 0; k < intervals.size();) {
        float xa = intervals[k].a, xb = intervals[k].b;
        for (++k; k < intervals.size() && intervals[k].a <= xb; ++k) xb = std::max(xb, intervals[k].b);
        xa = std::max(xa, left);
        xb = std::min(xb, right);
        if (xb > xa) row.Add(xa, xb);
      }
    }
    row.Emit(y, out);
  }
}

void CutOut(std::vector<CoverageRun>* runs, std::span<const Span> spans) {
  static thread_local std::vector<CoverageRun> kept;
  kept.clear();
  size_t first = 0;  // the first span on the run's row
  for (const CoverageRun& r : *runs) {
    while (first < spans.size() && spans[first].y < r.y) ++first;
    int x = r.x0;
    for (size_t k = first; k < spans.size() && spans[k].y == r.y && x < r.x1; ++k) {
      const Span& s = spans[k];
      if (s.x1 <= x) continue;
      if (s.x0 >= r.x1) break;
      if (s.x0 > x) kept.push_back({r.y, x, s.x0, r.coverage});
      x = std::max(x, s.x1);
    }
    if (x < r.x1) kept.push_back({r.y, x, r.x1, r.coverage});
  }
  runs->swap(kept);
}

}  // namespace rd
