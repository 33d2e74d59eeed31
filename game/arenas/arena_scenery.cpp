/*
 * Gathers plain pointers to named objects under a root. The result owns nothing and is good only
 * while those objects live.
 */
#include "game/arenas/arena_scenery.h"

#include "engine/core/game_object.h"
#include "engine/render/line_renderer.h"
#include "game/arenas/arena_background.h"

namespace game {

ArenaScene FindArenaScene(rd::GameObject& root) {
  ArenaScene scene;
  if (auto* strip = root.FindDeep("SwordCharge")) scene.strip = strip->GetComponent<rd::LineRenderer>();
  if (auto* bg = root.FindDeep("Background")) scene.background = bg->GetComponent<ArenaBackground>();
  scene.sun = root.FindDeep("Soleil");
  scene.clouds = root.FindDeep("NuageSystem");
  // The order matters: a row's movedZone is an index into this list.
  if (auto* zones = root.FindDeep("LimiteDeLaMap"))
    for (auto* zone : zones->children()) scene.zones.push_back(zone);
  return scene;
}

}  // namespace game
