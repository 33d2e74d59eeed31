#pragma once
// Helpers for the physics components' designer fields, which go through the setters so that a
// field written after the component is live reaches Box2D too.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/field_reader.h"
#include "engine/core/math.h"

namespace rd {

// Reads key over the getter's current value and hands it to the setter; an absent key leaves the
// component alone.
template <class T, class V, class Get, class Set>
void ReadThroughSetter(FieldReader& f, std::string_view key, T& obj, Get get, Set set) {
  if (!f.Has(key)) return;
  V value = (obj.*get)();
  if constexpr (std::is_same_v<V, float>) f.Float(key, &value);
  else if constexpr (std::is_same_v<V, bool>) f.Bool(key, &value);
  else f.Vec2(key, &value);
  (obj.*set)(value);
}

// "points" of an outline, handed to set, whose complaint (empty when the outline is good) becomes
// the field's error.
inline void ReadShapePoints(FieldReader& f, const std::function<std::string(std::vector<Vec2>)>& set) {
  if (!f.Has("points")) return;
  std::vector<Vec2> points;
  f.Vec2List("points", &points);
  std::string problem = set(std::move(points));
  if (!problem.empty()) f.Error("points", problem);
}

}  // namespace rd
