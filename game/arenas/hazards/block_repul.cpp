/*
 * Lights a block's picture on contact and fades it step by step. OnCollisionEnter sets the
 * intensity, FixedUpdate lowers it, and both write it to the picture through Glow.
 */
#include "game/arenas/hazards/block_repul.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void blockrepul::Fields(blockrepul& b, rd::FieldReader& f) { f.Ref("Bloc", &b.Bloc); }

void blockrepul::Start() {
  if (!Bloc) Bloc.Reset(gameObject().GetComponentInChildren<rd::SpriteRenderer>(true));
}

void blockrepul::Glow() {
  if (rd::SpriteRenderer* picture = Bloc.get()) picture->color = rd::Color{0, colorIntensity, colorIntensity, 1};
}

void blockrepul::OnCollisionEnter(const rd::Collision&) {
  colorIntensity = 1;
  Glow();
}

void blockrepul::FixedUpdate() {
  // At the floor the fading stops and the picture keeps the last colour written.
  if (colorIntensity <= kGlowFloor) return;
  colorIntensity -= kFade;
  Glow();
}

}  // namespace game
