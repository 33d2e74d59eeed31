/*
 * Replaces the dash blade's carried flight with forces that turn it, and adds a recharge lock
 * after each dash. OnDashEnd raises gaugeReachedZero; RechargeLock then wipes PowerHit every step
 * until the gauge is full, when it clears the flag and calls OnRecharged once.
 */
#include "game/weapons/dash_spin_blade.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/point_force.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sorting_layer.h"
#include "game/core/layer.h"

namespace game {

void DashSpinBlade::Start() {
  // Must come first: it takes PlayerOneOrTwo from the holder, which picks the knock-back's layer
  // below.
  DashBlade::Start();
  if (rd::LineRenderer* line = SwordCharge.get()) line->sortingLayer = rd::kSortingForeground;
  if (rd::PointForce* field = KnockBack.get()) {
    field->forceMagnitude = kKnockBackStrength;
    field->SetLayerMask(LayerMask(PlayerOneOrTwo ? Layer::BlueFighter : Layer::RedFighter));  // the other fighter only
  }
  if (rd::CircleCollider* reach = KnockBackSize.get()) reach->SetRadius(kKnockBackRadius);
  DrawGauge();
}

void DashSpinBlade::RechargeLock() {
  if (gaugeFull() && gaugeReachedZero) {
    gaugeReachedZero = false;
    OnRecharged();
  } else if (gaugeReachedZero) {
    PowerHit = {};
  }
}

void DashSpinBlade::HandlingForce() {
  if (rd::RigidBody* b = body()) b->AddForce(direction * (handling * world().time().fixedDeltaTime));
}

// The blade's own frame runs from the hand (its origin) out to its weight, so a push across it
// turns the blade about the hand whichever way its art was laid out or mirrored.
void DashSpinBlade::DashMotion() {
  rd::RigidBody* b = body();
  // A purely vertical dash adds no turn, though its steps still drain the gauge.
  if (!b || PowerHit.x == 0) return;
  const rd::Vec2 along = (b->worldCenterOfMass() - b->position()).Normalized();
  const rd::Vec2 across{-along.y, along.x};
  const float push = speed2 * world().time().fixedDeltaTime;
  // With the weight straight above the hand, across is (-1, 0), so a dash to the right pushes the
  // weight right; with it below, the push goes left, and both turn the blade clockwise.
  b->AddForce(across * (PowerHit.x < 0 ? push : -push));
}

void DashSpinBlade::OnDashEnd() { gaugeReachedZero = true; }

void DashSpinBlade::OnGauge(GaugeMoment moment) {
  if (moment == GaugeMoment::kRefill || GaugeFollowsEveryChange()) DrawGauge();
}

void DashSpinBlade::DrawGauge() {
  rd::LineRenderer* line = SwordCharge.get();
  if (!line) return;
  // Makes sure point 1 exists; it lies at (0, -3.4) for a full gauge and (0, 0) for an empty one.
  line->points.resize(2);
  line->points[1] = {0, Propulsion};
}

void DashSpinBlade::Fields(DashSpinBlade& d, rd::FieldReader& f) {
  DashBlade::Fields(d, f);
  f.Ref("SwordCharge", &d.SwordCharge).Float("maniment", &d.handling, 0, 1e5f);
  f.Ref("KnockBack", &d.KnockBack).Ref("KnockBackTaille", &d.KnockBackSize);
}

}  // namespace game
