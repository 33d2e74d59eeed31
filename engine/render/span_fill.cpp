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
  static thread_local RowCoverage row;
  row.base = std::max(clip.x, int(std::floor(minX)));
  int end = std::min(clip.x + clip.w, int(std::floor(maxX)) + 1);
  if (end <= row.base) return;
  // Emit leaves every entry it touched at zero, so growing is all the clearing needed.
  size_t width = size_t(end - row.base + 2);
  if (row.acc.size() < width) {
    row.acc.assign(width, 0.f);
    row.marked.assign(width, 0);
    row.steps.assign(width, 0.f);
  }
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
