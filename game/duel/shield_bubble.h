#pragma once
// The fighter's shield bubble: each time it is shown it starts small and swells to its maximum
// size; once nearly full grown every weapon that strikes it stops the growth for good and knocks
// one unit off its size.
#include "engine/core/behaviour.h"
#include "engine/core/contact.h"
#include "game/duel/shield_parts.h"

namespace rd {
class FieldReader;
}

namespace game {

class ShieldAbility final : public rd::Behaviour, public IShieldGrowth {
 public:
  static void Fields(ShieldAbility& b, rd::FieldReader& f);

  float sizeMax = 6;
  float size = 1;
  float growFactor = 0.25f;
  float baseSize = 1;
  bool attackedShield = false;
  bool reachMaxSize = false;

  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const rd::Collision& c) override { Struck(c.otherTag); }
  void OnTriggerEnter(const rd::Collision& c) override { Struck(c.otherTag); }
  void Struck(const std::string& tag);

  float shieldMaxSize() const override { return sizeMax; }
  void SetShieldMaxSize(float max) override { sizeMax = max; }

 private:
  void Resize();
  bool baseKnown_ = false;
};

}  // namespace game
