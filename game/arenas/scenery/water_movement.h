#pragma once
// Flowing water: the sprite's picture scrolls one width every `speed` seconds, left or right,
// wrapping back to the start before it shows a whole width's offset.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class SpriteRenderer;
}

namespace game {

class WaterMovement final : public rd::Behaviour {
 public:
  static constexpr float kDrop = -0.002f;  // the slight downward set of the ripples
  float speed = 10;
  bool moveLeft = true;
  float offsetX = 0;

  static void Fields(WaterMovement& w, rd::FieldReader& f);

  void Start() override;
  void Update() override;
  // One frame of flow; the new offset.
  float Flow(float dt);

 private:
  rd::Handle<rd::SpriteRenderer> picture_;
};

}  // namespace game
