#pragma once
// Trails a fighter's head: each step it closes in on the point `delay` above the head, at a rate
// set by `speed`. It follows player 1's head ("Tete"), or player 2's ("Tete (3)") with Player1
// set, unless the designer gave it a target of its own (keepDesignerTarget).
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
}

namespace game {

class Follower final : public rd::Behaviour {
 public:
  rd::Handle<rd::GameObject> followed;
  float speed = 2;
  float delay = 1;
  float xpos = 0, ypos = 0;
  bool Player1 = false;
  bool keepDesignerTarget = false;

  static void Fields(Follower& s, rd::FieldReader& f);

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace game
