#pragma once
// Keeps this object's sprite shown exactly while another sprite is (a second layer of a
// drawing that must come and go with the first).
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class SpriteRenderer;
}

namespace game {

class SpriteCopy final : public rd::Behaviour {
 public:
  static void Fields(SpriteCopy& c, rd::FieldReader& f);

  rd::Handle<rd::SpriteRenderer> CopiedSprite;

  void Update() override;
};

}  // namespace game
