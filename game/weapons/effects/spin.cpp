/*
 * Turns a running angle into a horizontal scale each frame. Start must save the scale first, since
 * each width is computed from it and not from the last frame's.
 */
#include "game/weapons/effects/spin.h"

#include <cmath>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

void ShowTurnAboutUpAxis(rd::GameObject& o, rd::Vec2 baseScale, float degrees) {
  // At 60° the width is half the base; at 180° it is minus the base, a mirror image.
  const float width = std::cos(degrees * 3.14159265f / 180);
  o.transform.SetLocalScale({baseScale.x * width, baseScale.y});
}

void Spin::Start() { baseScale_ = gameObject().transform.localScale(); }

void Spin::Update() {
  angle = std::fmod(angle + kDegreesPerSecond * world().time().deltaTime, 360.f);
  ShowTurnAboutUpAxis(gameObject(), baseScale_, angle);
}

void Spin::Fields(Spin& s, rd::FieldReader& f) { f.Float("angle", &s.angle); }

}  // namespace game
