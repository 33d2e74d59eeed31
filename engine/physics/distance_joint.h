#pragma once
// Keeps the two anchors at distance (measured when the joint is made, with
// autoConfigureDistance), or at most that far apart with maxDistanceOnly (a rope).
#include "engine/physics/joint.h"

namespace rd {

class FieldReader;

class DistanceJoint final : public Joint {
 public:
  static void Fields(DistanceJoint& j, FieldReader& f);

  DistanceJoint() : Joint(false) {}
  float distance() const { return distance_; }
  void SetDistance(float distance);
  bool autoConfigureDistance() const { return autoDistance_; }
  void SetAutoConfigureDistance(bool on);
  bool maxDistanceOnly() const { return maxDistanceOnly_; }
  void SetMaxDistanceOnly(bool on);

  float currentDistance() const;  // between the anchors now; 0 while not connected

 protected:
  b2Joint* Create(b2World& world, b2Body* a, b2Body* b, Vec2 worldAnchorA, Vec2 worldAnchorB) override;

 private:
  float distance_ = 1;
  bool autoDistance_ = true;
  bool maxDistanceOnly_ = false;
};

}  // namespace rd
