#pragma once
// One reel of the slot machine: its symbols stacked on an endless loop inside a clipped window
// (a RectMask on the same object). The offset, in turns, says which place of the loop is in the
// middle of the window; the symbols wrap round as it grows, so tweening it from 0 to a dozen
// turns and a bit spins the reel and stops it on the symbol at that place.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"

namespace game {

class ReelStrip final : public rd::Behaviour {
 public:
  static void Fields(ReelStrip& r, rd::FieldReader& f);

  std::vector<rd::Handle<rd::GameObject>> symbols;
  std::vector<float> places;  // each symbol's place on the loop, in turns (0..1)
  float cellHeight = 200;     // reference pixels between two neighbouring places

  void Awake() override { SetOffset(0); }
  float offset() const { return offset_; }
  void SetOffset(float turns);

 private:
  float offset_ = 0;
};

}  // namespace game
