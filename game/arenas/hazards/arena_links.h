#pragma once
// What the arena pieces need from the fight above them, filled in by the duel when it installs.
// The arenas sit below the duel in the module order, so a hazard cannot name a health bar; it asks
// through this world's links instead. An empty link means that part is not there (a test world,
// the gallery): the call is skipped.
#include <functional>

#include "engine/core/system.h"

namespace rd {
class GameObject;
class World;
}

namespace game {

class ArenaLinks final : public rd::System {
 public:
  // Takes health from the fighter whose body parts are on this layer (8 blue, 11 red).
  std::function<void(int fighterLayer, float amount)> hurtFighter;
  // A spawner has just placed and shown one of its copies (survival gives the enemy its health).
  std::function<void(rd::GameObject& spawned)> enemySpawned;

  // This world's links, made on first use.
  static ArenaLinks& Of(rd::World& world);
};

}  // namespace game
