/*
 * Shifts a layer by a share of the camera's movement since the last physics step. Start fills in
 * whatever references the fields left unset and records the camera's place, which FixedUpdate then
 * keeps up to date.
 */
#include "game/arenas/scenery/parallax.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void Parallax::Fields(Parallax& p, rd::FieldReader& f) {
  f.Ref("Camera", &p.Camera).Ref("Background", &p.Background).Float("Speed", &p.Speed, -100, 100).Bool("AdaptColor", &p.AdaptColor);
}

void Parallax::Start() {
  if (!Camera) Camera.Reset(world().Find("Main Camera"));
  if (!Background)
    if (rd::GameObject* strip = world().Find("SwordCharge", true)) Background.Reset(strip->GetComponent<rd::LineRenderer>());
  if (rd::GameObject* camera = Camera.get()) ActualCamPos = PastCamPos = camera->transform.position();
  Invoke(kColourDelay, [this] { Colorisation(); });
}

void Parallax::Colorisation() {
  if (!AdaptColor) return;
  rd::LineRenderer* strip = Background.get();
  auto* picture = gameObject().GetComponentInChildren<rd::SpriteRenderer>(true);
  // Without a strip or a picture, the layer keeps its own colour.
  if (strip && picture) picture->color = strip->startColor;
}

void Parallax::FixedUpdate() {
  rd::GameObject* camera = Camera.get();
  if (!camera) return;
  // The old place must be saved before the new one overwrites it. At Speed 1 and a 0.02 s step, a
  // camera move of 2 right shifts the layer 0.04 left.
  PastCamPos = ActualCamPos;
  ActualCamPos = camera->transform.position();
  transform().Translate((PastCamPos - ActualCamPos) * (Speed * world().time().fixedDeltaTime));
}

}  // namespace game
