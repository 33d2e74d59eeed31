#pragma once
// Shots fired from a pool of hidden, pre-placed objects (one pool per side and weapon, named in
// the weapon table, each in its own prefab file under assets/prefabs/weapons/pools): firing takes
// the first hidden object, places it at the weapon, shows it and pushes it; the shot hides itself
// later. With every object out, nothing is fired.
//
// RestartShot serves single reused shots too (a laser, a shockwave): hide, move, show and push,
// so its behaviours start over, with the push in the world's frame or in the shot's own.
#include "engine/core/math.h"

namespace rd {
class GameObject;
class World;
}  // namespace rd

namespace game {

// The frame a shot's push is given in. In its own frame +x is "forward", which for the red
// side's mirrored copies is the world's -x: own-frame x is mirrored for red.
enum class ImpulseFrame { kWorld, kOwn };

// The side's pool of a weapon in the fight scene, or null (no pool, or removed at fight start).
rd::GameObject* FindPool(rd::World& world, int weaponNumber, bool blue);
// The first object of the pool that is not shown, or null when all are out.
rd::GameObject* TakeFreeShot(rd::GameObject& pool);
// Fires the next free object with a world-frame push; returns it, or null when none was free.
rd::GameObject* FireFromPool(rd::GameObject& pool, rd::Vec2 position, float rotation, rd::Vec2 impulse);
// Hides the shot (so its behaviours stop and start again), places it at the position and
// rotation (degrees), shows it, stills it and pushes it.
void RestartShot(rd::GameObject& shot, rd::Vec2 position, float rotation, rd::Vec2 impulse, ImpulseFrame frame,
                 bool blue);

}  // namespace game
