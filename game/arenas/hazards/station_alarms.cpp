/*
 * Colours two alarm lights every frame, each from the position of its own train. Nothing is
 * remembered between frames.
 */
#include "game/arenas/hazards/station_alarms.h"

#include <cmath>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

namespace {

void Signal(const rd::Handle<rd::GameObject>& train, const rd::Handle<rd::SpriteRenderer>& light) {
  rd::GameObject* t = train.get();
  rd::SpriteRenderer* l = light.get();
  // With either one gone, the light keeps its last colour.
  if (!t || !l) return;
  // Measured from world x = 0 on both sides; at exactly 80 the light is red.
  bool far = std::fabs(t->transform.position().x) > StationAlarms::kNearCentre;
  l->color = far ? rd::Color{0, 0.2f, 0, 0.3f} : rd::Color{1, 0, 0, 0.3f};
}

}  // namespace

void StationAlarms::Fields(StationAlarms& g, rd::FieldReader& f) {
  f.Ref("Train1", &g.Train1).Ref("Train2", &g.Train2).Ref("AlarmeHaut", &g.AlarmTop).Ref("AlarmeBas", &g.AlarmBottom);
}

void StationAlarms::Update() {
  Signal(Train1, AlarmTop);
  Signal(Train2, AlarmBottom);
}

}  // namespace game
