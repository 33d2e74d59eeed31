/*
 * Turns a JSON object of named styles into a lookup table for terrain. Loading collects problems
 * for the whole document in one sink and builds a separate map, which becomes the live table only
 * if no problem was recorded. Find then hands out pointers into that table.
 */
#include "game/arenas/terrain_style.h"

#include "engine/core/field_reader.h"

namespace game {

bool TerrainStyles::Load(const nlohmann::json& doc, std::vector<std::string>* errors) {
  rd::FieldSink sink;
  std::map<std::string, TerrainStyle, std::less<>> loaded;
  if (!doc.is_object()) sink.Error("styles.json: expected an object of styles");
  for (auto it = doc.begin(); doc.is_object() && it != doc.end(); ++it) {
    // Starts from the struct's defaults for each entry, so no value carries over from the style
    // read before it.
    TerrainStyle style;
    rd::FieldReader r(it.value(), "styles.json", "/" + it.key(), sink);
    r.Color("top", &style.top).Color("bottom", &style.bottom).Color("outline", &style.outline);
    r.Float("outlineWidth", &style.outlineWidth, 0, 2).Color("cap", &style.cap);
    r.Float("capDepth", &style.capDepth, 0, 5).Color("patternColor", &style.patternColor);
    r.Enum("pattern", &style.pattern,
           {{"none", TerrainStyle::Pattern::kNone}, {"planks", TerrainStyle::Pattern::kPlanks},
            {"bricks", TerrainStyle::Pattern::kBricks}, {"stripes", TerrainStyle::Pattern::kStripes},
            {"windows", TerrainStyle::Pattern::kWindows}});
    r.Float("friction", &style.friction, 0, 2).Float("bounciness", &style.bounciness, 0, 1.5f);
    r.Finish();
    loaded[it.key()] = style;
  }
  if (errors) errors->insert(errors->end(), sink.errors.begin(), sink.errors.end());
  if (!sink.errors.empty()) return false;
  // Reached only without errors, so a failed load keeps the earlier styles. Replacing the map ends
  // the life of its old entries: pointers obtained from Find must be looked up again afterwards.
  styles_ = std::move(loaded);
  return true;
}

const TerrainStyle* TerrainStyles::Find(std::string_view name) const {
  auto it = styles_.find(name);
  return it == styles_.end() ? nullptr : &it->second;
}

std::vector<std::string> TerrainStyles::names() const {
  std::vector<std::string> out;
  for (auto& [name, style] : styles_) out.push_back(name);
  return out;
}

TerrainStyles& TerrainStyles::Global() {
  static TerrainStyles styles;
  return styles;
}

}  // namespace game
