#pragma once
// Turns the two heads: player 1's toward where its stick points, or toward player 2 when the
// stick is idle; player 2's toward player 1 (outside survival, where enemies turn their own).
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class SpriteRenderer;
}

namespace game {

class Joystick;

class HeadDirection final : public rd::Behaviour {
 public:
  static void Fields(HeadDirection& h, rd::FieldReader& f);

  rd::Handle<rd::GameObject> posPlayer, posEnemy;
  rd::Handle<rd::SpriteRenderer> headPlayer, headEnemy;
  rd::Handle<Joystick> joystick;

  void Update() override;
};

}  // namespace game
