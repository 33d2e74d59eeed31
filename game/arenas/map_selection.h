#pragma once
// Choosing the arena in a menu: stepping through the numbers, and the buttons of a map list that
// highlight the chosen one.
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
}

namespace game {

// Stepping covers 0..31 (21 included: the random request) and wraps at both ends.
int NextArena(int map);
int PreviousArena(int map);

// The map-selection menu: selecting an index sets the arena of the match configuration bound in
// the world's context, then tells every button listening.
class MapSelectionMenu final : public rd::Behaviour {
 public:
  void Select(int index);
  int Subscribe(std::function<void(int)> listener);
  void Unsubscribe(int token);

 private:
  std::vector<std::pair<int, std::function<void(int)>>> listeners_;
  int nextToken_ = 1;
};

// One arena button of a map list.
class MapIndex final : public rd::Behaviour {
 public:
  static void Fields(MapIndex& m, rd::FieldReader& f);

  int index = 0;
  rd::Handle<rd::GameObject> selectImg;
  rd::Handle<MapSelectionMenu> menu;  // null: the first menu found at start

  void Start() override;
  void OnDestroy() override;
  void OnClickMap();
  void OnSelectMap(int aIndex);

 private:
  int token_ = 0;
};

}  // namespace game
