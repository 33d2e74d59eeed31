#pragma once
// How a weapon prefab is worn, when not simply held in the steering hand: a pair worn on both
// feet (one copy on each, the second copy named after the side's second slot), or a pair held in
// both hands (the second copy in the other hand "Main 2"), drawn at its own scale and allowed to
// turn only a little in its holder.
#include "engine/core/component.h"
#include "engine/core/field_reader.h"
#include "engine/core/math.h"

namespace game {

class WeaponGrip final : public rd::Component {
 public:
  static void Fields(WeaponGrip& g, rd::FieldReader& f) {
    f.Bool("onFeet", &g.onFeet).Bool("twoHands", &g.twoHands).Float("scale", &g.scale, 0.05f, 20).Float("limit", &g.limit, 0, 180);
    f.Vec2("offset", &g.offset);
  }

  bool onFeet = false;
  bool twoHands = false;
  float scale = 1;
  float limit = 20;  // degrees the weapon may turn on its hand or foot
  // Where the weapon's origin sits in its holder's frame (a boot's sole under the foot), in the
  // blue fighter's facing; the red fighter's copy mirrors it. A worn weapon also takes its
  // holder's angle.
  rd::Vec2 offset;
};

}  // namespace game
