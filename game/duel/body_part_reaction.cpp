/*
 * Reacts to collisions in two ways: a weapon adds stun to the Balance of both torsos, and contact
 * with fighter bodies fills a counter that moves this part to the Ghost layer. FixedUpdate drains
 * the counter and puts the layer back when it reaches zero.
 */
#include "game/duel/body_part_reaction.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "game/core/layer.h"
#include "game/duel/balance.h"
#include "game/duel/game_manager.h"

namespace game {

namespace {

// A strike at relative speed 10 adds 10 * 3 + 100 = 130 stun.
constexpr float kStunBase = 100, kStunPerSpeed = 3;

void Stun(rd::GameObject* torso, float amount) {
  if (!torso) return;
  if (auto* balance = torso->GetComponent<Balance>()) balance->stun += amount;
}

}  // namespace

// The torsos are looked up under this part's own fighter, so two fighters never share them.
void BodyPartReaction::Start() {
  // Kept as the layer to return to once the part stops being a ghost.
  layer = gameObject().layer();
  rd::GameObject* fighter = gameObject().root();
  if (!Torso1) Torso1.Reset(fighter->FindDeep(Player1 ? "Corps d" : "Corps"));
  if (!Torso2) Torso2.Reset(fighter->FindDeep(Player1 ? "Corps 2 d" : "Corps 2"));
}

void BodyPartReaction::FixedUpdate() {
  // The counter rests at -1, where nothing is left to restore.
  if (intangibleSteps < 0) return;
  --intangibleSteps;
  // The layer is written only in the step that reaches exactly 0, even if the part had not become
  // a ghost.
  if (intangibleSteps != 0) return;
  GameManager* config = GameManager::Existing();
  // Both humans of the co-operative survival run are on the blue team.
  gameObject().SetLayer(config && config->TwoPlayerSurvival ? LayerNumber(Layer::BlueFighter) : layer);
}

void BodyPartReaction::OnCollisionEnter(const rd::Collision& c) {
  if (AsLayer(c.otherLayer) == Layer::BlueFighter || AsLayer(c.otherLayer) == Layer::RedFighter) {
    // From rest at -1, four contacts in quick succession give 19, 39, 59 and 79, and the fourth
    // passes kGhostAt.
    intangibleSteps += kContactCost;
    if (intangibleSteps >= kGhostAt) gameObject().SetLayer(LayerNumber(Layer::Ghost));
  }
  if (c.otherTag == "arme") {
    float stun = c.relativeVelocity.Length() * kStunPerSpeed + kStunBase;
    Stun(Torso1.get(), stun);
    Stun(Torso2.get(), stun);
  }
}

void BodyPartReaction::Fields(BodyPartReaction& s, rd::FieldReader& f) {
  f.Bool("Player1", &s.Player1).Ref("Corps1", &s.Torso1).Ref("Corps2", &s.Torso2);
}

}  // namespace game
