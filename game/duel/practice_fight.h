#pragma once
// A practice ground for the fight scene until the arenas are in: flat ground tagged "sol", a
// step and a platform, both fighters from their prefabs, the two floating sticks with their
// touch controller, desktop keys and gamepads, the head facing and a camera over it all.
namespace rd {
class GameObject;
class World;
}  // namespace rd

namespace game {

struct PracticeFight {
  rd::GameObject* player1 = nullptr;  // "Perso"
  rd::GameObject* player2 = nullptr;  // "Perso 2"
};

// The behaviours must be registered (RegisterDuelTypes and the engine's types) first. Fighters
// whose prefab does not load are left out (null) with the reason on stderr.
PracticeFight BuildPracticeFight(rd::World& world);

}  // namespace game
