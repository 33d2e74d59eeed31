#include "engine/render/span_fill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rd {

void ScanPolygon(std::span<const Vec2> points, const SDL_Rect& clip, std::vector<Span>* out) {
  out->clear();
  size_t n = points.size();
  if (n < 3) return;
  float minY = points[0].y, maxY = points[0].y;
  for (Vec2 p : points) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  int top = std::max(clip.y, int(std::ceil(minY - 0.5f)));
  int bottom = std::min(clip.y + clip.h - 1, int(std::floor(maxY - 0.5f)));
  std::vector<float> xs;
  for (int y = top; y <= bottom; ++y) {
    float yc = float(y) + 0.5f;
    xs.clear();
    for (size_t i = 0; i < n; ++i) {
      Vec2 a = points[i], b = points[(i + 1) % n];
      // Half-open in y, so a vertex on the row is counted once.
      if ((a.y <= yc) == (b.y <= yc)) continue;
      xs.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
      int x0 = std::max(clip.x, int(std::ceil(xs[k] - 0.5f)));
      int x1 = std::min(clip.x + clip.w, int(std::ceil(xs[k + 1] - 0.5f)));
      if (x1 > x0) out->push_back({y, x0, x1});
    }
  }
}

namespace {

constexpr int kSubRows = 4;

// One row's coverage, kept sparse: only the pixels an interval starts or ends in are touched;
// between them the coverage is the running sum of the steps.
struct RowCoverage {
  std::vector<float> acc, steps;  // by pixel index - base
  std::vector<int> touched;
  int base = 0;

  void Touch(int x) { touched.push_back(x); }
  // Adds [xa, xb) on one sub-row.
  void Add(float xa, float xb) {
    constexpr float w = 1.f / kSubRows;
    int ia = int(std::floor(xa)), ib = int(std::floor(xb));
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
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    float running = 0;
    int runStart = -1, runEnd = -1;
    auto full = [&](int a, int b) {
      if (runStart >= 0 && a == runEnd) {
        runEnd = b;
        return;
      }
      if (runStart >= 0) out->push_back({y, runStart, runEnd, 1.f});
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
      prev = x;
    }
    if (runStart >= 0) out->push_back({y, runStart, runEnd, 1.f});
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
    row.steps.assign(width, 0.f);
  }
  int top = std::max(clip.y, int(std::floor(minY)));
  int bottom = std::min(clip.y + clip.h - 1, int(std::ceil(maxY)) - 1);
  if (bottom < top) return;
  // Each edge listed under the rows it crosses (a counting sort into one flat list), so a row
  // looks only at its own edges. The buffers are kept between calls: this runs per shape.
  static thread_local std::vector<int> rowStart, rowEdges;
  size_t rows = size_t(bottom - top + 1);
  rowStart.assign(rows + 1, 0);
  auto rowRange = [&](size_t i, int* r0, int* r1) {
    Vec2 a = points[i], b = points[(i + 1) % n];
    *r0 = std::max(top, int(std::floor(std::min(a.y, b.y))));
    *r1 = a.y == b.y ? *r0 - 1 : std::min(bottom, int(std::ceil(std::max(a.y, b.y))) - 1);
  };
  int r0 = 0, r1 = 0;
  for (size_t i = 0; i < n; ++i) {
    rowRange(i, &r0, &r1);
    for (int r = r0; r <= r1; ++r) ++rowStart[size_t(r - top) + 1];
  }
  for (size_t r = 0; r < rows; ++r) rowStart[r + 1] += rowStart[r];
  rowEdges.resize(size_t(rowStart[rows]));
  std::vector<int> fillAt(rowStart.begin(), rowStart.end() - 1);
  for (size_t i = 0; i < n; ++i) {
    rowRange(i, &r0, &r1);
    for (int r = r0; r <= r1; ++r) rowEdges[size_t(fillAt[size_t(r - top)]++)] = int(i);
  }
  static thread_local std::vector<float> xs;
  for (int y = top; y <= bottom; ++y) {
    size_t r = size_t(y - top);
    for (int s = 0; s < kSubRows; ++s) {
      float yc = float(y) + (float(s) + 0.5f) / kSubRows;
      xs.clear();
      for (int e = rowStart[r]; e < rowStart[r + 1]; ++e) {
        int i = rowEdges[size_t(e)];
        Vec2 a = points[size_t(i)], b = points[(size_t(i) + 1) % n];
        if ((a.y <= yc) == (b.y <= yc)) continue;
        xs.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
      }
      std::sort(xs.begin(), xs.end());
      for (size_t k = 0; k + 1 < xs.size(); k += 2) {
        float xa = std::max(xs[k], left), xb = std::min(xs[k + 1], right);
        if (xb > xa) row.Add(xa, xb);
      }
    }
    row.Emit(y, out);
  }
}

}  // namespace rd
