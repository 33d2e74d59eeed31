#pragma once
// Builds a weapon from its prefab in a fighter's steering hand ("bout" of the blue fighter,
// "bout2" of the red one), in both hands for a two-hand pair, or on both feet for a pair of boots: on its side's weapon layer, its
// hits aimed at the other fighter's bar, held by a stiff hinge so the stick (or the stride)
// swings it.
#include <string>
#include <vector>

namespace rd {
class GameObject;
class World;
}  // namespace rd

namespace game {

struct HeldWeapon {
  rd::GameObject* first = nullptr;   // named after the side's first slot ("Sword1", "Boot2")
  rd::GameObject* second = nullptr;  // the other foot's or hand's copy of a pair ("Boot11"), else null
  rd::GameObject* effects = nullptr; // the prefab's "Effects", moved out of the fighter, else null
};

// Where a side's weapon effects live: a root object of the scene ("Effects Blue", "Effects Red"),
// made when first asked for. A weapon prefab's child named "Effects" (a blast, a beam, a wave)
// moves there at build time, on the side's weapon layer, its hits aimed at the other fighter:
// outside the fighter, a ghosted, teleported or mirrored fighter leaves its effects as they are.
rd::GameObject& EffectsHolder(rd::World& world, bool blue);

// Nothing when the fighter has no hand (or feet), the catalogue has no such weapon number or that weapon
// has no prefab yet. A weapon whose prefab does not load is nothing too, with the load errors
// (each naming the file) added to *errors.
HeldWeapon ArmFighter(rd::World& world, rd::GameObject* fighter, int weaponNumber,
                      std::vector<std::string>* errors = nullptr);
inline rd::GameObject* AttachWeapon(rd::World& world, rd::GameObject* fighter, int weaponNumber) {
  return ArmFighter(world, fighter, weaponNumber).first;
}

// Points every hit of an object (a weapon, a shot of a pool) at the other side: the team filter,
// the other fighter's bar and torso, and the own steering point for the clash stun.
void AimHitsAtOpponent(rd::World& world, rd::GameObject& o, bool blue);

// Makes the weapon prefabs drawable: the weapons' vector art in the global sprite atlas (their
// types come with the start-up's registration). AttachWeapon calls it; a scene that lays weapons
// out from its own prefab calls it first.
void PrepareWeapons();

}  // namespace game
