#include "game/weapons/effects/spin.h"

#include <cmath>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

void Spin::Start() { baseScale_ = gameObject().transform.localScale(); }

void Spin::Update() {
  angle = std::fmod(angle + kDegreesPerSecond * world().time().deltaTime, 360.f);
  const float width = std::cos(angle * 3.14159265f / 180);
  gameObject().transform.SetLocalScale({baseScale_.x * width, baseScale_.y});
}

void Spin::Fields(Spin& s, rd::FieldReader& f) { f.Float("angle", &s.angle); }

}  // namespace game
