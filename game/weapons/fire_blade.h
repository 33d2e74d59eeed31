#pragma once
// The fire blade's leading object: a spinning dash blade whose gauge line moves only when the
// gauge refills. Its other objects follow it with a behaviour of their own.
#include "game/weapons/dash_spin_blade.h"

namespace game {

class FireBlade final : public DashSpinBlade {
 protected:
  bool GaugeFollowsEveryChange() const override { return false; }
};

}  // namespace game
