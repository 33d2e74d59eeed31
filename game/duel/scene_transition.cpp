#include "game/duel/scene_transition.h"

#include <algorithm>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/render/drawable.h"
#include "engine/ui/graphic.h"

namespace game {

namespace {

rd::Color Curtain(rd::Color own, float alpha, bool keepColour) {
  rd::Color c = keepColour ? own : rd::Color{0, 0, 0, 1};
  c.a = alpha;
  return c;
}

}  // namespace

void SceneTransition::FixedUpdate() {
  BeforeStep();
  Transparent = std::clamp(Transparent + (Transition ? SpeedTrans : -SpeedTrans), 0.f, 1.f);
  Paint();
}

// A world sprite or an interface box: whichever the curtain object carries.
void SceneTransition::Paint() {
  for (rd::Drawable* d : gameObject().GetComponents<rd::Drawable>()) {
    d->color = Curtain(d->color, 1, keepsColour());
    d->alpha = Transparent;
  }
  for (rd::Graphic* g : gameObject().GetComponents<rd::Graphic>()) {
    g->color = Curtain(g->color, Transparent, keepsColour());
    // A clear curtain must not swallow the fingers meant for the sticks and buttons below.
    g->raycastTarget = Transparent > 0;
  }
}

void InSceneTransition::BeforeStep() {
  if (Transition && !OneTime && Transparent + SpeedTrans > 0.9f) Transition = false;
}

void SceneTransition::Fields(SceneTransition& t, rd::FieldReader& f) {
  f.Float("Transparent", &t.Transparent, 0, 1).Float("SpeedTrans", &t.SpeedTrans, 0, 1);
}

void InSceneTransition::Fields(InSceneTransition& t, rd::FieldReader& f) {
  SceneTransition::Fields(t, f);
  f.Bool("OneTime", &t.OneTime);
}

}  // namespace game
