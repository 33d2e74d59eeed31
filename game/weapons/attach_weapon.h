#pragma once
// Builds a weapon from its prefab in a fighter's steering hand ("bout" of the blue fighter,
// "bout2" of the red one): on its side's weapon layer, its hits aimed at the other fighter's bar,
// held by a stiff hinge so the stick swings it.
namespace rd {
class GameObject;
class World;
}  // namespace rd

namespace game {

constexpr int kBlueWeaponLayer = 9;
constexpr int kRedWeaponLayer = 12;

// The weapon's root object (named after the side's first slot, "Sword1" or "Sword2"), or null
// when the fighter has no hand, the number is outside 1..40 or that weapon has no prefab yet.
rd::GameObject* AttachWeapon(rd::World& world, rd::GameObject* fighter, int weaponNumber);

// Makes the weapon prefabs loadable: the damage types in the global registry and the weapons'
// vector art in the global sprite atlas. AttachWeapon calls it; a scene that lays weapons out
// from its own prefab calls it first.
void PrepareWeapons();

}  // namespace game
