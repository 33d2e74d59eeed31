#pragma once
// How a kind of terrain looks and feels: its fill (top to bottom), outline, the strip drawn on its
// top face (grass, snow, a bouncy stripe), and the surface material. Styles are data
// (assets/arenas/styles.json) so a designer retunes ice or recolours stone without a rebuild.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace game {

struct TerrainStyle {
  rd::Color top = rd::Color::Rgb(0x8a6a4a);
  rd::Color bottom = rd::Color::Rgb(0x5a4030);
  rd::Color outline = rd::Color::Rgb(0x1c1410);
  float outlineWidth = 0.12f;
  rd::Color cap = rd::Color{0, 0, 0, 0};  // alpha 0: no top strip
  float capDepth = 0.35f;
  enum class Pattern { kNone, kPlanks, kBricks, kStripes, kWindows } pattern = Pattern::kNone;
  rd::Color patternColor = rd::Color{0, 0, 0, 0.18f};
  float friction = 0.6f;
  float bounciness = 0;
};

class TerrainStyles {
 public:
  // Replaces every style with those of doc; errors name the style and key.
  bool Load(const nlohmann::json& doc, std::vector<std::string>* errors);
  const TerrainStyle* Find(std::string_view name) const;
  std::vector<std::string> names() const;

  // The styles the arenas use; filled by the arena install from the assets.
  static TerrainStyles& Global();

 private:
  std::map<std::string, TerrainStyle, std::less<>> styles_;
};

}  // namespace game
