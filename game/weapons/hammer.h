#pragma once
// The hammer: a spinning dash blade that lets off gas while it spins and greys its gauge from
// launch until it is full again.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/weapons/dash_spin_blade.h"

namespace rd {
class FieldReader;
}

namespace game {

class Hammer final : public DashSpinBlade {
 public:
  static void Fields(Hammer& h, rd::FieldReader& f);

  rd::Handle<rd::GameObject> Gas;
  rd::Color Base;  // the gauge line's own start colour, saved at start

  void Start() override;

 protected:
  bool GaugeFollowsEveryChange() const override { return true; }
  void OnLaunch() override;
  void OnDashEnd() override;
  void OnRecharged() override;
};

}  // namespace game
