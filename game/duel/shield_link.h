#pragma once
// The root of the shield prefab nested in each fighter. When the fighter is built it hands its
// bubble to the fighter's controller (unless the fighter names another) and puts the bubble on
// its side's weapon layer in its side's colour, so the bubble stops the other side's blows and
// bodies but never the own fighter.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
}

namespace game {

class ShieldLink final : public rd::Behaviour {
 public:
  static void Fields(ShieldLink& s, rd::FieldReader& f);

  rd::Handle<rd::GameObject> bubble;

  void Awake() override;
};

}  // namespace game
