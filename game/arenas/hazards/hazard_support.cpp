/*
 * Plays shared effect sounds, picks the random stream for hazards, and moves or turns pieces.
 * DriveToLocal converts its target to world space and hands over to DriveTo. DriveTo and TurnBy
 * make the same choice through KinematicBody: a velocity for a simulated kinematic body, a direct
 * transform change for anything else.
 */
#include "game/arenas/hazards/hazard_support.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/services/services.h"
#include "game/core/manager.h"

namespace game {

// With no manager present the round counts as still running.
bool RoundIsOver() {
  Manager* manager = Manager::Existing();
  return manager && manager->gameState == GameState::EndGame;
}

rd::Random& HazardChance(rd::World& world) {
  rd::Services& services = rd::Services::Of(world);
  return RoundIsOver() ? services.Stream(kHazardsAfterRoundStream) : services.random();
}

void EffectSound::Play(rd::World& world, const std::string& clip, float volume) {
  if (clip.empty()) return;
  // A failed lookup leaves the handle empty, so the next Play searches again.
  if (!source_)
    if (rd::GameObject* holder = world.Find(kEffectSoundObject, true)) source_.Reset(holder->GetComponent<rd::AudioSource>());
  rd::AudioSource* source = source_.get();
  rd::Audio* audio = world.GetSystem<rd::Audio>();
  if (!source || !audio) return;
  audio->PlayOneShot(clip, source->volume() * volume);
}

namespace {

rd::RigidBody* KinematicBody(rd::GameObject& piece) {
  rd::RigidBody* body = piece.GetComponent<rd::RigidBody>();
  return body && body->isKinematic() && body->simulated() ? body : nullptr;
}

}  // namespace

void DriveTo(rd::GameObject& piece, rd::Vec2 worldTarget, float dt) {
  // A body 0.1 units short of its target with dt 0.02 gets a velocity of 5. Measuring from the
  // body's own position lets the next call make up any error. A dt of 0 cannot be divided by, so
  // the piece is placed instead.
  if (rd::RigidBody* body = KinematicBody(piece); body && dt > 0)
    body->SetVelocity((worldTarget - body->position()) * (1 / dt));
  else
    piece.transform.SetPosition(worldTarget);
}

void DriveToLocal(rd::GameObject& piece, rd::Vec2 localTarget, float dt) {
  rd::GameObject* parent = piece.parent();
  // Without a parent, local coordinates are already world coordinates.
  DriveTo(piece, parent ? parent->transform.TransformPoint(localTarget) : localTarget, dt);
}

void TurnBy(rd::GameObject& piece, float degrees, float dt) {
  // One degree over 0.02 s becomes 50 degrees per second.
  if (rd::RigidBody* body = KinematicBody(piece); body && dt > 0)
    body->SetAngularVelocity(degrees / dt);
  else
    piece.transform.SetLocalRotation(piece.transform.localRotation() + degrees);
}

}  // namespace game
