/*
 * Passes an arena choice from a clicked button to the match configuration and back to the whole
 * list. OnClickMap calls the menu's Select, which stores the index and tells the subscribers, and
 * each MapIndex then shows its highlight only if the number is its own.
 */
#include "game/arenas/map_selection.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/arenas/arena_table.h"
#include "game/core/match_configuration.h"

namespace game {

// Numbers above 31 also go to 0, and those below 0 step back to 31.
int NextArena(int map) { return map >= 31 ? 0 : map + 1; }
int PreviousArena(int map) { return map <= 0 ? 31 : map - 1; }

void MapSelectionMenu::Select(int index) {
  if (MatchConfiguration* config = world().context().Get<MatchConfiguration>()) config->SelectMatchArena(index);
  auto listeners = listeners_;  // a listener may unsubscribe while being told
  for (auto& [token, listener] : listeners) listener(index);
}

int MapSelectionMenu::Subscribe(std::function<void(int)> listener) {
  // Tokens start at 1, so the 0 of a button that never subscribed matches no entry.
  listeners_.emplace_back(nextToken_, std::move(listener));
  return nextToken_++;
}

void MapSelectionMenu::Unsubscribe(int token) {
  std::erase_if(listeners_, [token](auto& entry) { return entry.first == token; });
}

void MapIndex::Start() {
  if (!menu.get()) menu.Reset(world().FindObjectOfType<MapSelectionMenu>(true));
  if (MapSelectionMenu* m = menu.get()) {
    // The callback holds a handle, since Select works on a copy of the list and may still call a
    // button that has just unsubscribed.
    rd::Handle<MapIndex> self(this);
    token_ = m->Subscribe([self](int chosen) {
      if (MapIndex* button = self.live()) button->OnSelectMap(chosen);
    });
  }
  // Highlights the choice already stored, without waiting for a click.
  if (const MatchConfiguration* config = world().context().Get<MatchConfiguration>()) OnSelectMap(config->MatchArena());
}

void MapIndex::OnDestroy() {
  if (MapSelectionMenu* m = menu.live()) m->Unsubscribe(token_);
}

void MapIndex::OnClickMap() {
  if (MapSelectionMenu* m = menu.get()) m->Select(index);
}

void MapIndex::OnSelectMap(int aIndex) {
  if (rd::GameObject* img = selectImg.get()) img->SetActive(aIndex == index);
}

void MapIndex::Fields(MapIndex& m, rd::FieldReader& f) {
  f.Int("index", &m.index, kSurvivalArena, kUnboundedArenaNumber).Ref("selectImg", &m.selectImg).Ref("menu", &m.menu);
}

}  // namespace game
