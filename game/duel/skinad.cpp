#include "game/duel/skinad.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "game/core/layer.h"
#include "game/duel/equilibre.h"
#include "game/duel/game_manager.h"

namespace game {

namespace {

constexpr float kStunBase = 100, kStunPerSpeed = 3;

void Stun(rd::GameObject* torso, float amount) {
  if (!torso) return;
  if (auto* balance = torso->GetComponent<Equilibre>()) balance->stun += amount;
}

}  // namespace

// The torsos are looked up under this part's own fighter, so two fighters never share them.
void skinad::Start() {
  layer = gameObject().layer();
  rd::GameObject* fighter = gameObject().root();
  if (!Corps1) Corps1.Reset(fighter->FindDeep(Player1 ? "Corps d" : "Corps"));
  if (!Corps2) Corps2.Reset(fighter->FindDeep(Player1 ? "Corps 2 d" : "Corps 2"));
}

void skinad::FixedUpdate() {
  if (invincib < 0) return;
  --invincib;
  if (invincib != 0) return;
  GameManager* config = GameManager::instance.get();
  // Both humans of the co-operative survival run are on the blue team.
  gameObject().SetLayer(config && config->TwoPlayerSurvival ? LayerNumber(Layer::BlueFighter) : layer);
}

void skinad::OnCollisionEnter(const rd::Collision& c) {
  if (AsLayer(c.otherLayer) == Layer::BlueFighter || AsLayer(c.otherLayer) == Layer::RedFighter) {
    invincib += kContactCost;
    if (invincib >= kGhostAt) gameObject().SetLayer(LayerNumber(Layer::Ghost));
  }
  if (c.otherTag == "arme") {
    float stun = c.relativeVelocity.Length() * kStunPerSpeed + kStunBase;
    Stun(Corps1.get(), stun);
    Stun(Corps2.get(), stun);
  }
}

void skinad::Fields(skinad& s, rd::FieldReader& f) {
  f.Bool("Player1", &s.Player1).Ref("Corps1", &s.Corps1).Ref("Corps2", &s.Corps2);
}

}  // namespace game
