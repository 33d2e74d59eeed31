#pragma once
// A heavy dash blade that spins instead of flying: each dash step turns it about the hand toward
// the dash, between dashes the stick pushes it (its handling), a line on the blade shows the
// gauge, and after a dash the legs get no push until the gauge is full again (recharging). A
// knock-back field on the blade shoves what it meets.
#include "engine/core/object.h"
#include "game/weapons/dash_blade.h"

namespace rd {
class CircleCollider;
class FieldReader;
class LineRenderer;
class PointForce;
}  // namespace rd

namespace game {

class DashSpinBlade : public DashBlade {
 public:
  static void Fields(DashSpinBlade& d, rd::FieldReader& f);

  static constexpr float kKnockBackStrength = 1035;
  static constexpr float kKnockBackRadius = 1.1f;

  rd::Handle<rd::LineRenderer> SwordCharge;  // its second point follows the gauge
  float handling = 10;
  rd::Handle<rd::PointForce> KnockBack;
  rd::Handle<rd::CircleCollider> KnockBackSize;

  void Start() override;

 protected:
  void RechargeLock() override;
  void HandlingForce() override;
  void DashMotion() override;
  void OnDashEnd() override;
  void OnGauge(GaugeMoment moment) override;

  // The hammer redraws its gauge at every change, the fire blade at refills only.
  virtual bool GaugeFollowsEveryChange() const = 0;
  // The gauge is full again after a dash.
  virtual void OnRecharged() {}

 private:
  void DrawGauge();
};

}  // namespace game
