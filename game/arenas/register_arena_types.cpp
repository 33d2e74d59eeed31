#include "game/arenas/register_arena_types.h"

#include "engine/core/registry.h"
#include "engine/services/services.h"
#include "engine/render/sprite_atlas.h"
#include "game/arenas/arena_background.h"
#include "game/arenas/arena_table.h"
#include "game/arenas/cloud_system.h"
#include "game/arenas/map_marker.h"
#include "game/arenas/map_selection.h"
#include "game/arenas/terrain_piece.h"
#include "game/arenas/terrain_style.h"

namespace game {

namespace {

bool LoadJson(const rd::Resources& resources, const std::string& path, nlohmann::json* out,
              std::vector<std::string>* errors) {
  auto text = resources.ReadText(path);
  if (!text) {
    errors->push_back(path + ": missing");
    return false;
  }
  *out = nlohmann::json::parse(*text, nullptr, false);
  if (out->is_discarded()) {
    errors->push_back(path + ": not valid JSON");
    return false;
  }
  return true;
}

}  // namespace

void RegisterArenaTypes(rd::ComponentRegistry& types) {
  types.Register<TerrainPiece>("TerrainPiece");
  types.Register<ArenaBackground>("ArenaBackground");
  types.Register<CloudSystem>("CloudSystem");
  types.Register<MapSelectionMenu>("MapSelectionMenu");
  types.Register<MapIndex>("MapIndex");
  types.Register<map>("map");
}

bool LoadArenaData(const rd::Resources& resources, std::vector<std::string>* errors) {
  nlohmann::json styles;
  bool ok = LoadJson(resources, "arenas/styles.json", &styles, errors) &&
            TerrainStyles::Global().Load(styles, errors);
  std::vector<std::string> spriteErrors;
  // The atlas refuses names it already has, so a second load (tests, gallery) is skipped.
  if (!rd::SpriteAtlas::Global().Find("bg0_sky") && !rd::SpriteAtlas::Global().LoadFolder(resources.FullPath("arenas/sprites"), &spriteErrors)) {
    errors->insert(errors->end(), spriteErrors.begin(), spriteErrors.end());
    ok = false;
  }
  return LoadArenaTable(resources, ArenaTable::Global(), errors) && ok;
}

bool LoadArenaTable(const rd::Resources& resources, ArenaTable& table, std::vector<std::string>* errors) {
  nlohmann::json doc;
  return LoadJson(resources, "arenas/table.json", &doc, errors) && table.Load(doc, errors);
}

}  // namespace game
