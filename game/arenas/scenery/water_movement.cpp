/*
 * Advances a texture offset by frame time and writes it to the sprite found at Start; without a
 * sprite only the number moves.
 */
#include "game/arenas/scenery/water_movement.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void WaterMovement::Fields(WaterMovement& w, rd::FieldReader& f) {
  // No speed would scroll infinitely far each frame.
  f.Float("speed", &w.speed, 0.01f, 1e4f).Bool("moveLeft", &w.moveLeft);
}

void WaterMovement::Start() { picture_.Reset(gameObject().GetComponentInChildren<rd::SpriteRenderer>(true)); }

float WaterMovement::Flow(float dt) {
  // At speed 10, a 0.02 s frame adds 0.002 when moveLeft is set and subtracts it otherwise.
  offsetX += (moveLeft ? dt : -dt) / speed;
  if (offsetX <= -1 || offsetX >= 1) offsetX = 0;
  if (rd::SpriteRenderer* p = picture_.get()) p->textureOffset = {offsetX, kDrop};
  return offsetX;
}

void WaterMovement::Update() { Flow(world().time().deltaTime); }

}  // namespace game
