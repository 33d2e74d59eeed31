#pragma once
// A counting label that records each count it is asked for (to, from) instead of animating it:
// the menus' and reward popups' tests put one on the coin and gem labels they watch.
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "game/core/counting_text.h"

namespace game::testing {

class RecordedCount final : public rd::Behaviour, public CountingText {
 public:
  std::vector<std::pair<int, int>>* counts = nullptr;
  void CountUp(float to, float from) override { counts->emplace_back(static_cast<int>(to), static_cast<int>(from)); }
};

// Both labels record into `counts`.
inline void RecordCounts(std::vector<std::pair<int, int>>& counts, std::initializer_list<rd::Label*> labels) {
  for (rd::Label* label : labels)
    if (label) label->gameObject().AddComponent<RecordedCount>()->counts = &counts;
}

}  // namespace game::testing
