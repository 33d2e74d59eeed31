#pragma once
// Marks an arena template with its arena number and the level that unlocks it. No behaviour: the
// catalogue and the gallery read it.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/field_reader.h"
#include "game/arenas/arena_table.h"

namespace game {

class MapMarker final : public rd::Behaviour {
 public:
  static void Fields(MapMarker& m, rd::FieldReader& f) {
    f.Int("MapNum", &m.MapNum, kSurvivalArena, kUnboundedArenaNumber).Int("LevelADebloquer", &m.LevelToUnlock).String("title", &m.title);
  }

  int MapNum = 0;
  int LevelToUnlock = 0;
  std::string title;  // shown in galleries and debug logs
};

}  // namespace game
