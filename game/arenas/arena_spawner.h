#pragma once
// Puts an arena into the game-play scene: the colour strip, the clouds and sun, the boundary
// zones and the camera background adjusted as the arena table says, then the arena's template
// spawned at the position and rotation stored in it.
#include <string>
#include <vector>

namespace rd {
class GameObject;
class LineRenderer;
class Random;
class World;
}

namespace game {

class BackgroundSwitch;
struct ArenaRow;

// The shared pieces of the scene that an arena adjusts. Any of them may be missing.
struct ArenaScene {
  rd::LineRenderer* strip = nullptr;
  rd::GameObject* clouds = nullptr;
  rd::GameObject* sun = nullptr;
  std::vector<rd::GameObject*> zones;
  BackgroundSwitch* background = nullptr;
};

// Applies the row's extras to scene (everything but the template).
void ApplyArenaExtras(const ArenaRow& row, ArenaScene& scene, rd::Random& random);

// The spawned arena, or null with *error set when the number or its template is unknown.
rd::GameObject* SpawnArena(rd::World& world, int number, ArenaScene& scene, rd::Random& random,
                           std::string* error);

}  // namespace game
