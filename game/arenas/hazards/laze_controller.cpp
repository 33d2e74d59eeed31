/*
 * Keeps a beam object blinking and its picture scrolling. Start finds the picture and enters the
 * loop, in which ShowHideLaze and the sequence Hide call each other in turn; Update moves the
 * texture independently of them.
 */
#include "game/arenas/hazards/laze_controller.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void LazeController::Fields(LazeController& l, rd::FieldReader& f) {
  f.Require("laze").Ref("laze", &l.laze).Float("timeActive", &l.timeActive, 0.02f, 1e4f).Float("timeHide", &l.timeHide, 0.02f, 1e4f);
}

void LazeController::Start() {
  if (rd::GameObject* beam = laze.get()) beamPicture_.Reset(beam->GetComponentInChildren<rd::SpriteRenderer>(true));
  ShowHideLaze();
}

void LazeController::ShowHideLaze() {
  if (rd::GameObject* beam = laze.get()) beam->SetActive(true);
  StartSequence(Hide());
}

rd::Sequence LazeController::Hide() {
  co_await rd::Seconds(timeActive);
  if (rd::GameObject* beam = laze.get()) beam->SetActive(false);
  co_await rd::Seconds(timeHide);
  // Starts a new sequence for the next round just before this one ends, so one is waiting at a
  // time.
  ShowHideLaze();
}

void LazeController::Update() {
  offsetX += world().time().deltaTime;
  if (offsetX >= 1) offsetX = 0;
  if (rd::SpriteRenderer* picture = beamPicture_.get()) picture->textureOffset = {offsetX, 0};
}

}  // namespace game
