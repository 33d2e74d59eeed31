#include "game/duel/round_guard.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/manager.h"
#include "game/duel/boundary_zone.h"

namespace game {

namespace {

rd::RigidBody* PartBody(const rd::GameObject& fighter, const char* name) {
  rd::GameObject* part = fighter.FindDeep(name);
  return part ? part->GetComponent<rd::RigidBody>() : nullptr;
}

}  // namespace

void RoundGuard::FixedUpdate() {
  Manager* m = Manager::Existing();
  if (decided_ || !m || m->gameState != GameState::Playing) return;
  if (!measured_) {
    measured_ = true;
    arena_ = MeasureArena(world());
  }
  rd::GameObject* blue = world().Find("Perso", true);
  rd::GameObject* red = world().Find("Perso 2", true);
  if (blue) WatchColliders(*blue, stepsAllOff[0]);
  if (red) WatchColliders(*red, stepsAllOff[1]);
  if (blue && FallenOut(*blue)) EndRound(false);
  else if (red && FallenOut(*red)) EndRound(true);
}

// The head decides: it is the last part to go over an edge, so a fighter hanging on by its
// arms is not called out early.
bool RoundGuard::FallenOut(const rd::GameObject& fighter) {
  return Out(PartBody(fighter, fighter.name == "Perso" ? "Tete" : "Tete (3)"));
}

bool RoundGuard::Out(const rd::RigidBody* body) const {
  if (!body) return false;
  rd::Vec2 p = body->position();
  return p.y < lowerBound || (arena_ && arena_->FallenOut(p));
}

void RoundGuard::WatchColliders(rd::GameObject& fighter, int& stepsOff) {
  std::vector<rd::Collider*> colliders = fighter.GetComponentsInChildren<rd::Collider>(true);
  bool anyOn = colliders.empty();
  for (rd::Collider* c : colliders) anyOn = anyOn || c->enabled();
  stepsOff = anyOn ? 0 : stepsOff + 1;
  if (stepsOff <= restoreAfterSteps) return;
  for (rd::Collider* c : colliders) c->SetEnabled(true);
  stepsOff = 0;
}

// A fall past the plane ends the round as a zone would: through the arena's first zone when it
// has one (its prompt and curtain timers), else with the same freeze and count.
void RoundGuard::EndRound(bool leftWins) {
  decided_ = true;
  if (BoundaryZone* zone = world().FindObjectOfType<BoundaryZone>(true)) {
    zone->EndRound(leftWins);
    return;
  }
  CloseBoundaryZones(world());
  FreezeHeads(world());
  DecideRound(leftWins);
}

void RoundGuard::Fields(RoundGuard& g, rd::FieldReader& f) {
  f.Float("lowerBound", &g.lowerBound).Int("restoreAfterSteps", &g.restoreAfterSteps, 1, 100000);
}

}  // namespace game
