/*
 * Drifts an object's child clouds along x. Start gives each child a speed by its index, and Update
 * walks children and speeds side by side, so the two must keep the same order.
 */
#include "game/arenas/cloud_system.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

void CloudSystem::Start() {
  speeds_.clear();
  auto& clouds = gameObject().children();
  // The factors 1, 1.35 and 1.7 repeat; a speed of 0.6 gives 0.6, 0.81 and 1.02.
  for (size_t i = 0; i < clouds.size(); ++i) speeds_.push_back(speed * (1.f + 0.35f * static_cast<float>(i % 3)));
}

void CloudSystem::Update() {
  float dt = world().time().deltaTime;
  auto& clouds = gameObject().children();
  // A child added after Start has no speed and stays put.
  for (size_t i = 0; i < clouds.size() && i < speeds_.size(); ++i) {
    rd::Vec2 p = clouds[i]->transform.localPosition();
    p.x += speeds_[i] * dt;
    // Subtracting the span keeps the overshoot: 45.2 becomes -44.8.
    if (p.x > halfSpan) p.x -= 2 * halfSpan;
    clouds[i]->transform.SetLocalPosition(p);
  }
}

void CloudSystem::Fields(CloudSystem& c, rd::FieldReader& f) {
  f.Float("speed", &c.speed, 0, 50).Float("halfSpan", &c.halfSpan, 1, 500);
}

}  // namespace game
