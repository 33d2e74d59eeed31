/*
 * Throws the ground up at intervals and brings it back. The tweens started by Jolt change only
 * height_, and FixedUpdate drives the piece to that height each physics step.
 */
#include "game/arenas/hazards/jolting_ground.h"

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/arenas/hazards/hazard_support.h"

namespace game {

void JoltingGround::Fields(JoltingGround& g, rd::FieldReader& f) { f.Float("time", &g.time, 0.01f, 1e4f); }

void JoltingGround::Start() {
  positionY = height_ = transform().localPosition().y;
  InvokeRepeating(kFirstJolt, kJoltPeriod, [this] { Jolt(); });
}

void JoltingGround::Jolt() {
  distance = static_cast<float>(HazardChance(world()).Range(10, 20));
  rd::TweenOptions back;
  // The way back starts when the rise ends and aims at the height saved in Start, so jolts do not
  // add up: from 2, a distance of 12 goes to 14 and back to 2.
  back.onComplete = [this] {
    world().tweens().Float(this, height_, positionY, time, [this](float v) { height_ = v; });
  };
  world().tweens().Float(this, height_, positionY + distance, time, [this](float v) { height_ = v; }, back);
}

void JoltingGround::FixedUpdate() {
  // Only y is replaced; x stays as the transform has it.
  rd::Vec2 local = transform().localPosition();
  local.y = height_;
  DriveToLocal(gameObject(), local, world().time().fixedDeltaTime);
}

}  // namespace game
