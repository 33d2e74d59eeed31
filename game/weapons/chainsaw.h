#pragma once
// A saw whose cutting box exists only while it dashes: it switches the box on and trades its
// resting look for the running one at launch, and back when the dash ends.
#include "engine/core/object.h"
#include "game/weapons/dash_blade.h"

namespace rd {
class BoxCollider;
class FieldReader;
}

namespace game {

class ChainSaw final : public DashBlade {
 public:
  static void Fields(ChainSaw& c, rd::FieldReader& f);

  rd::Handle<rd::BoxCollider> box;
  rd::Handle<rd::GameObject> normal, ultimate;

  void Start() override;

 protected:
  void OnLaunch() override { Cutting(true); }
  void OnDashEnd() override { Cutting(false); }

 private:
  void Cutting(bool on);
};

}  // namespace game
