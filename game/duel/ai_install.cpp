#include "game/duel/ai_install.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "game/duel/ai_brain.h"
#include "game/duel/ai_hp.h"
#include "game/duel/barre.h"
#include "game/duel/player_direction.h"

namespace game {

namespace {

void ReadAiHp(Ai_HP& a, rd::FieldReader& f) {
  f.Ref("MouvementAi", &a.MouvementAi)
      .Ref("rb", &a.rb)
      .Float("angleRot", &a.angleRot, -360, 360)
      .Ref("yeuxNormal", &a.yeuxNormal)
      .Ref("yeuxMort", &a.yeuxMort)
      .Ref("JoueurVIe", &a.JoueurVIe);
}

void RegisterAiTypes(rd::ComponentRegistry& types) {
  types.Register<Ai_HP>("Ai_HP", ReadAiHp);
  types.Register<AiBrain>("AiBrain", [](AiBrain& b, rd::FieldReader& f) { f.Int("level", &b.level, 0, 9); });
}

}  // namespace

void AiSeats::OnSceneLoaded() {
  for (PlayerDirection* fighter : world_.FindObjectsOfType<PlayerDirection>(true)) {
    rd::GameObject& object = fighter->gameObject();
    AiBrain* brain = object.GetComponent<AiBrain>();
    if (!object.GetComponent<IOpponentBrain>()) brain = object.AddComponent<AiBrain>();
    const bool blue = !fighter->PlayerOneOrTwo;
    if (blue && autoplayBlue) fighter->AiMaster = true;
    if (brain) brain->level = blue ? blueLevel : redLevel;
  }
}

AiSeats& InstallOpponents(rd::World& world) {
  RegisterAiTypes(rd::ComponentRegistry::Global());
  if (AiSeats* seats = world.GetSystem<AiSeats>()) return *seats;
  return *world.AddSystem<AiSeats>(world);
}

}  // namespace game
