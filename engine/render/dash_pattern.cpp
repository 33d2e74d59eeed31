/*
 * Measures the running length at each point, then walks the line one period at a time and copies
 * out the stretch under each dash, keeping the corners inside it.
 */
#include "engine/render/dash_pattern.h"

#include <cmath>

namespace rd {

std::vector<Dash> CutDashes(const std::vector<Vec2>& points, float dashLength, float gapLength,
                            float offset) {
  std::vector<float> along(points.size(), 0.f);
  for (size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + Distance(points[i - 1], points[i]);
  float total = points.empty() ? 0.f : along.back();
  if (points.size() < 2 || total <= 0) return {};
  if (dashLength <= 0 || gapLength <= 0) return {{points, 0.f, 1.f}};

  auto pointAt = [&](float d, size_t* seg) {
    while (*seg + 2 < points.size() && along[*seg + 1] < d) ++*seg;
    float len = along[*seg + 1] - along[*seg];
    float t = len > 0 ? (d - along[*seg]) / len : 0.f;
    return Lerp(points[*seg], points[*seg + 1], Clamp01(t));
  };
  float period = dashLength + gapLength;
  float phase = std::fmod(offset, period);
  if (phase < 0) phase += period;
  std::vector<Dash> dashes;
  // Only moves forward, which works because dashes start in increasing order.
  size_t seg = 0;
  // Starts a period early to catch a dash cut by the line's start: dash 2, gap 1 and offset 2.5
  // give a first dash from -0.5, clipped to 0 to 1.5.
  for (float start = phase - period; start < total; start += period) {
    float a = std::max(start, 0.f), b = std::min(start + dashLength, total);
    if (b <= a) continue;
    Dash dash{{}, a / total, b / total};
    dash.points.push_back(pointAt(a, &seg));
    for (size_t i = seg + 1; i + 1 < points.size() && along[i] < b; ++i) dash.points.push_back(points[i]);
    size_t endSeg = seg;
    dash.points.push_back(pointAt(b, &endSeg));
    dashes.push_back(std::move(dash));
  }
  return dashes;
}

}  // namespace rd
