#pragma once
// The charge of a held ability (up: power jump, down: shield) drawn upright over the fighter's
// head in its team colour, with an arrow for which ability is coming, so it reads as the
// fighter's own gauge and not as a piece of the arena.
#include "engine/core/object.h"
#include "engine/render/drawable.h"

namespace rd {
class FieldReader;
}

namespace game {

class PlayerDirection;

class AbilityGauge final : public rd::Drawable {
 public:
  static void Fields(AbilityGauge& g, rd::FieldReader& f);

  AbilityGauge();
  rd::Handle<PlayerDirection> player;
  rd::Handle<rd::GameObject> head;
  rd::Color team{0.23f, 0.48f, 0.84f, 1};
  float width = 2.2f, height = 0.34f, above = 1.1f;  // world units over the head's centre

  void Draw(rd::Painter& painter, const rd::DrawContext& context) override;
};

}  // namespace game
