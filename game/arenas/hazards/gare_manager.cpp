/*
 * Colours two lights each frame by how far their trains are from x = 0. Update pairs Train1 with
 * AlarmeHaut and Train2 with AlarmeBas, and nothing is remembered between frames.
 */
#include "game/arenas/hazards/gare_manager.h"

#include <cmath>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

namespace {

void Signal(const rd::Handle<rd::GameObject>& train, const rd::Handle<rd::SpriteRenderer>& light) {
  rd::GameObject* t = train.get();
  rd::SpriteRenderer* l = light.get();
  // If either half of a pair is missing, the light keeps its colour.
  if (!t || !l) return;
  // The absolute value treats both sides alike; a train exactly at the limit counts as near and
  // shows red.
  bool far = std::fabs(t->transform.position().x) > GareManager::kNearCentre;
  l->color = far ? rd::Color{0, 0.2f, 0, 0.3f} : rd::Color{1, 0, 0, 0.3f};
}

}  // namespace

void GareManager::Fields(GareManager& g, rd::FieldReader& f) {
  f.Ref("Train1", &g.Train1).Ref("Train2", &g.Train2).Ref("AlarmeHaut", &g.AlarmeHaut).Ref("AlarmeBas", &g.AlarmeBas);
}

void GareManager::Update() {
  Signal(Train1, AlarmeHaut);
  Signal(Train2, AlarmeBas);
}

}  // namespace game
