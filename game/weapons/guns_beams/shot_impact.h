#pragma once
// A shot that is spent by its first hit: it stops, loses its colliders and its drawing, lets its
// impact burst play out for a few steps, then hides (back in its pool). Shown again, it is whole.
// Hits are dealt by the shot's CollisionWeapon in the same contact; the shot is spent only on the
// step after, so the hit always lands first.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class GameObject;
}  // namespace rd

namespace game {

class ShotImpact final : public rd::Behaviour {
 public:
  static void Fields(ShotImpact& s, rd::FieldReader& f);
  static constexpr int kBurstSteps = 15;

  std::vector<rd::Handle<rd::GameObject>> drawing;  // hidden when spent
  bool spent = false;

  void OnEnable() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const rd::Collision&) override { hit_ = true; }
  void OnTriggerEnter(const rd::Collision&) override { hit_ = true; }

 private:
  void Spend();
  void SetWhole(bool whole);
  bool hit_ = false;
  int left_ = 0;
};

}  // namespace game
