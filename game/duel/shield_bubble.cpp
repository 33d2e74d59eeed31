#include "game/duel/shield_bubble.h"

#include <algorithm>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"

namespace game {

void ShieldAbility::Start() {
  baseSize = transform().localScale().x;
  baseKnown_ = true;
  OnEnable();
}

void ShieldAbility::OnEnable() {
  // The first showing comes before Start has read the designed size; Start runs it then.
  if (!baseKnown_) return;
  size = baseSize;
  attackedShield = reachMaxSize = false;
  Resize();
}

void ShieldAbility::FixedUpdate() {
  if (size < sizeMax && !attackedShield) {
    size = std::min(size + growFactor, sizeMax);  // a last step never swells past the maximum
    Resize();
  }
  if (size > sizeMax / 1.2f) reachMaxSize = true;
}

void ShieldAbility::Struck(const std::string& tag) {
  if (tag != "arme" || !reachMaxSize) return;
  attackedShield = true;
  if (size > 0) {
    size = std::max(size - 1, 0.f);  // never below nothing: a negative size would mirror it
    Resize();
  }
}

void ShieldAbility::Resize() { transform().SetLocalScale({size, size}); }

void ShieldAbility::Fields(ShieldAbility& b, rd::FieldReader& f) {
  f.Float("sizeMax", &b.sizeMax, 0, 100).Float("growFactor", &b.growFactor, 0, 100);
}

}  // namespace game
