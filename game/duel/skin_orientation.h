#pragma once
// Turns a body sprite toward where its fighter last steered, a few times a second so the
// figure does not flicker while the stick wavers.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class SpriteRenderer;
}

namespace game {

class PlayerDirection;

class SkinOrientation final : public rd::Behaviour {
 public:
  static void Fields(SkinOrientation& s, rd::FieldReader& f);

  rd::Handle<PlayerDirection> dir;
  rd::Handle<rd::SpriteRenderer> skin;
  float orientation = 1;  // +1: the sprite is drawn facing right; -1: facing left
  rd::Vec2 direction;

  void Start() override;
  void Turn();
};

}  // namespace game
