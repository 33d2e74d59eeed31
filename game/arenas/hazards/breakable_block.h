#pragma once
// A breakable block: every blow of a weapon part (tag "arme") wears it by 0.06 and darkens its
// picture; the 17th blow on a fresh block breaks it. Other contacts do not wear it.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/arenas/hazards/hazard_support.h"

namespace rd {
class FieldReader;
class SpriteRenderer;
}

namespace game {

class BreakableBlock final : public rd::Behaviour {
 public:
  static constexpr float kWearPerBlow = 0.06f;
  float Hp = 1;
  rd::Handle<rd::SpriteRenderer> AppBlock;
  bool Block = false;  // a hit sound on each blow
  std::string HitWeapon1 = "hit_weapon", HitWeapon2 = "hit_weapon", HitWeapon3 = "hit_weapon";

  static void Fields(BreakableBlock& b, rd::FieldReader& f);

  void Start() override { Hp = 1; }
  void OnDisable() override;
  void OnCollisionEnter(const rd::Collision& c) override;

 private:
  EffectSound sound_;
};

}  // namespace game
