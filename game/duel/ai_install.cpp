/*
 * Gives each fighter found after a scene load a decision routine if it has none, then sets its
 * level by side.
 */
#include "game/duel/ai_install.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/duel/ai_brain.h"
#include "game/duel/player_direction.h"

namespace game {

void AiSeats::OnSceneLoaded() {
  for (PlayerDirection* fighter : world_.FindObjectsOfType<PlayerDirection>(true)) {
    rd::GameObject& object = fighter->gameObject();
    AiBrain* brain = object.GetComponent<AiBrain>();
    // With another kind of IOpponentBrain in place, brain stays null and the level below is left
    // alone.
    if (!object.GetComponent<IOpponentBrain>()) brain = object.AddComponent<AiBrain>();
    const bool blue = !fighter->PlayerOneOrTwo;
    if (blue && autoplayBlue) fighter->AiMaster = true;
    if (brain) brain->level = blue ? blueLevel : redLevel;
  }
}

AiSeats& InstallOpponents(rd::World& world) {
  if (AiSeats* seats = world.GetSystem<AiSeats>()) return *seats;
  return *world.AddSystem<AiSeats>(world);
}

}  // namespace game
