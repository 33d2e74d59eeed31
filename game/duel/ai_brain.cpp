#include "game/duel/ai_brain.h"

#include <cmath>

#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "game/core/layer.h"
#include "game/duel/ai_decision.h"
#include "game/duel/ai_steering.h"
#include "game/duel/ai_weights.h"
#include "game/duel/fight_chance.h"
#include "game/duel/game_manager.h"
#include "game/duel/player_direction.h"

namespace game {

namespace {

// The ledge test looks this far ahead of the torso and this far down. A fighter pressing its
// opponent (within kPressReach of it) looks only a short step ahead: it walks up to the very edge
// to push the opponent over, where the longer look would turn it back with the opponent still
// standing at the brink.
constexpr float kLedgeLookAhead = 1.6f, kLedgeDepth = 9.f;
constexpr float kPressReach = 3.2f, kPressingLookAhead = 0.3f;
// Past a drop, a landing is looked for every kLandingStep up to kLeapReach ahead, from kLandingRise
// above the torso: about the widest gap a fighter clears by steering up and across.
constexpr float kLandingStep = 1.f, kLeapReach = 9.f, kLandingRise = 3.f;
// A special move may carry the fighter along its aim: the dash blades, the knife's slash and the
// wand's teleport move it to where their shot has flown, through and past the opponent. Aimed
// toward a drop within kReleaseReach (looked at every kReleaseStep), the move is held back.
constexpr float kReleaseStep = 1.5f, kReleaseReach = 9.f;
// Aimed down into the floor (a held shield's stick), the move would carry it under the ground.
constexpr float kSteepestReleaseDrop = 0.5f;
// The opponent's weapons, on their usual and their special-move layers.
constexpr int kBlueWeaponLayers[] = {9, 18}, kRedWeaponLayers[] = {12, 19};
// The space the body steps into next: a circle ahead of the torso and one ahead of the legs
// (offsets from the torso), and one ahead of the steering hand (offset from the hand); x points
// toward the chase.
struct BodyProbe {
  rd::Vec2 offset;
  float radius;
};
constexpr BodyProbe kBodyProbes[] = {{{0.5f, 0}, 0.55f}, {{0.45f, -0.95f}, 0.5f}};
constexpr BodyProbe kHandProbe = {{0.2f, 0}, 0.35f};
// Within this of the opponent's torso the hand's weapon is at the opponent's body.
constexpr float kStrikeReach = 1.6f;

rd::Vec2 PositionOf(const PlayerDirection& f) {
  rd::RigidBody* body = f.rb.get();
  return body ? body->position() : f.transform().position();
}

}  // namespace

void AiBrain::Begin(PlayerDirection& fighter) {
  int l = level;
  if (l == 0) l = fighter.SkinChoose ? fighter.SkinChoose->AiLevel : kAiLevelMin;
  ApplyAiWeights(fighter, l);
}

void AiBrain::Decide(PlayerDirection& fighter) {
  AiDice dice = AiDice::From(FightChance(world()));
  if (!fighter.IsHuman) {
    DecideWanderer(fighter, dice);
    return;
  }
  DecideStickman(fighter, dice);
  if (fighter.ability == 0 && !SafeToRelease(fighter)) fighter.ability = 1;
}

bool AiBrain::SafeToRelease(const PlayerDirection& fighter) const {
  rd::RigidBody* torso = fighter.RelativeTorsoPoint.get();
  if (fighter.direction.y < -kSteepestReleaseDrop) return false;
  if (!torso || fighter.direction.x == 0) return true;
  const float side = fighter.direction.x > 0 ? 1.f : -1.f;
  for (float d = kReleaseStep; d <= kReleaseReach; d += kReleaseStep)
    if (!GroundUnder(torso->position() + rd::Vec2{side * d, 0}, kLedgeDepth)) return false;
  return true;
}

rd::GameObject* AiBrain::Chased(const PlayerDirection& fighter) const {
  if (rd::GameObject* t = fighter.target.get()) return t;
  const GameManager* config = fighter.SkinChoose.get();
  if (config && config->TwoPlayerSurvival && fighter.AiFollowPlayer == 1)
    if (rd::GameObject* second = world().Find("Corps d")) return second;
  // "Corps" is the left fighter's own torso: the left fighter runs at the right one's.
  if (!fighter.PlayerOneOrTwo)
    if (rd::GameObject* right = world().Find("Perso 2"))
      if (rd::GameObject* torso = right->Find("Corps")) return torso;
  return world().Find("Corps");
}

bool AiBrain::GroundUnder(rd::Vec2 from, float depth) const {
  uint32_t mask = LayerMask(Layer::Ground) | LayerMask(Layer::Terrain);
  return rd::PhysicsWorld::Of(world()).Raycast(from, {0, -1}, depth, mask).has_value();
}

LedgeView AiBrain::LookAhead(const PlayerDirection& fighter, float side, float ahead) const {
  LedgeView view;
  rd::RigidBody* torso = fighter.RelativeTorsoPoint.get();
  if (!torso) return view;
  const rd::Vec2 at = torso->position();
  view.groundAhead = GroundUnder(at + rd::Vec2{side * ahead, 0}, kLedgeDepth);
  view.canClimb = fighter.ColTime > 0;
  if (view.groundAhead) return view;
  // A landing may sit above the torso (a higher ledge across the gap): look from above it.
  for (float d = kLedgeLookAhead + kLandingStep; d <= kLeapReach && !view.landingAhead; d += kLandingStep)
    view.landingAhead = GroundUnder(at + rd::Vec2{side * d, kLandingRise}, kLandingRise + kLedgeDepth);
  return view;
}

bool AiBrain::BladeAhead(const PlayerDirection& fighter, float side) const {
  rd::RigidBody* torso = fighter.RelativeTorsoPoint.get();
  if (!torso) return false;
  uint32_t mask = 0;
  for (int layer : fighter.PlayerOneOrTwo ? kBlueWeaponLayers : kRedWeaponLayers) mask |= rd::LayerBit(layer);
  const rd::PhysicsWorld& physics = rd::PhysicsWorld::Of(world());
  for (const BodyProbe& probe : kBodyProbes) {
    rd::Vec2 at = torso->position() + rd::Vec2{side * probe.offset.x, probe.offset.y};
    if (physics.OverlapCircle(at, probe.radius, mask)) return true;
  }
  const rd::Vec2 hand = PositionOf(fighter) + rd::Vec2{side * kHandProbe.offset.x, kHandProbe.offset.y};
  return physics.OverlapCircle(hand, kHandProbe.radius, mask) != nullptr;
}

bool AiBrain::IsChasing(const PlayerDirection& fighter) {
  return fighter.PauseSeek != 0 && std::fabs(fighter.DeviationY) != kAiHoldDeviation;
}

bool AiBrain::Hopping(const PlayerDirection& fighter, const rd::GameObject& chased) {
  rd::RigidBody* torso = fighter.RelativeTorsoPoint.get();
  if (!torso || !IsChasing(fighter)) {
    progress_.Reset();
    return false;
  }
  return progress_.Step(std::fabs(chased.transform.position().x - torso->position().x));
}

rd::Vec2 AiBrain::Sight(const PlayerDirection& fighter, rd::GameObject& chased) {
  if (sighted_.get() != &chased) {
    sighting_.Forget();
    sighted_.Reset(&chased);
  }
  return sighting_.See(chased.transform.position(), PositionOf(fighter).x, fighter.Level);
}

// The routine's chase toward the chased body as the fighter sees it, kept from running off the
// arena and out of the opponent's blade: a computer fighter that steps over a ledge loses the
// round by itself, one that will not cross a gap never reaches its opponent, and one that walks
// its legs into a still blade bleeds to it. One that gets no closer for a while (a chimney, a
// step, a blade it keeps backing off from) hops up and across, over what holds it back.
rd::Vec2 AiBrain::Chase(PlayerDirection& fighter) {
  rd::GameObject* chased = Chased(fighter);
  if (!chased) return {};
  if (!fighter.IsHuman) return (chased->transform.position() - PositionOf(fighter)).Normalized();
  const rd::Vec2 toChased = Sight(fighter, *chased) - PositionOf(fighter);
  const rd::Vec2 chase = toChased.Normalized();
  if (chase.x == 0) return chase;
  const float side = chase.x > 0 ? 1.f : -1.f;
  const float distance = toChased.Length();
  const float ahead = distance < kPressReach ? kPressingLookAhead : kLedgeLookAhead;
  const BladeView blade{BladeAhead(fighter, side), distance < kStrikeReach};
  const rd::Vec2 steered = Hopping(fighter, *chased) ? HopOver(side) : KeepOffBlade(chase, blade);
  return HoldAtLedge(steered, LookAhead(fighter, side, ahead));
}

void AiBrain::Fields(AiBrain& b, rd::FieldReader& f) {
  f.Int("level", &b.level, 0, 9);
}

}  // namespace game
