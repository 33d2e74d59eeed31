/*
 * Blinks a beam object by a chain of timed sequences: ShowHideLaser shows the beam and starts
 * Hide, which hides it between two waits and then calls ShowHideLaser again. Update scrolls the
 * picture on its own clock, without looking at the blink.
 */
#include "game/arenas/hazards/laser_controller.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void LaserController::Fields(LaserController& l, rd::FieldReader& f) {
  f.Require("laze").Ref("laze", &l.laser).Float("timeActive", &l.timeActive, 0.02f, 1e4f).Float("timeHide", &l.timeHide, 0.02f, 1e4f);
}

void LaserController::Start() {
  if (rd::GameObject* beam = laser.get()) beamPicture_.Reset(beam->GetComponentInChildren<rd::SpriteRenderer>(true));
  ShowHideLaser();
}

void LaserController::ShowHideLaser() {
  if (rd::GameObject* beam = laser.get()) beam->SetActive(true);
  StartSequence(Hide());
}

rd::Sequence LaserController::Hide() {
  co_await rd::Seconds(timeActive);
  if (rd::GameObject* beam = laser.get()) beam->SetActive(false);
  co_await rd::Seconds(timeHide);
  ShowHideLaser();
}

void LaserController::Update() {
  offsetX += world().time().deltaTime;
  // The excess is dropped, not carried over: 0.99 plus a frame of 0.02 restarts at 0, not at 0.01.
  if (offsetX >= 1) offsetX = 0;
  if (rd::SpriteRenderer* picture = beamPicture_.get()) picture->textureOffset = {offsetX, 0};
}

}  // namespace game
