#pragma once
// Shots fired from a pool of hidden, pre-placed objects (one pool per side and weapon, named in
// the weapon table): firing takes the first hidden object, places it at the weapon, shows it and
// pushes it; the shot hides itself later. With every object out, nothing is fired.
#include "engine/core/math.h"

namespace rd {
class GameObject;
class World;
}  // namespace rd

namespace game {

// The side's pool of a weapon in the fight scene, or null (no pool, or removed at fight start).
rd::GameObject* FindPool(rd::World& world, int weaponNumber, bool blue);
// The first object of the pool that is not shown, or null when all are out.
rd::GameObject* TakeFreeShot(rd::GameObject& pool);
// Fires the next free object; returns it, or null when none was free.
rd::GameObject* FireFromPool(rd::GameObject& pool, rd::Vec2 position, float rotation, rd::Vec2 impulse);

}  // namespace game
